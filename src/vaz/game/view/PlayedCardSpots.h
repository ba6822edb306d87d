#pragma once

#include "engine/graphics/Geometry.h"

#include <array>

namespace veruvu::vaz {

/// The least step between two played cards that still shows the corner of the card below.
inline constexpr double kPlayedCardStep = 20;

/// Where one seat's played cards lie on the table: the point, which point of the block of cards lies on it,
/// and how wide the block may grow, on the screen, before its cards close up and then wrap to another row.
struct PlayedCardSpot {
    Vec2 origin;
    Vec2 anchor;
    double maxWidth = 0;
};

/// The played cards of views 1 to 6, and how much smaller than the card sheet they are drawn.
struct PlayedCardsLayout {
    std::array<PlayedCardSpot, 6> spots;
    double scale = 1;
};

/// The played cards at a table of that many seats on a screen that wide, in design units, for cards of that
/// size. They keep clear of the seats' frames and their cards-left badges, of the hand and of each other,
/// also when every seat shows all its cards of a deal at the end of a hand.
PlayedCardsLayout playedCardsLayout(double screenWidth, int seats, Size card);

} // namespace veruvu::vaz
