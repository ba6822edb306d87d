/*
 * Routes touches, pointer movement, the wheel and the back key to scene nodes, picked from the
 * director's draw order from the top down. A touch gathers its followers when it begins, and its
 * later moves go to those alone, wherever the finger is by then. Followers, hovered node and focus
 * are held weakly and locked before use. Hooks may change the scene or call back in here, so state
 * is replaced before they run and nodes are checked again between calls.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

namespace veruvu {

namespace {

// Entries run from back to front, hence the reverse walk. The result shares ownership, so a hook
// that removes a node cannot leave the caller's loop with a dangling pointer.
std::vector<NodePtr> topmostFirst(const std::function<bool(const DrawOrder::Entry&)>& wanted) {
    const auto order = theDirector->drawOrder();
    std::vector<NodePtr> nodes;
    for (auto entry = order.entries().rbegin(); entry != order.entries().rend(); ++entry)
        if (!entry->isOverlay && wanted(*entry))
            nodes.push_back(entry->node->shared());
    return nodes;
}

} // namespace

std::vector<NodePtr> Input::nodesAt(Vec2 point) {
    return topmostFirst([&](const DrawOrder::Entry& entry) {
        return entry.node->isTouchEnabled() && (!entry.clip || entry.clip->contains(point)) &&
               entry.node->hitTest(point);
    });
}

void Input::touchBegan(Vec2 point) {
    touchCancelled();
    if (_blocked)
        return;
    _touch = {point, point, point};
    const auto candidates = nodesAt(point);
    // A touch on the focused node keeps the keyboard there; one that lands elsewhere, or on
    // nothing, takes it away.
    if (candidates.empty() || candidates.front() != _focus.lock())
        setFocus(nullptr);

    NodePtr swallower;
    for (const auto& node : candidates) {
        // Once the touch is swallowed, only ancestors of the swallower that watch their
        // descendants still hear of it, as a list does of a press on a button inside it.
        if (!node->isRunning() || (swallower && !(node->watchesDescendants() && swallower->isWithin(*node))))
            continue;
        const TouchClaim claim = node->onTouchBegan(_touch);
        if (claim != TouchClaim::Ignore)
            _followers.push_back(node);
        if (claim == TouchClaim::Swallow && !swallower)
            swallower = node;
    }
}

void Input::touchMoved(Vec2 point) {
    _touch.previous = std::exchange(_touch.location, point);
    for (const auto& node : followers()) {
        const auto current = followers(); // an earlier follower may have captured the touch
        if (std::ranges::find(current, node) != current.end())
            node->onTouchMoved(_touch);
    }
}

void Input::touchEnded(Vec2 point) {
    _touch.previous = std::exchange(_touch.location, point);
    finishTouch(&Node::onTouchEnded);
    if (!_blocked)
        tellMouseNodes(&Node::onMouseReleased, point);
}

void Input::touchCancelled() {
    finishTouch(&Node::onTouchCancelled);
}

void Input::finishTouch(void (Node::*hook)(const Touch&)) {
    // The list is emptied first, so a hook that cancels the touch does not reach these followers a
    // second time.
    for (const auto& follower : std::exchange(_followers, {})) {
        const auto node = follower.lock();
        if (!node)
            continue;
        // A follower that was hidden or disabled during the touch gets a cancel in place of the
        // end.
        if (node->isShown() && node->isTouchEnabled())
            (*node.*hook)(_touch);
        else
            node->onTouchCancelled(_touch);
    }
}

void Input::capture(Node& node) {
    const auto former = followers();
    // Replaced before the others are told, so that a touchMoved under way finds them gone and
    // skips them.
    _followers = {node.shared()};
    for (const auto& follower : former)
        if (follower.get() != &node)
            follower->onTouchCancelled(_touch);
}

std::vector<NodePtr> Input::followers() const {
    std::vector<NodePtr> nodes;
    for (const auto& follower : _followers)
        if (auto node = follower.lock(); node && node->isRunning())
            nodes.push_back(std::move(node));
    return nodes;
}

void Input::hover(std::optional<Vec2> point) {
    const auto candidates = point ? nodesAt(*point) : std::vector<NodePtr>{};
    const NodePtr hovered = candidates.empty() ? nullptr : candidates.front();
    if (const NodePtr former = std::exchange(_hovered, hovered).lock(); former != hovered) {
        if (former)
            former->onHover(false);
        if (hovered)
            hovered->onHover(true);
    }
    if (point && !_blocked)
        tellMouseNodes(&Node::onMouseMoved, *point);
}

void Input::tellMouseNodes(void (Node::*hook)(Vec2), Vec2 point) {
    for (const auto& node :
         topmostFirst([](const DrawOrder::Entry& entry) { return entry.node->_mouseEnabled; }))
        if (node->isRunning())
            ((*node).*hook)(point);
}

void Input::wheel(Vec2 point, Vec2 distance) {
    const auto candidates = nodesAt(point);
    // The wheel climbs from the topmost node through its parents until one accepts it; other nodes
    // beneath the pointer are not tried.
    Node* node = candidates.empty() || _blocked ? nullptr : candidates.front().get();
    while (node && !(node->isTouchEnabled() && node->onWheel(distance)))
        node = node->parent();
}

void Input::backKey() {
    if (focus())
        return setFocus(nullptr);
    KeyEvent event{.stopped = _blocked};
    for (const auto& node :
         topmostFirst([](const DrawOrder::Entry& entry) { return entry.node->_keyboardEnabled; }))
        if (!event.stopped && node->isRunning())
            node->onKeyBack(event);
}

void Input::setFocus(Node* node) {
    const auto former = std::exchange(_focus, node ? node->shared() : nullptr).lock();
    if (former.get() == node)
        return;
    if (auto* input = dynamic_cast<TextInput*>(former.get()))
        input->onFocusChanged(false);
    if (auto* input = focus())
        input->onFocusChanged(true);
}

void Input::focusNext() {
    auto inputs = topmostFirst(
        [](const DrawOrder::Entry& entry) { return dynamic_cast<TextInput*>(entry.node) != nullptr; });
    std::erase_if(inputs, [](const NodePtr& node) {
        const auto hit = nodesAt(node->worldBox().centre());
        return hit.empty() || hit.front() != node;
    });
    const auto current = std::ranges::find(inputs, _focus.lock());
    // The list is topmost first, so stepping back in it goes forward in draw order: with A, B, C
    // drawn in turn it holds C, B, A, and A leads to B while C wraps round to A. Without a current
    // one the search gives the end, and the step back from there gives A.
    if (!inputs.empty())
        setFocus((current == inputs.begin() ? inputs.back() : *std::prev(current)).get());
}

TextInput* Input::focus() const {
    const auto node = _focus.lock();
    // A hidden node stays in _focus without counting as focused, so it has the keyboard again once
    // shown.
    return node && node->isShown() ? dynamic_cast<TextInput*>(node.get()) : nullptr;
}

void Input::reset() {
    touchCancelled();
    hover(std::nullopt);
    setFocus(nullptr);
}

} // namespace veruvu
