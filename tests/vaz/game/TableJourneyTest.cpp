#include "../GameHarness.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Label.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/module/VoiceModule.h"
#include "vaz/game/control/GameDataCenter.h"
#include "vaz/game/view/GameMainLayer.h"
#include "vaz/game/view/HandCardsView.h"
#include "vaz/game/view/PopIn.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::testing {

namespace {

/// The real table on the stand-in referee: the test queues what the referee says next.
class TableJourney : public ::testing::Test {
protected:
    void SetUp() override {
        driver.startApp();
        // Each table gets a referee of its own, but they share one queue. The lambda holds its own
        // shared_ptr because driver, declared first, is destroyed last, after the referee member
        // has let go of the queue.
        runtime().setRefereeFactory([shared = referee](const local::TableRules&) {
            return std::make_unique<StandInReferee>(shared);
        });
        runtime().RegisterScriptHandler(GameAppRuntime::EventType::EVENT_EXIT_APP, [this] { ++exits; });
        thePlazaController->RegisterScriptHandler(PlazaController::EventType::EVENT_SWITCH_HALL_SCENE,
                                                  [] { theDirector->replaceScene(make<Scene>()); });
    }

    local::LocalGameAppRuntime& runtime() {
        return dynamic_cast<local::LocalGameAppRuntime&>(*theGameAppRuntime);
    }

    // Seats the local player and lets the scene come to rest. A failed ASSERT_TRUE leaves only
    // this helper; the calling test still goes on to its next line.
    void sitDown() {
        RoomUser me{.id = 7, .nickName = "清风明月", .wealth = 125800};
        ASSERT_TRUE(runtime().startGame("vaz", GameRoom{.gameId = 299}, 101, {}, me));
        driver.settle();
    }

    /// Queues a message for the local chair, delivered after the next request.
    void says(const vaz::ServerMessage& message) {
        // Queuing sends nothing by itself, so call this before the tap that makes the request.
        // Opcode and body come from the same message and so cannot disagree.
        referee->outbox.push_back(
            {.chair = 0, .subOpcode = vaz::subOpcodeOf(message), .body = vaz::encode(message)});
    }

    Driver driver;
    int exits = 0;
    std::shared_ptr<StandInReferee::Shared> referee = std::make_shared<StandInReferee::Shared>();
};

TEST(TableHud, NetworkLevelsAndClockText) {
    // Covers both sides of each limit: lag 1 to 200 is level 1, 201 to 300 is level 2 and 301 is
    // level 3. Zero is a case apart with level 4, not the level of a very short lag.
    for (const auto& [lag, level] :
         std::vector<std::pair<int, int>>{{0, 4}, {1, 1}, {200, 1}, {201, 2}, {300, 2}, {301, 3}})
        EXPECT_EQ(vaz::networkLevel(lag), level) << lag;
    EXPECT_EQ(vaz::clockText(9, 5), "9:05");
    EXPECT_EQ(vaz::clockText(21, 30), "21:30");
}

TEST_F(TableJourney, SitDownReadyAndTheDealShowsTheHandAndTheBlackFiveChoice) {
    sitDown();
    EXPECT_EQ(driver.shown("node_player_1").find<Label>("text_name").text(), "清风明月") << "the own seat";
    EXPECT_TRUE(driver.isShown("button_ready"));
    EXPECT_TRUE(driver.isShown("button_changetable"));
    EXPECT_TRUE(driver.isShown("clock_node")) << "the ready countdown runs at the own seat";

    // There are five counts, one for each chair, and the ten cards agree with the first, chair
    // 0's. The 0x45 among them is the five of spades, on which the show and hide buttons depend.
    says(vaz::GameStartMessage{.baseScore = 100,
                               .banker = 0,
                               .cards = {0x45, 0x33, 0x22, 0x11, 0x4d, 0x3c, 0x1b, 0x2a, 0x36, 0x14},
                               .counts = {10, 11, 11, 10, 10}});
    driver.tap("button_ready").settle();
    EXPECT_FALSE(driver.isShown("button_ready"));
    EXPECT_EQ(driver.textOf("atlas_basescore"), "100") << "the base score of the hand, not of the table";
    EXPECT_TRUE(driver.isShown("btn_show_black")) << "the holder of the black five decides";
    EXPECT_TRUE(driver.isShown("btn_hide_black"));
    EXPECT_TRUE(driver.isShown("clock_node"));
    auto& cards = dynamic_cast<vaz::HandCardsView&>(*driver.find("hand_cards"));
    EXPECT_EQ(cards.getCardsCount(), 10);
}

TEST_F(TableJourney, LeavingDuringAHandIsRefused) {
    sitDown();
    says(
        vaz::GameStartMessage{.baseScore = 1, .banker = 1, .cards = {0x33, 0x22}, .counts = {2, 2, 2, 2, 2}});
    driver.tap("button_ready").settle();
    driver.tap("btn_menu").tap("btn_exit").settle();
    const auto texts = driver.shownTexts();
    EXPECT_TRUE(std::ranges::find(texts, "游戏中不可退出！") != texts.end());
    EXPECT_EQ(exits, 0);
}

TEST_F(TableJourney, ChangeOfTableWaitsItsDelayAndSitsAgain) {
    sitDown();
    // There is no settle() here: the next two checks look at the time between the tap and the new
    // table, which settling could run past.
    driver.tap("button_changetable");
    EXPECT_FALSE(driver.isShown("button_changetable"));
    EXPECT_FALSE(driver.isShown("clock_node")) << "the root closed the clock";
    driver.wait(0.7).settle();
    EXPECT_TRUE(driver.isShown("button_ready")) << "the new table's frame init offers ready again";
}

TEST_F(TableJourney, TheGamesOptionsAreReadWhenTheTableOpensAndStoredWhenItCloses) {
    // Must be set before sitDown(), as the options are read when the table opens. The switch does
    // not touch Zoom, so finding it again later shows that storing keeps the other entries.
    thePreferences->setString("vaz-options", "Zoom=2");
    sitDown();
    driver.tap("btn_menu").tap("btn_setting").settle();
    ASSERT_TRUE(driver.isShown("switch_local_off"));
    driver.tap("switch_local_off");
    ASSERT_TRUE(driver.isShown("switch_local_on"));
    // The table goes with the settings still open: what is in memory is stored as the table closes.
    theVq->gameInstance->exitGame();
    driver.settle();
    EXPECT_EQ(thePreferences->getString("vaz-options"), "UserLocalLan=1;Zoom=2");

    thePreferences->setString("vaz-options", "UserLocalLan=1");
    sitDown();
    driver.tap("btn_menu").tap("btn_setting").settle();
    EXPECT_TRUE(driver.isShown("switch_local_on")) << "the dialect stays on at the next table";
}

TEST_F(TableJourney, TheMenusPanelHoldsItsEntriesWithEvenMarginsAtEveryWidth) {
    for (const double width : {1364.0, 2560.0}) {
        SCOPED_TRACE(width);
        driver.resize({width, 768});
        sitDown();
        driver.tap("btn_menu").settle();
        const Rect panel = driver.shown("img_menu_bg").worldBox();
        EXPECT_DOUBLE_EQ(panel.height, 300) << "no location entry at a normal table";
        EXPECT_FALSE(driver.isShown("btn_gps"));
        const Rect first = driver.shown("btn_setting").worldBox();
        const Rect last = driver.shown("btn_exit").worldBox();
        // World y grows upwards: y is a box's lower edge and top() its upper one. Both differences
        // are positive when the entries lie inside the panel.
        const double above = panel.top() - first.top(), below = last.y - panel.y;
        EXPECT_GT(above, 0) << "the first entry lies inside the panel";
        EXPECT_GT(below, 0) << "the last entry lies inside the panel";
        EXPECT_NEAR(above, below, 8) << "no empty band under the last entry";
        theVq->gameInstance->exitGame();
        driver.settle();
    }
}

// The overlap equals the inner box only when no part of it sticks out: a box 10 wide with 2
// outside overlaps by 8 and does not match. Touching edges count as inside.
bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.intersected(outer) == inner;
}

TEST_F(TableJourney, EverySeatsBadgesStandClearOfTheFaceAndOfEachOtherAndTheBlackFiveWithinTheSeat) {
    sitDown();
    auto& scene = theDirector->runningScene();
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        // Hidden seats too: each of the six is drawn at some table size.
        auto& seat = scene.find(fmt::format("node_player_{}", view));
        auto& hud = scene.find(fmt::format("node_state_{}", view));
        const Rect face = seat.find("button_head").worldBox();
        const Rect black5 = hud.find("img_black5").worldBox();
        const Rect rank = hud.find("img_rank").worldBox();
        EXPECT_TRUE(liesWithin(black5, seat.worldBox())) << "the black five sticks out of its seat";
        // The finishing place may leave its seat but not the screen, unlike the black five.
        EXPECT_TRUE(liesWithin(rank, Rect::of(theDirector->screenSize())));
        EXPECT_TRUE(rank.intersected(face).empty()) << "the finishing place covers the face";
        EXPECT_TRUE(rank.intersected(black5).empty());
        // The cards-left counter goes when the last card does, so the place may take its spot.
        Node* ready = &scene.find(fmt::format("sprite_ready_{}", view));
        for (const auto* mark : {seat.seek("img_banker"), seat.seek("img_owner"), ready})
            EXPECT_TRUE(rank.intersected(mark->worldBox()).empty()) << mark->name();
        // A seat may lack one of these marks; seek() then gives null, so each is tested before
        // use.
        for (const auto* mark : {seat.seek("img_banker"), seat.seek("img_owner"), hud.seek("img_pai")})
            if (mark) {
                EXPECT_TRUE(black5.intersected(mark->worldBox()).empty()) << mark->name();
            }
    }
}

TEST_F(TableJourney, TheClockKeepsToItsSeatWhenTheWindowChangesItsShape) {
    sitDown();
    ASSERT_TRUE(driver.isShown("clock_node")) << "the ready countdown";
    driver.resize({2560, 1080}).settle();
    // Read after the resize, since a new shape may move the marker. World coordinates let the two
    // nodes be compared even under different parents.
    const Vec2 marker = theDirector->runningScene().find("node_clock_1").convertToWorld({});
    const Vec2 clock = driver.shown("clock_node").convertToWorld({});
    EXPECT_NEAR(clock.x, marker.x, 0.5);
    EXPECT_NEAR(clock.y, marker.y, 0.5);
}

TEST_F(TableJourney, TheSeatWhoseVoiceMessagePlaysIsMarkedUntilItEnds) {
    sitDown();
    using Voice = vaz::VoiceModule::Event;
    EXPECT_FALSE(driver.isShown("file_node_play_record"));
    const int chair = vaz::TableView::data().viewToChair(3);
    vaz::EventModule::postEventEx(Voice::E_VOICE_PLAY_BEGIN, std::optional<int>(chair));
    driver.settle();
    ASSERT_TRUE(driver.isShown("file_node_play_record"));
    const Vec2 mark = driver.shown("file_node_play_record").worldBox().centre();
    const Vec2 seat = driver.shown("node_player_3").worldBox().centre();
    EXPECT_NEAR(mark.x, seat.x, 0.5);
    EXPECT_NEAR(mark.y, seat.y, 0.5);
    vaz::EventModule::postEventEx(Voice::E_VOICE_PLAY_END, std::optional<int>(chair));
    driver.settle();
    EXPECT_FALSE(driver.isShown("file_node_play_record"));
}

TEST_F(TableJourney, APopUpsPanelFadesInFromASpeckSwellsSettlesAndThenPauses) {
    sitDown();
    auto& panel = theDirector->runningScene().addChild(make<Node>());
    bool done = false;
    vaz::playPopIn(panel, 1, [&] { done = true; });
    // No time has passed yet: playPopIn() itself sets the start values, so the panel is not drawn
    // at full size first.
    EXPECT_DOUBLE_EQ(panel.scale().x, 0.01);
    EXPECT_EQ(panel.opacity(), 0);
    // At 0.2 seconds the swell has reached 1.05. An even quarter-second fade would stand at 255 *
    // 0.8 = 204, well between the two limits.
    driver.wait(0.2);
    EXPECT_NEAR(panel.scale().x, 1.05, 0.01);
    EXPECT_GT(panel.opacity(), 150) << "the fade takes a quarter second";
    EXPECT_LT(panel.opacity(), 255);
    driver.wait(0.1);
    EXPECT_NEAR(panel.scale().x, 1, 0.01);
    EXPECT_EQ(panel.opacity(), 255);
    // The waits add up to 0.75, short of 0.3 for the movement plus 0.5 for the pause. The last
    // wait makes it 0.9, past the 0.8 at which the callback is due.
    driver.wait(0.45);
    EXPECT_FALSE(done) << "half a second's pause after the settling";
    driver.wait(0.15);
    EXPECT_TRUE(done);
}

} // namespace

} // namespace veruvu::testing
