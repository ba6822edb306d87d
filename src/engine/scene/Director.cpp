/*
 * Runs the stage, which is the leaving scene during a transition, then the running scene, then the
 * overlay. Replacement requests and removed nodes only fill members, and advance() settles them in
 * a fixed sequence: timers, actions, scene replacement, release. How much of each node can be seen
 * is worked out from the stacking order, and both the stepping of actions and the idle time rest
 * on it. Nodes whose actions or event handlers are about to run are first collected as shared
 * pointers, so those may change the tree. drawOrder() needs start() to have run.
 */
#include "engine/scene/Director.h"

#include "base/Log.h"
#include "engine/core/Scheduler.h"

namespace veruvu {

namespace {

constexpr int kMoveInTag = 0x7e1a;

struct Sighting {
    std::vector<std::pair<Node*, Sight>> nodes;
    /// The first node that the topmost layer hiding the screen leaves in sight, and the first that the
    /// topmost opaque one leaves painted: those layers themselves.
    std::size_t firstSeen = 0;
    std::size_t firstPainted = 0;

    void visit(Node& node, bool shown, int opacity) {
        shown = shown && node.isVisible();
        // Opacities multiply down the tree with integer division: 128 below 128 gives 128 * 128 /
        // 255 = 64.
        opacity = opacity * node.opacity() / 255;
        auto child = node.children().begin();
        for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
            visit(**child, shown, opacity);
        if (const auto* layer = dynamic_cast<const Layer*>(&node); layer && shown) {
            const Transform world = node.toWorld();
            if (layer->covers(world, opacity, kHidingAlpha)) {
                // The size is taken after the children behind the layer were added and before the
                // layer itself, so those children count as covered and the layer does not. A later
                // match overwrites an earlier one, which leaves the topmost.
                firstSeen = nodes.size();
                if (layer->covers(world, opacity, 255))
                    firstPainted = nodes.size();
            }
        }
        nodes.emplace_back(&node, shown ? Sight::Seen : Sight::Unseen);
        for (; child != node.children().end(); ++child)
            visit(**child, shown, opacity);
    }
};

} // namespace

void Director::start() {
    _overlay = make<Layer>();
    _overlay->enter();
    _overlay->finishEntering();
    replaceScene(make<Scene>());
    enterNextScene();
}

void Director::stop() {
    dismiss(_leaving);
    // Exit hooks may still ask for the running scene, or even for another one.
    guarded("leaving the last scene", [this] {
        _scene->exit();
        _overlay->exit();
    });
    _removed.insert(_removed.end(),
                    {std::exchange(_next, {}), std::exchange(_scene, {}), std::exchange(_overlay, {})});
    // Each pass empties the member before the old nodes die, so a node that a destructor hands to
    // keepUntilFrameEnd lands in the fresh vector and is released by the next pass.
    while (!_removed.empty())
        std::exchange(_removed, {});
}

void Director::setScreenSize(Size size) {
    if (std::exchange(_screenSize, size) == size)
        return;
    const auto tell = [](Node& node) { node.onScreenResized(); };
    for (const auto& node : nodesOnStage())
        tell(*node);
    if (_next)
        _next->forEach(tell);
}

void Director::replaceScene(std::shared_ptr<Scene> scene, Transition transition) {
    // A scene that was requested but never entered is replaced here without any exit; it is merely
    // held until the frame ends.
    keepUntilFrameEnd(std::exchange(_next, std::move(scene)));
    _transition = transition;
}

void Director::advance(double seconds) {
    theScheduler->advance(seconds);
    // Sight is judged after the timers and before any action steps, so what one action changes
    // does not alter how the others step in this frame. The shared pointers keep a node alive when
    // an earlier action removes it.
    std::vector<std::pair<NodePtr, Sight>> acting;
    for (const auto& [node, sight] : nodesInSight())
        if (!node->_actions.empty())
            acting.emplace_back(node->shared(), sight);
    for (const auto& [node, sight] : acting)
        node->_actions.step(sight);
    // enterNextScene() empties _next before the new scene enters, so the loop goes round again
    // only if a hook has asked for yet another scene.
    while (_next)
        guarded("replacing the scene", [this] { enterNextScene(); });
    std::exchange(_removed, {});
}

double Director::idleTime() {
    double idle = _next ? 0 : theScheduler->idleTime();
    for (const auto& [node, sight] : nodesInSight())
        idle = std::min(idle, node->_actions.idleTime(sight));
    return idle;
}

std::vector<std::pair<Node*, Sight>> Director::nodesInSight() const {
    Sighting sighting;
    for (Node* root : std::initializer_list<Node*>{_leaving.get(), _scene.get(), _overlay.get()})
        if (root)
            sighting.visit(*root, root->isRunning(), 255);
    // With firstPainted 3 and firstSeen 5, nodes 0 to 2 become Unseen, 3 and 4 are limited to
    // Dimmed, and those from 5 on keep their own sight. std::max relies on the order of Sight's
    // values.
    for (std::size_t below = 0; below < sighting.firstSeen; ++below) {
        auto& sight = sighting.nodes[below].second;
        sight = below < sighting.firstPainted ? Sight::Unseen : std::max(sight, Sight::Dimmed);
    }
    // A member of a local is not moved implicitly on return, so without std::move the vector would
    // be copied.
    return std::move(sighting.nodes);
}

void Director::enterNextScene() {
    _input.reset();
    dismiss(_leaving);
    // Copied after the dismissal, whose exit hooks may still change the request, and before
    // enter(), whose hooks may call replaceScene() and overwrite _transition for the scene after
    // this one.
    const Transition transition = _transition;
    _leaving = std::exchange(_scene, std::exchange(_next, {}));
    // A scene that is still coming in stops where it is; its arrival would end the new move-in.
    if (_leaving)
        _leaving->stopActionByTag(kMoveInTag);
    if (transition.seconds <= 0)
        dismiss(_leaving);
    _scene->enter();
    if (transition.seconds <= 0)
        return finishTransition();

    _input.setBlocked(true);
    // The default from {1, 0} on a screen 1364 wide starts the scene at x = 1364, just past the
    // right edge, and the action brings it to the origin. Input stays blocked until
    // finishTransition().
    _scene->setPosition({transition.from.x * _screenSize.width, transition.from.y * _screenSize.height});
    _scene->runAction(act::sequence({act::eased(ease::cubicOut, act::moveTo(transition.seconds, {})),
                                     act::call([this] { finishTransition(); })}),
                      kMoveInTag);
}

void Director::finishTransition() {
    dismiss(_leaving);
    _input.setBlocked(false);
    _scene->finishEntering();
}

// The member is emptied before the exit hooks run, so a nested dismissal finds nothing to do. An
// empty pointer is ignored, which lets finishTransition() serve both kinds of transition.
void Director::dismiss(std::shared_ptr<Scene>& scene) {
    if (const auto gone = std::exchange(scene, {})) {
        keepUntilFrameEnd(gone);
        guarded("leaving a scene", [&] { gone->exit(); });
    }
}

void Director::forEachOnStage(const std::function<void(Node&)>& visit) const {
    for (Node* root : std::initializer_list<Node*>{_leaving.get(), _scene.get(), _overlay.get()})
        if (root)
            root->forEach(visit);
}

std::vector<NodePtr> Director::nodesOnStage() const {
    std::vector<NodePtr> nodes;
    forEachOnStage([&](Node& node) { nodes.push_back(node.shared()); });
    return nodes;
}

void Director::dispatch(std::string_view name, const std::function<void(const EventHandler&)>& call) const {
    std::vector<std::pair<NodePtr, EventHandler>> listeners;
    forEachOnStage([&](Node& node) {
        for (const auto& [heard, handler] : node._links.listeners)
            if (heard == name)
                listeners.emplace_back(node.shared(), handler);
    });
    // A handler that ran earlier in this loop may have taken a node off the stage or stopped its
    // listening, so both are checked again. Listeners added meanwhile wait for the next post.
    for (const auto& [node, handler] : listeners)
        if (node->isRunning() && !node->_links.listeners.empty())
            call(handler);
}

DrawOrder Director::drawOrder() const {
    DrawOrder order;
    if (_leaving)
        order.add(*_leaving);
    order.add(*_scene);
    order.add(*_overlay);
    return order;
}

ImagePtr Director::snapshot(Node& node, double density) const {
    DrawOrder order;
    // collect() applies the node's own toParent() again, so it is divided out here and only the
    // parent's transform remains. Tint and clipping of the ancestors are not passed on.
    order.add(node, node.toWorld() * node.toParent().inverted());
    return Image::render(order.displayList(), _screenSize, density);
}

} // namespace veruvu
