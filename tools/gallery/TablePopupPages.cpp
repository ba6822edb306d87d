/*
 * Shows the card table's pop-ups without playing a hand, and adds a gallery page for each state.
 * startPopupTable puts a plain bench root and a referee that judges nothing in place before it
 * starts the game, then fills the other chairs. The pages tap the bench's buttons, whose events
 * the bench root answers by adding the pop-up, or post chat lines straight to the running scene.
 * Results take another path: openResult calls endHand, which passes a start and an end message
 * through sendToGame. Both of these need the session that startPopupTable has opened.
 */
#include "gallery/TablePopupPages.h"

#include "engine/widget/Widgets.h"
#include "host/AppShell.h"
#include "local/room/LocalGameAppRuntime.h"
#include "local/room/RoomTable.h"
#include "vaz/GameApp.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/control/GameEvent.h"
#include "vaz/game/module/GameSound.h"
#include "vaz/game/module/SettingModule.h"
#include "vaz/game/view/GameResultLayer.h"
#include "vaz/game/view/GameRuleLayer.h"
#include "vaz/game/view/GameSettingLayer.h"
#include "vaz/game/view/PersonInfoLayer.h"
#include "vaz/game/view/TableAccess.h"
#include "vaz/game/view/chat/GameChatLayer.h"
#include "vaz/game/view/chat/HandleChatLayer.h"
#include "vaz/tools/Utility.h"

namespace veruvu::gallery {

namespace {

using namespace vaz::GameEvent;
// Above the chat handler, which the bench adds at 1, so that an opened pop-up lies over it.
constexpr int kPopUpZ = 10;

/// Stands in for the table's root: the seats' names, the menu's buttons, and the pop-ups on their events.
class PopupBenchRoot final : public Node {
    // Wires the buttons to events and the events to pop-ups. The buttons add nothing themselves,
    // so an event posted from elsewhere in the game opens the same pop-up as a tap.
    void onCreate() override {
        setName("popup_bench_root");
        setAnchor({0, 0});
        setSize(theDirector->screenSize());
        auto& ui = loadLayout("ui/showcase/vaz_popup_table");
        for (int view = 1; view <= vaz::kMaxViews; ++view)
            ui.find<Button>(fmt::format("bench_seat_{}", view)).onTap([view] {
                // The event carries the view, a place on the screen counted from 1, and not the
                // chair. The lambda holds its own copy, as the loop's variable is gone by the time
                // of a tap.
                vaz::EventModule::postEventEx(E_PERSONAL_INFO, view);
            });
        ui.find<Button>("bench_chat_btn").onTap([] { vaz::EventModule::postEventEx(E_OPEN_CHAT_LAYER); });
        ui.find<Button>("bench_setting_btn").onTap([] {
            vaz::EventModule::postEventEx(E_OPEN_SETTING_LAYER);
        });
        ui.find<Button>("bench_rule_btn").onTap([] { vaz::EventModule::postEventEx(E_OPEN_RULE_LAYER); });
        // Undone by removeModule in onExit; the two have to stay a pair.
        if (auto* settings = vaz::SettingModule::find())
            settings->initModule();
        if (auto* sound = vaz::GameSound::find())
            sound->startBGM();
        addChild(vaz::HandleChatLayer::create(), 1);

        listen(E_GAME_END, [this] { addChild(vaz::GameResultLayer::create(), kPopUpZ); });
        listen(E_OPEN_CHAT_LAYER, [this] { addChild(vaz::GameChatLayer::create(), kPopUpZ); });
        listen(E_OPEN_SETTING_LAYER, [this] { addChild(vaz::GameSettingLayer::create(), kPopUpZ); });
        // A second request replaces the open rules: the old layer is found by its name and removed
        // before the new one is added, so two never lie on each other. The other pop-ups here are
        // added without such a check.
        listen(E_OPEN_RULE_LAYER, [this] {
            if (auto* open = childByName(vaz::GameRuleLayer::kName))
                open->removeFromParent();
            addChild(vaz::GameRuleLayer::create(), kPopUpZ);
        });
        // The layer joins the tree first and is then told which view's player to show.
        listen(E_PERSONAL_INFO,
               [this](int view) { addChild(vaz::PersonInfoLayer::create(), kPopUpZ).show(view); });
        // Players arrive after the root is built, as startPopupTable seats the others once the
        // game runs, so each arrival fills the seats anew.
        listen(vaz::EventDefine::E_USER_COME, [this] { showSeats(); });
        listen(vaz::EventDefine::E_USER_SIT, [this] { showSeats(); });
        // Covers the users who sat down before the listeners were in place.
        showSeats();
    }

    void onExit() override {
        if (auto* settings = vaz::SettingModule::find())
            settings->removeModule();
    }

    void onScreenResized() override { setSize(theDirector->screenSize()); }

    // Rebuilds all seats from the table's data and keeps nothing between calls, so it may run at
    // any time and any number of times. Without table data every seat is hidden.
    void showSeats() {
        auto* data = vaz::tableData();
        for (int view = 1; view <= vaz::kMaxViews; ++view) {
            auto& seat = find<Button>(fmt::format("bench_seat_{}", view));
            // The data knows players by chair, the layout by view, hence the conversion.
            const auto* user = data ? data->getChair(data->viewToChair(view)) : nullptr;
            // Set before the early continue, so that a seat whose user has left disappears too.
            seat.setVisible(user != nullptr);
            if (!user)
                continue;
            // A name without a short form shows as empty text.
            seat.find<Label>("bench_name")
                .setText(vaz::Utility::GetShortName(user->GetNickName()).value_or(""));
            seat.find<Label>("bench_gold").setText(vaz::Utility::getShortNum(user->GetWealth()));
            if (theAppDelegateBase)
                seat.find<ImageView>("bench_head")
                    .loadTexture(theAppDelegateBase->loadFace(user->GetCustomFace(), user->GetFaceId()));
        }
    }
};

/// Seats the table's size in its scene and judges nothing: the pages bring the hands' messages themselves.
class QuietReferee final : public local::TableReferee {
public:
    // Takes the count from the table's rules, and sceneFor sizes its lists by it.
    explicit QuietReferee(int seats) : _seats(static_cast<std::uint16_t>(seats)) {}

    void startHand() override {}
    void receive(std::uint16_t, std::uint16_t, std::span<const std::uint8_t>) override {}
    void timeOut() override {}
    // Every chair gets the same scene, with a base score of 100 and zeros in the totals and
    // tallies; only the addressee differs. The lists need one entry per seat.
    local::TableMessage sceneFor(std::uint16_t chair, std::uint16_t) const override {
        vaz::GameSceneMessage scene{.baseScore = 100, .playerCount = _seats};
        scene.totals.assign(_seats, 0);
        scene.wins = scene.draws = scene.losses = std::vector<std::int8_t>(_seats, 0);
        return {
            .chair = chair, .subOpcode = 0, .body = vaz::encodeScene(0, scene), .scene = true, .phase = 0};
    }
    // Nothing comes from the referee of its own accord, so a hand's messages reach the game
    // through sendToGame alone.
    std::vector<local::TableMessage> takeOutbox() override { return {}; }
    bool handInProgress() const override { return false; }
    std::uint16_t waitingChair() const override { return 65535; }
    bool trustee(std::uint16_t) const override { return false; }
    void setWealth(std::uint16_t, std::int64_t) override {}
    std::int64_t lastScore(std::uint16_t) const override { return 0; }

private:
    std::uint16_t _seats;
};

// The cast to a reference throws std::bad_cast when another kind of runtime is installed, which
// ends the page with an error.
local::LocalGameAppRuntime& runtime() {
    return dynamic_cast<local::LocalGameAppRuntime&>(*theGameAppRuntime);
}

// Takes one score per seat and at most six seats, as there are six prepared hands. Chairs 0 and 3
// have gone out first and second and hold no cards; the others keep rank 0 and the cards left to
// them.
void openResult(testing::Driver& driver, int seats, const std::vector<std::int32_t>& scores) {
    startPopupTable(driver, seats);
    std::vector<vaz::Cards> left(seats);
    std::vector<std::uint8_t> ranks(seats, 0);
    const std::vector<vaz::Cards> hands{{}, {0x45, 0x33, 0x2c},       {0x1d, 0x19, 0x19, 0x36, 0x24},
                                        {}, {0x4a, 0x3a, 0x17, 0x16}, {0x22}};
    for (int chair = 0; chair < seats; ++chair)
        left[chair] = hands[chair];
    ranks[0] = 1;
    // For the pages' four, five and six seats this is chair 3, whose prepared hand is empty as
    // well.
    ranks[3 % seats] = 2;
    endHand(driver, scores, std::move(left), std::move(ranks), 0, 1);
    // The result layer holds itself back for kShowDelay, so the picture has to wait a little
    // longer than that.
    driver.wait(vaz::GameResultLayer::kShowDelay + 0.5).settle();
}

} // namespace

// Serves two to six seats: the player takes one, and five others are at hand. The root and the
// referee's factory are set before startGame, so that the table starts with them.
void startPopupTable(testing::Driver& driver, int seats, bool privateTable) {
    vaz::theVq->provide("vaz.game.views.RootLayer", [] {
        return std::make_shared<vaz::ClassModule<Node>>([] { return make<PopupBenchRoot>(); });
    });
    // Fixed values, so that the pictures come out alike on every run.
    RoomUser me{.id = 100238,
                .nickName = "清风明月",
                .gender = ServiceString::UserDefine::GENDER_MALE,
                .wealth = 125800,
                .faceId = 1,
                .winRate = 5234,
                .winRound = 52,
                .drawRound = 3,
                .lostRound = 45};
    runtime().setRefereeFactory(
        [](const local::TableRules& rules) { return std::make_unique<QuietReferee>(rules.seats); });
    runtime().startGame("vaz", GameRoom{.gameId = 299}, 101, {.seats = seats, .privateTable = privateTable},
                        me);
    // The room's frame is fetched only after the start has settled; the cast below throws if that
    // frame is not a local table.
    driver.settle();
    auto& table = dynamic_cast<local::RoomTable&>(runtime().GetRoomSession()->GetGameFrame());
    using enum ServiceString::UserDefine::Gender;
    const RoomUser others[] = {
        {.id = 100311,
         .nickName = "虎虎生风",
         .gender = GENDER_MALE,
         .wealth = 31400,
         .faceId = 3,
         .winRate = 4810},
        {.id = 100327,
         .nickName = "月下客",
         .gender = GENDER_FEMALE,
         .wealth = 150000,
         .faceId = 4,
         .winRate = 6120},
        {.id = 100342, .nickName = "小桥流水人家", .gender = GENDER_FEMALE, .wealth = 82000, .faceId = 2},
        {.id = 100356,
         .nickName = "大圣",
         .gender = GENDER_MALE,
         .wealth = 66600,
         .faceId = 6,
         .winRate = 5000},
        {.id = 100371, .nickName = "一叶知秋", .gender = GENDER_UNKNOWN, .wealth = 9800, .faceId = 5},
    };
    // Takes the first entries of the list: at five seats, others[0] to others[3] sit down and the
    // last stays away.
    for (int other = 0; other < seats - 1; ++other)
        table.seatOther(others[other]);
    driver.settle();
}

// The opcode and the body are both derived from the one message, so they cannot disagree. The
// frame is looked up on each call and never kept, which lets a new table take over from an old
// one.
void sendToGame(const vaz::ServerMessage& message) {
    runtime().GetRoomSession()->GetGameFrame().raise(
        GameFrame::EventType::EVENT_GAME_OPCODE,
        GamePacket{.subOpcode = vaz::subOpcodeOf(message), .body = vaz::encode(message)});
}

// Plays the shortest hand there is: a start that deals no cards, then the end. The number of seats
// is that of the scores, so cardsLeft and ranks have to be just as long.
void endHand(testing::Driver& driver, const std::vector<std::int32_t>& scores,
             std::vector<vaz::Cards> cardsLeft, std::vector<std::uint8_t> ranks, std::uint16_t banker,
             std::uint16_t black5) {
    const auto seats = scores.size();
    sendToGame(vaz::GameStartMessage{
        .baseScore = 100, .banker = banker, .cards = {}, .counts = std::vector<std::uint16_t>(seats, 0)});
    // The totals equal the scores, as after the first hand at a table.
    vaz::GameEndMessage end{.chair = 0,
                            .scores = scores,
                            .totals = scores,
                            .cardsLeft = std::move(cardsLeft),
                            .ranks = std::move(ranks),
                            .black5 = black5};
    end.wins = end.draws = end.losses = std::vector<std::int8_t>(seats, 0);
    sendToGame(end);
    driver.settle(1);
}

void addTablePopupPages(std::vector<Page>& pages) {
    // The scores of a hand add up to zero: here 400 and 200 won against three losses of 200.
    pages.push_back({"table/result_win", [](testing::Driver& driver) {
                         openResult(driver, 5, {400, -200, 200, -200, -200});
                     }});
    pages.push_back({"table/result_lose", [](testing::Driver& driver) {
                         openResult(driver, 6, {-300, 300, 100, -100, 100, -100});
                     }});
    pages.push_back({"table/result_draw", [](testing::Driver& driver) {
                         openResult(driver, 4, {0, 0, 0, 0});
                     }});
    pages.push_back({"table/rules", [](testing::Driver& driver) {
                         startPopupTable(driver, 5);
                         driver.tap("bench_rule_btn").settle();
                     }});
    pages.push_back({"table/player_info", [](testing::Driver& driver) {
                         startPopupTable(driver, 5);
                         driver.tap("bench_seat_1").settle();
                     }});
    pages.push_back({"table/chat_phrases", [](testing::Driver& driver) {
                         startPopupTable(driver, 5);
                         driver.tap("bench_chat_btn").settle();
                     }});
    // The second tap needs the chat layer that the first one opens.
    pages.push_back({"table/chat_emoji", [](testing::Driver& driver) {
                         startPopupTable(driver, 4);
                         driver.tap("bench_chat_btn").tap("btn_emoji").settle();
                     }});
    // Six seats for six lines: view 1 says lines[0] and view 6 says lines[5]. The events are
    // posted directly, so the chat layer stays closed and does not cover the bubbles.
    pages.push_back({"table/chat_bubbles", [](testing::Driver& driver) {
                         startPopupTable(driver, 6);
                         auto* data = vaz::tableData();
                         const char* lines[] = {"大家好，很高兴见到各位！", "/emoji5",
                                                "你的牌打得太好了",         "/emoji21",
                                                "我来炸，你放心",           "快点吧，我等到花儿也谢了"};
                         for (int view = 1; view <= 6; ++view)
                             if (const auto* user = data->getChair(data->viewToChair(view)))
                                 theDirector->post(vaz::EventDefine::E_USER_CHAT, *user,
                                                   std::string(lines[view - 1]));
                         // A fixed wait with no settle after it, so the picture is taken half a
                         // second into the bubbles.
                         driver.wait(0.5);
                     }});
    pages.push_back({"table/settings", [](testing::Driver& driver) {
                         startPopupTable(driver, 5);
                         driver.tap("bench_setting_btn").settle();
                     }});
}

} // namespace veruvu::gallery
