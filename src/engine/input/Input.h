#pragma once

#include "engine/scene/Node.h"

namespace veruvu {

/// A node that can take the keyboard.
class TextInput {
public:
    virtual void insertText(std::string_view text) = 0;
    /// What the input method is composing; empty when it has finished.
    virtual void setComposition(std::string_view text) = 0;
    /// With `selecting`, a caret movement extends the selection.
    virtual void pressKey(EditKey key, bool selecting) = 0;
    /// On the screen: where the input method shows its candidates.
    virtual Rect caretBox() const = 0;
    virtual bool wantsInputMethod() const = 0;
    virtual void onFocusChanged(bool focused) = 0;

protected:
    ~TextInput() = default;
};

/// Hands touches, the pointer and keys to the visible nodes, topmost first.
class Input {
public:
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    /// The pointer moves with no button down; nothing when it has left the window.
    void hover(std::optional<Vec2> point);
    void wheel(Vec2 point, Vec2 distance);
    void backKey();

    /// Gives the touch in progress to one of its followers alone; for the others it is cancelled.
    void capture(Node& node);
    /// The nodes that follow the touch in progress, topmost first.
    std::vector<NodePtr> followers() const;

    /// Moves the keyboard to a node that is a `TextInput`; null takes it away.
    void setFocus(Node* node);
    /// Moves it on to the next one that a touch could reach.
    void focusNext();
    TextInput* focus() const;

    /// While blocked, no touch begins and the back key does nothing.
    void setBlocked(bool blocked) { _blocked = blocked; }
    bool isBlocked() const { return _blocked; }
    /// Ends whatever is in progress.
    void reset();

    /// The nodes that a touch at a point of the screen would reach, topmost first.
    static std::vector<NodePtr> nodesAt(Vec2 point);

private:
    void finishTouch(void (Node::*hook)(const Touch&));
    void tellMouseNodes(void (Node::*hook)(Vec2), Vec2 point);

    Touch _touch;
    std::vector<std::weak_ptr<Node>> _followers;
    std::weak_ptr<Node> _hovered;
    std::weak_ptr<Node> _focus;
    bool _blocked = false;
};

} // namespace veruvu
