#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace veruvu {

/// Plays the hall's animated backdrop and sign, or, where animations are off, shows the still backdrop,
/// an add-on picture when one is installed. Both halls have the same widgets for it.
void showHallBackdrop(Node& ui, double speed);

/// Puts the screen registered under that name in the place of the placeholder, which stays while none is
/// registered. The screen that took its place, or null.
Node* replacePlaceholder(Node& placeholder, std::string_view name);
/// The same with a screen made by the caller; nothing happens for null.
Node* replacePlaceholder(Node& placeholder, NodePtr made);

/// Fills the ticker panel with the horn broadcast, when there is one; the panel is hidden where the
/// switch options say so.
void fillTicker(Node& panel);

} // namespace veruvu
