#include "engine/scene/Director.h"
#include "support/Driver.h"
#include "support/TablePlay.h"
#include "vaz/core/ui/poker/CardView.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace veruvu::testing {
namespace {

/// The screen box of every card of a view together.
Rect cardsBox(const vaz::CardView& view) {
    Rect box;
    for (int index = 1; index <= view.getCardsCount(); ++index) {
        const Rect card = view.getCardSpxByIndex(index)->worldBox();
        if (box.empty()) {
            box = card;
            continue;
        }
        const double right = std::max(box.x + box.width, card.x + card.width);
        const double top = std::max(box.y + box.height, card.y + card.height);
        box.x = std::min(box.x, card.x);
        box.y = std::min(box.y, card.y);
        box.width = right - box.x;
        box.height = top - box.y;
    }
    return box;
}

bool overlap(const Rect& a, const Rect& b) {
    return !a.intersected(b).empty();
}

/// Every seat's played cards, from one card to all that a seat is dealt, at the narrowest screen, and at a
/// common and the widest one that the window is made: no seat's cards lie over another's, over a seat's frame
/// or its cards-left badge, or over the hand.
TEST(PlayedCardsLayout, NoSeatsCardsCoverAnothersOrASeatAtAnyWidth) {
    for (const int seats : {4, 5, 6}) {
        Driver driver({.screen = {1024, 768}});
        testing::TablePlay table(driver);
        ASSERT_TRUE(table.sitDown(seats) && table.readyAndDeal());
        for (const double width : {1024.0, 1364.0, 1792.0}) {
            SCOPED_TRACE(fmt::format("{} seats, {} wide", seats, width));
            driver.resize({width, 768}).settle();
            auto& scene = theDirector->runningScene();
            std::vector<Rect> seatBoxes;
            for (int view = 1; view <= 6; ++view) {
                auto& frame = scene.find(fmt::format("node_player_{}", view));
                if (!frame.isVisible())
                    continue;
                seatBoxes.push_back(frame.worldBox());
                if (view > 1)
                    seatBoxes.push_back(
                        scene.find(fmt::format("node_state_{}", view)).find("img_pai").worldBox());
            }
            ASSERT_EQ(std::ssize(seatBoxes), 2 * seats - 1);
            seatBoxes.push_back(cardsBox(scene.find<vaz::CardView>("hand_cards")));
            const int dealt = (52 + seats - 1) / seats;
            for (const int count : {1, 5, dealt}) {
                SCOPED_TRACE(fmt::format("{} cards each", count));
                std::vector<std::pair<int, Rect>> played;
                for (const int view : table.layCardsAtEverySeat(count))
                    played.emplace_back(
                        view, cardsBox(scene.find<vaz::CardView>(fmt::format("out_cards_{}", view))));
                for (const auto& [view, box] : played) {
                    ASSERT_FALSE(box.empty());
                    for (const auto& [other, otherBox] : played)
                        EXPECT_TRUE(view == other || !overlap(box, otherBox))
                            << "views " << view << " and " << other;
                    for (const auto& seat : seatBoxes)
                        EXPECT_FALSE(overlap(box, seat)) << "view " << view << " over a seat or the hand";
                    EXPECT_GE(box.x, 0);
                    EXPECT_LE(box.x + box.width, width);
                }
            }
        }
    }
}

} // namespace
} // namespace veruvu::testing
