/*
 * Keeps the scene tree in order: ownership, sibling order, and the passage of nodes on and off the
 * stage. attach() brings a child up to its parent's state, by entering it and finishing the entry
 * where the parent has already done so, and removeFromParent() takes it back through exit(). The
 * running and arrived flags make repeated calls harmless and are set before the hooks run.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <typeinfo>

namespace veruvu {

Node::~Node() {
    // A child may be shared by others and outlive its parent, so its raw back pointer is cleared.
    for (const auto& child : children())
        child->_links.parent = nullptr;
}

NodePtr Node::copy() const {
    struct Copy : Node {
        explicit Copy(const Node& original) : Node(original) {}
        NodePtr copy() const override { return std::make_shared<Copy>(*this); }
    };
    // A derived class that does not override copy() is refused, because copying it as a plain Node
    // would lose its own part.
    if (typeid(*this) != typeid(Node))
        throw std::logic_error(fmt::format("the node \"{}\" cannot be cloned", _name));
    return std::make_shared<Copy>(*this);
}

NodePtr Node::cloneTree(const Node& node) {
    auto twin = node.copy();
    // Copied links start empty. Without this flag attach() would apply the placement again and
    // could move the twin from where the original stands.
    twin->_links.placed = node._links.placed;
    for (const auto& child : node.children())
        twin->addChild(cloneTree(*child));
    return twin;
}

void Node::attach(const NodePtr& child, int zOrder) {
    child->removeFromParent();
    child->_links.parent = this;
    child->_zOrder = zOrder;
    insertByZOrder(child);
    if (!child->_links.placed)
        child->place(std::nullopt);
    if (isRunning())
        child->enter();
    if (_links.arrived)
        child->finishEntering();
}

void Node::insertByZOrder(const NodePtr& child) {
    auto& siblings = _links.children;
    // upper_bound puts the child after siblings of equal z-order: a new 0 among 0, 0, 5 becomes
    // the third.
    siblings.insert(std::ranges::upper_bound(siblings, child->_zOrder, {}, &Node::_zOrder), child);
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(_zOrder, zOrder) == zOrder || !parent())
        return;
    // Erasing drops the parent's ownership, so this pointer keeps the node alive until it is
    // inserted again.
    const auto self = shared_from_this();
    std::erase(parent()->_links.children, self);
    parent()->insertByZOrder(self);
}

void Node::removeFromParent() {
    if (!parent())
        return;
    const auto self = shared_from_this();
    theDirector->keepUntilFrameEnd(self);
    // The parent is still set while the exit hooks run. A hook may itself remove the node, and
    // then the exchange below yields null and nothing is left to erase.
    exit();
    if (Node* former = std::exchange(_links.parent, nullptr))
        std::erase(former->_links.children, self);
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children()))
        child->removeFromParent();
}

// Hooks may add and remove nodes, so each walk runs over a copy and checks again before every step.
void Node::enter() {
    if (std::exchange(_links.running, true))
        return;
    _actions.resume();
    onEnter();
    for (const auto& child : std::vector(children()))
        if (isRunning() && child->parent() == this)
            child->enter();
}

void Node::finishEntering() {
    if (!isRunning() || std::exchange(_links.arrived, true))
        return;
    onEnterTransitionFinish();
    for (const auto& child : std::vector(children()))
        child->finishEntering();
}

void Node::exit() {
    if (!std::exchange(_links.running, false))
        return;
    _links.arrived = false;
    for (const auto& child : std::vector(children()))
        child->exit();
    onExit();
    // Comes last, so that listeners added in onExit() are dropped too.
    stopListening();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent() && parent()->isWithin(ancestor));
}

bool Node::isShown() const {
    return _visible && isRunning() && (!parent() || parent()->isShown());
}

Node* Node::seek(std::string_view name) {
    if (_name == name)
        return this;
    for (const auto& child : children())
        if (Node* found = child->seek(name))
            return found;
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(children(), name, &Node::_name);
    return found == children().end() ? nullptr : found->get();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children(), tag, &Node::_tag);
    return found == children().end() ? nullptr : found->get();
}

void Node::forEach(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children())
        child->forEach(visit);
}

void Node::throwMissing(std::string_view name) const {
    std::string_view source;
    // The nearest ancestor with a source names the layout; failing that, the first child that has
    // one.
    for (const Node* node = this; node && source.empty(); node = node->parent())
        source = node->sourceName();
    for (const auto& child : children())
        if (source.empty())
            source = child->sourceName();
    throw std::runtime_error(
        fmt::format("the layout \"{}\" has no widget \"{}\" of the expected kind", source, name));
}

} // namespace veruvu
