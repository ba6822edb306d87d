/*
 * Flattens node trees into a list of entries that carry their inherited transform, tint, clip and
 * global z-order, then paints that list from back to front. add() lets the nodes line up their
 * children before it collects them, and may be called for several roots, whose entries are sorted
 * together.
 */
#include "engine/scene/DrawOrder.h"

#include "engine/scene/Layer.h"

namespace veruvu {

void DrawOrder::add(Node& root, const Transform& toScreen) {
    arrange(root);
    collect(root, {nullptr, toScreen});
    // The sort must be stable, since entries of equal global z-order have to keep their tree
    // order.
    if (!std::ranges::is_sorted(_entries, {}, &Entry::globalZOrder))
        std::ranges::stable_sort(_entries, {}, &Entry::globalZOrder);
}

void DrawOrder::arrange(Node& node) {
    if (!node.isVisible())
        return;
    for (const auto& child : node.children())
        arrange(*child);
    node.arrange();
}

void DrawOrder::collect(Node& node, const Entry& inherited) {
    if (!node.isVisible())
        return;
    // Zero means unset: a child with 0 below a parent with 5 gets 5.
    Entry own{&node, inherited.toWorld * node.toParent(), inherited.tint * node._tint, inherited.clip,
              node._globalZOrder != 0 ? node._globalZOrder : inherited.globalZOrder};

    Entry forChildren = own;
    forChildren.toWorld = own.toWorld * Transform::translation(node.contentOffset());
    // Without cascading the children take the tint that this node inherited, so only its own tint
    // is skipped.
    if (!node._cascading)
        forChildren.tint = inherited.tint;
    // The clip goes to the children alone; the node itself is painted under its ancestors' clip.
    if (node._clipping) {
        const Rect box = own.toWorld(node.bounds());
        forChildren.clip = own.clip ? own.clip->intersected(box) : box;
    }

    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
        collect(**child, forChildren);
    _entries.push_back(own);
    for (; child != node.children().end(); ++child)
        collect(**child, forChildren);
    own.isOverlay = true;
    _entries.push_back(own);
}

DisplayList DrawOrder::displayList() const {
    // What an opaque layer covers is not drawn at all.
    const auto covering = std::ranges::find_if(_entries.rbegin(), _entries.rend(), [](const Entry& entry) {
        const auto* layer = dynamic_cast<const Layer*>(entry.node);
        return layer && !entry.isOverlay && !entry.clip && layer->covers(entry.toWorld, entry.tint.a, 255);
    });
    DisplayList list;
    // base() of a reverse iterator points one past the element found, hence the step back, which
    // keeps the covering layer itself in the list.
    const auto first = covering == _entries.rend() ? _entries.begin() : covering.base() - 1;
    std::for_each(first, _entries.end(), [&](const Entry& entry) { paint(entry, list); });
    return list;
}

void DrawOrder::paint(const Entry& entry, DisplayList& list) {
    Canvas canvas(list, entry.toWorld, entry.tint, entry.clip);
    if (entry.isOverlay)
        entry.node->drawOverlay(canvas);
    else
        entry.node->draw(canvas);
}

} // namespace veruvu
