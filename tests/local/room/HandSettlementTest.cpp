/*
 * Plays real hands against computer players until one moves wealth, then follows that amount
 * through the ledger, the stored balance, the table and the hall. The fixture logs in as a guest
 * whose id it first takes from the store, and its helpers read the store directly so that the
 * client's figures have something independent to agree with. The test ends with a restart and a
 * second login, which shows that the balance was stored and not merely held in memory.
 */
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/store/Users.h"
#include "vaz/GameHarness.h"
#include "vaz/core/control/DataCenter.h"

namespace veruvu::testing {
namespace {

using ServiceString::UpdateDefine::UserField;

constexpr std::string_view kSerial = "hand-settlement-guest";

/// A logged-in guest at a wealth room of the centre's own referee and computer players.
class HandSettlement : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // An empty factory leaves the room to the centre's own referee. It is set before the login
        // and before any room is entered.
        runtime().setRefereeFactory({});
        // Asking for the guest by the same serial that logIn uses gives the id that the login must
        // arrive at.
        user = centre().store().transact(
            [&](local::Transaction& transaction) { return centre().users().guest(transaction, kSerial); });
        logIn();
    }

    // Looked up on each call, so code that runs after restartApp() does not keep a reference from
    // before it.
    local::LocalCentre& centre() { return driver.app().localCentre(); }

    void logIn() {
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId(kSerial);
        thePlazaController->connectPlaza();
        driver.wait(2);
        ASSERT_EQ(theMyself->GetId(), user);
    }

    Amount storedWealth() {
        return centre().store().transact([&](local::Transaction& transaction) {
            return centre().ledger().balance(transaction, user, local::Purse::Wealth);
        });
    }

    /// The hand results booked for the user: their count and their sum.
    std::pair<std::int64_t, Amount> bookedHands() {
        return centre().store().transact([&](local::Transaction& transaction) {
            // COUNT without grouping yields a row even when nothing is booked, and COALESCE turns
            // the empty sum into 0, so the row can be read without a check.
            const auto row = transaction.row(
                "SELECT COUNT(*), COALESCE(SUM(delta), 0) FROM ledger WHERE user_id = ? AND reason = ?",
                {user, std::string(local::LedgerReason::HandResult)});
            return std::pair{row->integer(0), row->integer(1)};
        });
    }

    /// Plays hands, the player timing out and then in trustee play, until one of them moves wealth.
    void playUntilAHandPays() {
        RoomInfo room;
        room.id = 101;
        theRoomController->EnterRoom(room);
        driver.wait(0.5).settle();
        ASSERT_TRUE(runtime().IsStarted());
        auto& client = theVq->gameInstance->getDataInstance()->getClient();
        // A hand may end without moving wealth, so up to eight are played, stopping at the first
        // that is booked.
        for (int hand = 0; hand < 8 && bookedHands().first == 0; ++hand) {
            client.sendReady();
            // Allows 600 seconds a hand in steps of 5, with hands counted from 1: hand 0 has ended
            // once the round reaches 1.
            for (int second = 0; second < 600 && !endedHands(hand + 1); second += 5)
                driver.wait(5);
            ASSERT_TRUE(endedHands(hand + 1)) << "hand " << hand << " never ended";
            driver.settle();
        }
    }

    bool endedHands(int hands) {
        auto* frame = runtime().GetRoomSession();
        // The round number alone does not show that play is over, so the player must also have
        // left the Playing status.
        return frame && frame->GetGameFrame().GetCurrentRound() >= hands &&
               frame->GetMyself()->status != RoomUser::Status::Playing;
    }

    local::UserId user = 0;
};

TEST_F(HandSettlement, AHandsScoreIsBookedInTheStorePushedToTheHallAndKeptAfterARestart) {
    const Amount before = storedWealth();
    ASSERT_EQ(theMyself->GetWealth(), before);
    std::vector<Amount> pushed;
    struct Listener : Tracked {
    } listener;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_UPDATE, listener, [&] {
        // Other user updates raise the same event, so only those that carry the wealth field are
        // recorded.
        if (theMyself->updatedFields.contains(UserField::USER_FIELD_WEALTH))
            pushed.push_back(theMyself->GetWealth());
    });

    playUntilAHandPays();
    const auto [hands, total] = bookedHands();
    ASSERT_EQ(hands, 1) << "a hand that moves wealth is booked once";
    // With a total of 0 the comparisons below would hold even if nothing had been stored or
    // pushed.
    ASSERT_NE(total, 0);
    const Amount after = storedWealth();
    EXPECT_EQ(after, before + total);
    EXPECT_EQ(runtime().GetRoomSession()->GetMyself()->GetWealth(), after) << "the table shows the store's";
    EXPECT_EQ(theMyself->GetWealth(), after);
    EXPECT_EQ(pushed, std::vector<Amount>{after}) << "one wealth update for the hand";

    theVq->gameInstance->exitGame();
    driver.settle();
    driver.restartApp();
    // Read before the new login, so the figure comes from the store as the restart left it.
    EXPECT_EQ(storedWealth(), after);
    logIn();
    EXPECT_EQ(theMyself->GetWealth(), after);
    driver.checkLog();
}

} // namespace
} // namespace veruvu::testing
