#pragma once

#include "base/Event.h"
#include "engine/action/ActionList.h"
#include "engine/graphics/Drawable.h"
#include "engine/input/Events.h"
#include "engine/scene/Placement.h"

#include <string>
#include <string_view>

namespace veruvu {

class Layout;
class Node;
using NodePtr = std::shared_ptr<Node>;

/// Makes a node, then runs its `onCreate`. Every node is made this way.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args);

/// An element of the scene graph. The origin is at the bottom left and y grows upwards.
///
/// A parent owns its children. A node that is removed lives to the end of the frame, so it may remove
/// itself inside its own handlers; a callback that may come later than that is wrapped in `whileAlive`.
class Node : public Tracked, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();

    /// A copy of the node and its descendants, without their actions and listeners.
    template <class T = Node>
    std::shared_ptr<T> clone() const {
        return std::static_pointer_cast<T>(cloneTree(*this));
    }
    /// Shares the ownership of the node, as for a row template that is taken out of its layout.
    template <class T = Node>
    std::shared_ptr<T> shared() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    Node* parent() const { return _links.parent; }
    /// Back to front: by z-order, then in the order they were added. A negative z-order is behind the parent.
    const std::vector<NodePtr>& children() const { return _links.children; }
    template <class T>
    T& addChild(std::shared_ptr<T> child, std::optional<int> zOrder = {}) {
        attach(child, zOrder.value_or(child->zOrder()));
        return *child;
    }
    /// Makes a child and adds it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    /// Builds a layout file and adds it as a child.
    Layout& loadLayout(std::string_view path);
    void removeFromParent();
    void removeAllChildren();
    /// True while the node is part of the running scene. Only then do its actions and listeners work.
    bool isRunning() const { return _links.running; }
    /// True for the node itself, too.
    bool isWithin(const Node& ancestor) const;

    /// The first node of that name, depth first and starting with this one; null when there is none.
    Node* seek(std::string_view name);
    /// The same for a node that must exist and be a `T`. The exception names the layout and the widget.
    template <class T = Node>
    T& find(std::string_view name) {
        auto* found = dynamic_cast<T*>(seek(name));
        if (!found)
            throwMissing(name);
        return *found;
    }
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    /// Visits the node and its descendants, parents first. The visitor must leave the tree as it is.
    void forEach(const std::function<void(Node&)>& visit);

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int zOrder() const { return _zOrder; }
    void setZOrder(int zOrder);
    /// Lifts the node and its descendants above everything with a lower value, wherever that is in the tree.
    int globalZOrder() const { return _globalZOrder; }
    void setGlobalZOrder(int zOrder) { _globalZOrder = zOrder; }

    /// Where the anchor lies in the parent.
    Vec2 position() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    /// The point that is placed, scaled and turned about, as a share of the size.
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    Size size() const { return _size; }
    /// Children with a placement follow, then `onSizeChanged` runs.
    void setSize(Size size);
    Vec2 scale() const { return _scale; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void setScale(double x, double y) { _scale = {x, y}; }
    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }
    void setSkew(Vec2 degrees) { _skew = degrees; }
    const Placement& placement() const { return _placement; }
    /// Takes effect at once, or when the node is added to a parent, and whenever the parent's size changes.
    void setPlacement(const Placement& placement);
    /// Where the placement puts the node in its parent as the parent's size stands now; on an axis that the
    /// placement leaves free, the coordinate of `free`.
    Vec2 placedPosition(Vec2 free) const;

    /// Runs before each frame is collected, children first: the place to line children up.
    virtual void arrange() {}

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorld(Vec2 point) const { return toWorld()(point); }
    Vec2 convertToNode(Vec2 worldPoint) const { return toWorld().inverted()(worldPoint); }
    Rect bounds() const { return Rect::of(_size); }
    /// In the parent's coordinates.
    Rect boundingBox() const { return toParent()(bounds()); }
    Rect worldBox() const { return toWorld()(bounds()); }
    bool containsWorldPoint(Vec2 point) const {
        return !_size.empty() && bounds().contains(convertToNode(point));
    }

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// True when the node and all its ancestors are visible, in the running scene.
    bool isShown() const;
    int opacity() const { return _tint.a; }
    void setOpacity(int opacity) { _tint.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    /// Multiplies the node's own colours. The alpha of `color` is not used.
    Color color() const { return {_tint.r, _tint.g, _tint.b}; }
    void setColor(Color color) { _tint = {color.r, color.g, color.b, _tint.a}; }
    /// Whether colour and opacity pass on to the children, as they do at first.
    void setCascading(bool cascading) { _cascading = cascading; }
    /// Whether the children show, and take touches, only inside the node's box.
    void setClipping(bool clipping) { _clipping = clipping; }
    bool isClipping() const { return _clipping; }

    void runAction(Action action, int tag = kNoTag) { _actions.add(*this, std::move(action), tag); }
    /// An action that only shows something, such as a loop of ornaments: while the node is hidden, or lies
    /// under a layer that hides the screen, it stands still and asks for no frames.
    void runWhileSeen(Action action, int tag = kNoTag) {
        _actions.add(*this, std::move(action), tag, Sight::Seen);
    }
    /// An action that goes on wherever the node is painted, even faintly below a dialog's dimming: it stands
    /// still and asks for no frames only while the node is hidden or lies under an opaque layer that covers
    /// the screen, where nothing of it is painted.
    void runWhilePainted(Action action, int tag = kNoTag) {
        _actions.add(*this, std::move(action), tag, Sight::Dimmed);
    }
    void stopActionByTag(int tag) { _actions.stop(tag); }
    void stopAllActions() { _actions.stop(std::nullopt); }
    bool hasAction(int tag) const { return _actions.has(tag); }

    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    /// Whether the back key reaches `onKeyBack`.
    void setKeyboardEnabled(bool enabled) { _keyboardEnabled = enabled; }
    /// Whether the pointer's moves without a button, and the release of its button, reach `onMouseMoved`
    /// and `onMouseReleased` wherever on the screen they happen.
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    /// Hears `Director::post` until the node leaves the stage. The handler is a lambda or a method.
    template <class... Payload, class F>
    void listen(NamedEvent<Payload...> event, F handler) {
        _links.listeners.emplace_back(event.name,
                                      EventHandler::of<Payload...>(bindTo(*this, std::move(handler))));
    }
    void stopListening() { _links.listeners.clear(); }

protected:
    Node(const Node&) = default;

    /// Runs once, after construction: the place to build children.
    virtual void onCreate() {}
    /// Runs before the children enter.
    virtual void onEnter() {}
    /// Runs after `onEnter`, as soon as no scene transition is under way.
    virtual void onEnterTransitionFinish() {}
    /// Runs after the children have left.
    virtual void onExit() {}
    virtual void onSizeChanged() {}
    virtual void onScreenResized() {}

    virtual void draw(Canvas&) const {}
    /// Draws in front of the children.
    virtual void drawOverlay(Canvas&) const {}
    /// Shifts all children, as scrolling does.
    virtual Vec2 contentOffset() const { return {}; }
    /// A class that can be cloned answers with a copy of itself.
    virtual NodePtr copy() const;
    /// The file that the node was built from, for error messages.
    virtual std::string_view sourceName() const { return {}; }

    /// Whether a touch at that point of the screen begins on this node.
    virtual bool hitTest(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }
    virtual TouchClaim onTouchBegan(const Touch&) { return TouchClaim::Swallow; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// True for a node that also follows the touches its descendants swallow, in order to take them over.
    virtual bool watchesDescendants() const { return false; }
    virtual void onHover(bool /*inside*/) {}
    /// With the mouse enabled; the point is on the screen.
    virtual void onMouseMoved(Vec2 /*worldPoint*/) {}
    virtual void onMouseReleased(Vec2 /*worldPoint*/) {}
    /// Answers whether it used the wheel; if not, the parent is asked.
    virtual bool onWheel(Vec2 /*distance*/) { return false; }
    virtual void onKeyBack(KeyEvent&) {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
    friend class Director;
    friend class DrawOrder;
    friend class Input;

    /// What ties a node to others, and what a copy therefore starts without.
    struct Links {
        Links() = default;
        Links(const Links&) {}

        Node* parent = nullptr;
        std::vector<NodePtr> children;
        std::vector<std::pair<std::string_view, EventHandler>> listeners;
        bool running = false;
        bool arrived = false;
        bool placed = false;
    };

    static NodePtr cloneTree(const Node& node);
    void attach(const NodePtr& child, int zOrder);
    void insertByZOrder(const NodePtr& child);
    void enter();
    void finishEntering();
    void exit();
    void place(std::optional<Size> formerParentSize);
    [[noreturn]] void throwMissing(std::string_view name) const;

    Links _links;
    ActionList _actions;
    std::string _name;
    int _tag = kNoTag;
    int _zOrder = 0;
    int _globalZOrder = 0;
    Vec2 _position;
    Vec2 _anchor{0.5, 0.5};
    Size _size;
    Vec2 _scale{1, 1};
    Vec2 _skew;
    double _rotation = 0;
    Placement _placement;
    Color _tint;
    bool _visible = true;
    bool _cascading = true;
    bool _clipping = false;
    bool _touchEnabled = false;
    bool _keyboardEnabled = false;
    bool _mouseEnabled = false;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).onCreate();
    return node;
}

} // namespace veruvu
