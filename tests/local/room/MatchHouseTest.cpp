/*
 * Runs the centre's match rooms through sign-up, fees, refunds, filling, login and their daily
 * stages. A fixture enters the hall as a guest, and the tests then call the match house directly
 * while the driver moves time on, reading purses and items through the ledger to see what was
 * charged. Two rooms stand for the two kinds: one starts a run when it is full, the other follows
 * opening hours. Restarting the app brings up the centre anew, which is how a test checks refunds
 * or starts the centre at another hour.
 */
#include "local/room/MatchHouse.h"

#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Rooms.h"
#include "local/LocalCentre.h"
#include "local/room/LocalMatchSession.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

#include <set>

namespace veruvu::testing {

namespace {

using namespace HallConstants;
constexpr int kFillUp = 201;
constexpr int kTimed = 202;
constexpr int kCardCounter = 3;

TEST(MatchPrizes, TheRewardTextGivesEachPlaceItsPursesAndItems) {
    const auto places =
        local::prizesOf("冠军 50<diamond> 3000<wealth> 1<003>\n亚军 2<ticket> 5<gold> 1<item3>\n季军");
    ASSERT_EQ(places.size(), 3u);
    ASSERT_EQ(places[0].size(), 3u);
    EXPECT_EQ(places[0][0].purse, local::Purse::Diamond);
    EXPECT_EQ(places[0][1].amount, 3000);
    EXPECT_EQ(places[0][2].itemId, kCardCounter);
    ASSERT_EQ(places[1].size(), 2u) << "an unknown tag wins nothing";
    EXPECT_EQ(places[1][0].purse, local::Purse::AwardTicket);
    EXPECT_EQ(places[1][1].itemId, kCardCounter);
    EXPECT_TRUE(places[2].empty());
}

/// The centre's match rooms, as a guest who has just logged in meets them.
class MatchHouseTest : public ::testing::Test {
protected:
    void SetUp() override { testing::enterHall(driver); }

    // Fetched through the app each time, so it is right after a restart as well.
    local::MatchHouse& house() { return driver.app().localCentre().matches(); }
    Amount held(local::Purse purse) { return ledgerBalance(driver, purse); }
    Amount cards() { return ledgerItems(driver, kCardCounter); }

    Driver driver;
};

TEST_F(MatchHouseTest, AnItemFeeIsTakenOncePerRunAndRefusedWithoutTheItem) {
    const UserId me = theMyself->GetId();
    const Amount before = cards();
    ASSERT_EQ(before, 2) << "a new player holds two card counters";
    EXPECT_EQ(house().sign(kTimed, me), SIGN_MATCH_ERR_SUCCESS);
    EXPECT_EQ(house().sign(kTimed, me), SIGN_MATCH_ERR_SUCCESS) << "signing up again charges nothing";
    // Two sign-ups cost one card, 2 down to 1. The first quit brings it back to 2, and the second
    // is refused without paying back again.
    EXPECT_EQ(cards(), before - 1);
    EXPECT_EQ(house().signedRooms(me), std::vector<int>{kTimed});
    EXPECT_EQ(house().quit(kTimed, me), QUIT_MATCH_ERR_SUCCESS);
    EXPECT_EQ(house().quit(kTimed, me), QUIT_MATCH_ERR_NOT_ALLOW);
    EXPECT_EQ(cards(), before);

    auto& centre = driver.app().localCentre();
    // Takes away all the cards, so the next sign-up cannot pay its fee.
    centre.store().transact([&](local::Transaction& t) {
        ASSERT_TRUE(centre.ledger().changeItem(t, me, kCardCounter, -before, "test"));
    });
    EXPECT_EQ(house().sign(kTimed, me), SIGN_MATCH_ERR_HAS_NO_ITEM);
    // A refused sign-up must not leave the user on the room's list.
    EXPECT_TRUE(house().signedRooms(me).empty());
}

TEST_F(MatchHouseTest, AFeeStillPaidWhenTheCentreStopsIsPaidBackAtItsNextStart) {
    const Amount before = held(local::Purse::Wealth);
    ASSERT_EQ(house().sign(kFillUp, theMyself->GetId()), SIGN_MATCH_ERR_SUCCESS);
    // Makes sure a fee was really taken; otherwise the equal balance after the restart would prove
    // nothing.
    ASSERT_LT(held(local::Purse::Wealth), before);
    driver.restartApp();
    testing::enterHall(driver);
    EXPECT_EQ(held(local::Purse::Wealth), before) << "the run it was paid for is gone";
    EXPECT_TRUE(house().signedRooms(theMyself->GetId()).empty());
}

TEST_F(MatchHouseTest, AFillUpRunFillsWithComputerPlayersAndStartsWhenFull) {
    const UserId me = theMyself->GetId();
    ASSERT_EQ(house().sign(kFillUp, me), SIGN_MATCH_ERR_SUCCESS);
    EXPECT_EQ(house().gameRoom(kFillUp).GetMatch()->GetInstance(0)->GetMatchStage(),
              MATCH_STATUS_STAGE_ACCEPTSIGN);
    // Long enough for computer players to take the places left beside the one user and for the run
    // to start.
    driver.wait(30);
    const auto run = house().roomUser(kFillUp, me);
    ASSERT_NE(run.GetMatchInstance(), nullptr);
    EXPECT_EQ(run.GetMatchInstance()->GetMatchStage(), MATCH_STATUS_STAGE_MATCHING);
    EXPECT_TRUE(run.HasMatchFlags(ServiceString::GameDefine::USER_MATCH_FLAG_MATCHER));
    EXPECT_EQ(run.GetMatchInstance()->GetMatcherCount(), 5);
    EXPECT_EQ(house().quit(kFillUp, me), QUIT_MATCH_ERR_MATCHING) << "no quitting once it plays";
    const auto* table = house().tableOf(kFillUp, me);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetTable(), nullptr);
    // A set keeps one copy of each name, so five entries mean five different names.
    std::set<std::string> names;
    for (int chair = 0; chair < 5; ++chair) {
        const auto* seated = table->GetTable()->GetChair(chair);
        ASSERT_NE(seated, nullptr) << chair;
        names.insert(seated->GetNickName());
    }
    EXPECT_EQ(names.size(), 5u) << "each player at the table has a name of their own";
}

TEST_F(MatchHouseTest, AMatchRoomAdmitsThePlazasUserOnlyOnTheProofThePlazaTook) {
    using ServiceString::LoginResult::LOGIN_ERR_USER_NOT_EXIST;
    using Room = RoomSession::EventType;
    auto& sessions = driver.app().localCentre().matchSessions();
    const auto& room = *theHostConfig->GetRoom(kTimed);
    // Opens a fresh session, logs in by the given means and returns the refusal code, or nullopt
    // when admitted. The handlers are registered before Connect so that no answer is missed, and
    // the short waits let the connection and then the reply come through.
    const auto attempt = [&](const std::function<void(RoomSession&)>& logIn) {
        auto session = sessions.CreateRoomSession(room);
        std::optional<int> refusal;
        bool admitted = false;
        session->RegisterScriptHandler(Room::EVENT_LOGIN_SUCCESS, [&] { admitted = true; });
        session->RegisterScriptHandler(Room::EVENT_LOGIN_ERROR,
                                       [&](int code, const std::string&, int) { refusal = code; });
        session->Connect();
        driver.wait(0.1);
        logIn(*session);
        driver.wait(0.1);
        // Exactly one of the two answers must have come; neither or both is a failure.
        EXPECT_NE(admitted, refusal.has_value());
        return refusal;
    };
    const UserId me = theMyself->GetId();
    const std::string serial = thePlazaController->getGuestSerialId();
    ASSERT_FALSE(serial.empty());
    // The serial that the plaza login used is the one proof here that admits the guest; another
    // serial, a guessed token or a guessed password is refused.
    EXPECT_EQ(attempt([&](RoomSession& s) { s.SendGuestLogin(serial); }), std::nullopt);
    EXPECT_EQ(attempt([&](RoomSession& s) { s.SendGuestLogin("another device"); }), LOGIN_ERR_USER_NOT_EXIST);
    EXPECT_EQ(attempt([&](RoomSession& s) { s.SendGuestLogin(""); }), LOGIN_ERR_USER_NOT_EXIST);
    EXPECT_EQ(attempt([&](RoomSession& s) { s.SendLoginWithToken(me, "guessed", ""); }),
              ServiceString::LoginResult::LOGIN_ERR_ACCESS_TOKEN_WRONG);
    EXPECT_EQ(attempt([&](RoomSession& s) { s.SendLogin(me, "guessed", ""); }),
              ServiceString::LoginResult::LOGIN_ERR_PASS_WRONG)
        << "a guest has no password";
    // Another user's id with a guessed token gets the same code as the user's own id with one.
    EXPECT_EQ(attempt([&](RoomSession& s) { s.SendLoginWithToken(me + 1, "guessed", ""); }),
              ServiceString::LoginResult::LOGIN_ERR_ACCESS_TOKEN_WRONG);
}

TEST_F(MatchHouseTest, ATimedRoomOpensInItsHoursAndTakesSignUpsOnlyWhileItsRunIsOpen) {
    // The centre starts two minutes before the room's hours.
    driver.clock().set(testing::FakeClock().now() - 62 * kSecondsPerMinute);
    // A new FakeClock stands at 9:00, so 62 minutes earlier is 7:58. The clock is set before the
    // restart so that the centre starts at that time.
    driver.restartApp();
    testing::enterHall(driver);
    const UserId me = theMyself->GetId();
    // One stage the room is expected to pass through: the index of its run, the stage's full
    // length in seconds and the answer to a sign-up. A nullopt code means that no sign-up is
    // tried, because it would succeed and leave the user signed up in a test that ends by
    // expecting no signed rooms.
    struct Step {
        MatchStage stage;
        int runIndex;
        int longest;
        std::optional<int> signCode;
    };
    using local::MatchHouse;
    for (const auto& [stage, runIndex, longest, signCode] : std::vector<Step>{
             {MATCH_STATUS_STAGE_NOTOPEN, 0, 2 * 60, SIGN_MATCH_ERR_PREPARE},
             {MATCH_STATUS_STAGE_PREPARE, 0, MatchHouse::kPrepareSeconds, SIGN_MATCH_ERR_PREPARE},
             {MATCH_STATUS_STAGE_ACCEPTSIGN, 0, MatchHouse::kTimedLeadSeconds, std::nullopt},
             {MATCH_STATUS_STAGE_MATCHING, 0, MatchHouse::kUnwatchedRunSeconds, SIGN_MATCH_ERR_MATCHING},
             {MATCH_STATUS_STAGE_ENDING, 0, MatchHouse::kEndingSeconds, SIGN_MATCH_ERR_ENDED},
             {MATCH_STATUS_STAGE_PREPARE, 1, MatchHouse::kPrepareSeconds, SIGN_MATCH_ERR_PREPARE}}) {
        const auto room = house().gameRoom(kTimed);
        // The newest run is the last instance; it has index 0 until the final step, where the next
        // run, index 1, is being prepared.
        const auto* run = room.GetMatch()->GetInstance(room.GetMatch()->GetInstanceCount() - 1);
        ASSERT_EQ(run->GetIndex(), runIndex) << stage;
        ASSERT_EQ(run->GetMatchStage(), stage) << runIndex;
        // Despite its name, the prepare instance is there only while sign-ups are accepted, not in
        // the PREPARE stage.
        EXPECT_EQ(room.GetMatch()->GetPrepareInstance() != nullptr, stage == MATCH_STATUS_STAGE_ACCEPTSIGN)
            << stage;
        const int left = run->GetMatchStageRemainSeconds();
        EXPECT_LE(left, longest) << stage;
        // Allows up to 20 seconds for the time already spent in the stage, such as entering the
        // hall during the first one.
        EXPECT_GT(left, longest - 20) << stage;
        // The plaza's record of the room follows, with the end of the day's hours.
        const auto& record = *theHostConfig->GetRoom(kTimed);
        EXPECT_EQ(record.GetMatchStage(), stage) << runIndex;
        EXPECT_NE(record.GetInvalidTime(), 0);
        if (signCode) {
            EXPECT_EQ(house().sign(kTimed, me), *signCode) << stage;
        }
        // Half a second past the end puts the next step just inside the following stage, so the
        // steps must stay in this order.
        driver.wait(left + 0.5);
    }
    EXPECT_TRUE(house().signedRooms(me).empty());
}

TEST_F(MatchHouseTest, ATimedRunThatCouldNotStartBeforeTheHoursEndWaitsForTomorrowsHours) {
    // The centre starts at 22:58; the room's hours end at 23:00.
    driver.clock().set(testing::FakeClock().now() + 838 * kSecondsPerMinute);
    driver.restartApp();
    testing::enterHall(driver);
    const auto room = house().gameRoom(kTimed);
    const auto* run = room.GetMatch()->GetInstance(0);
    EXPECT_EQ(run->GetMatchStage(), MATCH_STATUS_STAGE_NOTOPEN);
    // From 22:58 to 08:00 is 9 hours and 2 minutes, or 32520 seconds.
    const int untilEight = (9 * 60 + 2) * 60;
    EXPECT_LE(run->GetMatchStageRemainSeconds(), untilEight);
    EXPECT_GT(run->GetMatchStageRemainSeconds(), untilEight - 20);
    EXPECT_EQ(house().gameRoom(kFillUp).GetMatch()->GetInstance(0)->GetMatchStage(),
              MATCH_STATUS_STAGE_ACCEPTSIGN)
        << "a fill-up room has no hours";
}

} // namespace
} // namespace veruvu::testing
