#pragma once

#include "engine/graphics/Geometry.h"

namespace veruvu {

/// The one finger, or the mouse with its button down. Points are on the screen, in design units.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What a node makes of a touch that begins on it.
enum class TouchClaim {
    /// It hears no more of the touch, which goes on to what lies beneath.
    Ignore,
    /// It follows the touch, which also goes on.
    Share,
    /// It follows the touch, and nothing beneath sees it.
    Swallow,
};

/// The back key on its way from the topmost node down.
struct KeyEvent {
    bool stopped = false;

    void stopPropagation() { stopped = true; }
};

/// The keys that edit a text.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, Return, Tab, SelectAll, Copy, Cut, Paste };

} // namespace veruvu
