#pragma once

#include "gallery/Gallery.h"
#include "vaz/share/GameMessages.h"

namespace veruvu::gallery {

/// A card table for the table's pop-ups: the game started at a table of that many seats with computer
/// players, under a plain root that adds the pop-ups as the table's root does.
void startPopupTable(testing::Driver& driver, int seats, bool privateTable = false);
/// The room's game frame hands the message to the game, as from the referee.
void sendToGame(const vaz::ServerMessage& message);
/// A hand ends: the scores per chair, the cards left per chair and the places per chair.
void endHand(testing::Driver& driver, const std::vector<std::int32_t>& scores,
             std::vector<vaz::Cards> cardsLeft, std::vector<std::uint8_t> ranks, std::uint16_t banker,
             std::uint16_t black5);

void addTablePopupPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
