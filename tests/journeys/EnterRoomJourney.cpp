/*
 * Enters rooms through the hall's room controller and checks both outcomes: a room of this app's
 * game starts the runtime, seats the player and deals, while a room of another game starts nothing
 * and only shows a toast.
 */
#include "vaz/GameHarness.h"
#include "vaz/core/control/DataCenter.h"

namespace veruvu::testing {
namespace {

/// Entering rooms from the hall's room controller, with the centre's own referee and computer players.
class EnterRoomJourney : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // An empty factory leaves the table to the centre's own referee. It has to be set before a
        // room is entered.
        runtime().setRefereeFactory({});
    }

    void enter(int roomId) {
        RoomInfo room;
        room.id = roomId;
        theRoomController->EnterRoom(room);
        driver.wait(0.5).settle();
    }
};

TEST_F(EnterRoomJourney, AGameRoomSeatsThePlayerAtATableOfComputerPlayersAndDealsOnceReady) {
    // The second visit shows that exitGame left nothing behind that keeps the same room from
    // starting again.
    for (int visit = 0; visit < 2; ++visit) {
        enter(101);
        ASSERT_TRUE(runtime().IsStarted());
        ASSERT_NE(rootView(), nullptr);
        const auto* table = runtime().GetRoomSession()->GetGameFrame().GetTable();
        // Ends the test here if there is no seat, because the loop below reads the chairs through
        // this pointer.
        ASSERT_NE(table, nullptr) << "the player has a seat";
        for (int chair = 0; chair < vaz::GameShare::GAME_PLAYER; ++chair)
            EXPECT_NE(table->GetChair(chair), nullptr) << chair;
        auto& client = theVq->gameInstance->getDataInstance()->getClient();
        client.sendReady();
        driver.wait(3).settle();
        EXPECT_TRUE(client.isInFrameResume()) << "a hand was dealt";
        theVq->gameInstance->exitGame();
        driver.settle();
        EXPECT_FALSE(runtime().IsStarted());
    }
    driver.checkLog();
}

TEST_F(EnterRoomJourney, AnotherGamesRoomSaysPlainlyThatItIsNotAvailableHere) {
    std::vector<std::string> toasts;
    // Registered before the room is entered, so that the toast is caught.
    thePlazaController->RegisterScriptHandler(
        PlazaController::EventType::EVENT_SHOW_TOAST_LAYER,
        [&](const std::string& text, const std::optional<double>&) { toasts.push_back(text); });
    enter(301);
    EXPECT_TRUE(driver.log().contains("not built into this app"));
    EXPECT_FALSE(runtime().IsStarted());
    EXPECT_EQ(toasts, std::vector<std::string>{"斗地主暂未开放，敬请期待"});
}

} // namespace
} // namespace veruvu::testing
