#pragma once

#include "engine/scene/Node.h"

namespace veruvu {

/// The visible nodes of a tree, back to front. Painting follows this order and input runs against it.
class DrawOrder {
public:
    /// A node with everything that it inherits from its ancestors.
    struct Entry {
        Node* node;
        Transform toWorld;
        Color tint;
        std::optional<Rect> clip;
        int globalZOrder = 0;
        bool isOverlay = false;
    };

    /// `toScreen` maps the coordinates of the root's parent to the screen.
    void add(Node& root, const Transform& toScreen = {});

    const std::vector<Entry>& entries() const { return _entries; }
    DisplayList displayList() const;
    /// What one entry draws, on its own.
    static void paint(const Entry& entry, DisplayList& list);

private:
    static void arrange(Node& node);
    void collect(Node& node, const Entry& inherited);

    std::vector<Entry> _entries;
};

} // namespace veruvu
