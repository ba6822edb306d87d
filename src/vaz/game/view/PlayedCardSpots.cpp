#include "vaz/game/view/PlayedCardSpots.h"

#include <algorithm>

namespace veruvu::vaz {

namespace {

// The seats' frames as the seat layouts place them: the side seats end, with their cards-left badges, this
// far from the screen's edges; the top seat's frame and badge reach this far from the middle; the corner
// seats stand at this part of the width.
constexpr double kSideSeatsEnd = 208;
constexpr double kTopSeatReach = 112;
constexpr double kCornerSeatAt = 0.28;

constexpr double kGap = 6;
constexpr double kWidest = 320;
/// The player's own cards stand just above the raised cards of the hand.
constexpr double kMineBottom = 228;
/// The side seats' cards stand beside their frames, above the player's buttons.
constexpr double kSideBottom = 330;
constexpr double kSideTop = 435;
/// The top and corner seats' cards hang below their frames.
constexpr double kTopTop = 518;
constexpr double kCornerTop = 556;

/// The cards that a table deals, jokers left out.
constexpr int kDeckSize = 52;

/// The most cards that a seat is dealt.
int cardsOfADeal(int seats) {
    return (kDeckSize + seats - 1) / std::max(seats, 1);
}

} // namespace

PlayedCardsLayout playedCardsLayout(double screenWidth, int seats, Size card) {
    const double middle = screenWidth / 2;
    const double sideStart = kSideSeatsEnd + kGap;
    const double half = middle - sideStart;
    // The own and the top seat's cards share the middle column, which the own wrap upwards from and the top
    // seat's downwards; the side seats' cards stand beside it.
    const double column = std::min(kWidest, half * 2 / 3);
    const double side = std::min(kWidest, half - column / 2 - kGap);
    // A five-seat table has no top seat; at the others the corner seats' cards keep clear of its cards and of
    // its frame.
    const bool topSeat = seats != 5;
    const double cornerEnd =
        topSeat ? middle - std::max(column / 2, kTopSeatReach) - kGap : middle - kGap / 2;
    const double corner = std::min(kWidest, cornerEnd - sideStart);
    const double cornerX =
        std::clamp(screenWidth * kCornerSeatAt, sideStart + corner / 2, cornerEnd - corner / 2);
    // The corner seats' cards hang over the side seats' and must keep to one row, which on a narrow screen
    // takes cards drawn smaller; without corner seats the side seats' cards wrap upwards.
    const bool cornerSeats = seats >= 5;
    const double oneRow = card.width + (cardsOfADeal(seats) - 1) * kPlayedCardStep;
    const double scale = cornerSeats && oneRow > 0 ? std::min(1.0, corner / oneRow) : 1.0;
    const PlayedCardSpot left = cornerSeats ? PlayedCardSpot{{sideStart, kSideTop}, {0, 1}, side}
                                            : PlayedCardSpot{{sideStart, kSideBottom}, {0, 0}, side};
    PlayedCardSpot right = left;
    right.origin.x = screenWidth - sideStart;
    right.anchor.x = 1;
    return {.spots = {{
                {{middle, kMineBottom}, {0.5, 0}, column},
                right,
                {{screenWidth - cornerX, kCornerTop}, {0.5, 1}, corner},
                {{middle, kTopTop}, {0.5, 1}, column},
                {{cornerX, kCornerTop}, {0.5, 1}, corner},
                left,
            }},
            .scale = scale};
}

} // namespace veruvu::vaz
