#include "gallery/TablePages.h"

#include "engine/scene/Director.h"
#include "support/TablePlay.h"
#include "vaz/GameApp.h"
#include "vaz/VazMain.h"
#include "vaz/core/ui/poker/CardView.h"
#include "vaz/game/control/GameClient.h"
#include "vaz/game/control/GameDataCenter.h"

namespace veruvu::gallery {

namespace {

using testing::TablePlay;

/// Mid-hand at the player's turn, following a trick that the hand can beat, with the hint raised.
void openMidHand(testing::Driver& driver, int seats) {
    TablePlay table(driver);
    if (!table.dealWhereBlackFive(false, seats))
        throw testing::DriverError("no deal without the black five");
    if (!table.playUntilMyTurn([&] { return table.followingWithHints(); }))
        throw testing::DriverError("no trick to follow");
    driver.tap("btn_tip").settle();
}

/// At the player's turn at six seats, every other seat showing the nine cards that a seat of six is dealt at
/// most; the player's own cards have left the table as the turn began.
void openSixSeatsShowingTheirCards(testing::Driver& driver) {
    TablePlay table(driver);
    if (!table.dealWhereBlackFive(false, 6) || !table.playUntilMyTurn([] { return true; }))
        throw testing::DriverError("no turn of the player at six seats");
    table.layCardsAtEverySeat(9);
    theDirector->runningScene().find<vaz::CardView>("out_cards_1").cleanCards();
    driver.settle();
}

/// The holder of the black five deciding whether to show it.
void openBlackFive(testing::Driver& driver) {
    TablePlay table(driver);
    if (!table.dealWhereBlackFive(true, 5))
        throw testing::DriverError("no deal with the black five");
    driver.settle();
}

/// Just sat down: ready and change of table with the ready clock between them.
void openSeated(testing::Driver& driver) {
    TablePlay table(driver);
    if (!table.sitDown(5))
        throw testing::DriverError("no seat");
}

/// The computer plays for the player: the trustee cover over the hand, waiting for the holder's choice.
void openTrustee(testing::Driver& driver) {
    TablePlay table(driver);
    if (!table.dealWhereBlackFive(false, 6))
        throw testing::DriverError("no deal without the black five");
    driver.tap("btn_menu").tap("btn_tuoguan");
    if (!table.waitUntil([&] { return driver.isShown("img_tuoguan"); }, 3))
        throw testing::DriverError("no trustee");
}

/// Late in a hand with bombs doubling: the player follows a trick of several cards after a bomb has
/// doubled the score, while another seat is down to its last card.
void openEndgame(testing::Driver& driver) {
    TablePlay table(driver);
    table.playWithBombDouble(true);
    const auto lateAndDoubled = [&] {
        const auto& state = table.state();
        bool lastCard = false;
        for (int chair = 0; chair < 5; ++chair)
            lastCard |= chair != table.myChair() && state.handCardCount(chair) == 1;
        return lastCard && state.trick().cards.size() >= 2 &&
               dynamic_cast<vaz::GameDataCenter&>(*vaz::theVq->gameInstance->getDataInstance())
                       .GetBomeScoreTimes() >= 2;
    };
    for (std::uint64_t seed = 1; seed <= 60; ++seed)
        if (table.sitDown(5, seed) && table.readyAndDeal() && table.playUntilMyTurn(lateAndDoubled)) {
            // The trick's name has faded in its second.
            driver.wait(1.5);
            return;
        }
    throw testing::DriverError("no hand came to a doubled end game");
}

/// A seat out, so that its place shows beside it. Five seats: at six, the top seat's turn clock still covers
/// its cards-left counter.
void openPlaces(testing::Driver& driver) {
    TablePlay table(driver);
    const auto someoneOut = [&] {
        const auto& state = table.state();
        for (int chair = 0; chair < 6; ++chair)
            if (chair != table.myChair() && state.userRank(chair) != 0)
                return true;
        return false;
    };
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
        if (table.sitDown(5, seed) && table.readyAndDeal() && table.playUntilMyTurn(someoneOut)) {
            driver.wait(1.5);
            return;
        }
    throw testing::DriverError("no hand saw a seat go out before the player's turn");
}

} // namespace

void addTablePages(std::vector<Page>& pages) {
    for (int seats : {4, 5, 6})
        pages.push_back({fmt::format("vaz/table_{}", seats),
                         [seats](testing::Driver& driver) { openMidHand(driver, seats); }});
    pages.push_back({"vaz/table_6_cards", openSixSeatsShowingTheirCards});
    pages.push_back({"vaz/table_black5", openBlackFive});
    pages.push_back({"vaz/table_seated", openSeated});
    pages.push_back({"vaz/table_trustee", openTrustee});
    pages.push_back({"vaz/table_endgame", openEndgame});
    pages.push_back({"vaz/table_places", openPlaces});
}

} // namespace veruvu::gallery
