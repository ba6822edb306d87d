/*
 * These tests play the host: they raise events of the session, the plaza, the rooms, the game
 * runtime or the app shell, and check what the hall makes of them. An event typically changes
 * theHallDataMgr or the user's settings, is passed on to screens through theHallEventMgr, and may
 * lead to new requests or layers. The tests listen as a screen would and read the harness's
 * journal, where requests and the tests' own lines share one order. Because handlers run during
 * raise, many checks need no waiting; scene changes and the message scroller do need frames.
 */
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallHarness.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

namespace Ui = HallEventType;
using Host = PlazaSession::EventType;

// Stands for a screen as the owner of event handlers.
struct Screen : Tracked {};

class HostEventsTest : public ::testing::Test {
protected:
    HallHarness hall;
    // Declared after the harness and so destroyed before it, while the event manager it registered
    // with still exists.
    Screen screen;
};

TEST_F(HostEventsTest, ALoginSuccessClearsTheDataAnnouncesTheLoginThenAsksForWhatFollows) {
    auto& data = *theHallDataMgr;
    // The fields get marks that differ from their cleared state. Bank wealth, quest count, toast
    // and active tasks must be cleared by the login, while the gift task, prize, page, shared task
    // and automatic table entry must survive it.
    data.BankWealth = 900;
    data.QuestCount = 3;
    data.shareTeskId = 7;
    data.autoEnterGameBox = true;
    data.giftTaskInfo = QuestRecord{.TaskId = 8};
    data.PrizeId = 5;
    data.CurPageIndex = 2;
    data.toastMsg = "金蛋不足";
    data.activeTaskInfo = QuestList{};
    // The settings are written before the login because that is when they are read; a scene value
    // of 1 is GAME_BOX_HALL_SCENE.
    hall.setUserSettings("[Hall]\nLastHallScene=1\n");
    hall.setAppSettings("[Public]\nPlazaSysMsgDiffTime=7\n");
    hall.setPopups({{"signIn", "", 1}});
    theHallEventMgr->registerUiHandler(Ui::EVENT_LOGIN_SUCCESS, screen, [&] {
        // The handler's own line shows where the announcement falls among the requests: before the
        // first of them.
        hall.journal.push_back("EVENT_LOGIN_SUCCESS");
        EXPECT_EQ(data.BankWealth, 0);
        EXPECT_EQ(data.QuestCount, 0);
        EXPECT_FALSE(data.toastMsg);
        EXPECT_FALSE(data.activeTaskInfo);
        EXPECT_EQ(theHallEventMgr->popups().entries().size(), 1u);
        // The user's and the app's settings are read before the login is announced.
        EXPECT_EQ(theConfigMgr->user().lastHallScene, GAME_BOX_HALL_SCENE);
        EXPECT_EQ(theConfigMgr->plazaSysMsgDiffTime(), 7);
    });

    hall.logIn();

    // The bank request carries 42, the id the harness gives to the logged-in user.
    EXPECT_EQ(hall.journal, (Journal{"EVENT_LOGIN_SUCCESS", "GET /v2/UserTasks", "GET /v2/Game/ReliefWealth",
                                     "GET /v2/recharge/isrecharged", "SendGetUserBankWealth 42"}));
    EXPECT_EQ(data.giftTaskInfo->TaskId, 8);
    EXPECT_EQ(data.PrizeId, 5);
    EXPECT_EQ(data.CurPageIndex, 2);
    EXPECT_EQ(data.shareTeskId, 7);
    EXPECT_EQ(data.autoEnterGameBox, true);

    // The reply fills in the bank wealth that the login had set to 0.
    hall.session.raise(Host::EVENT_USER_GET_BANK_WEALTH, 5000);
    EXPECT_EQ(data.BankWealth, 5000);
}

TEST_F(HostEventsTest, TheFirstPlazaInitOfTheRunLetsTheHostFollowTheAppLinkOutsideTheDefaultMode) {
    hall.hostConfig.uiBehave = UI_BEHAVE_BOTH;
    int inits = 0;
    theHallEventMgr->registerUiHandler(Ui::EVENT_PLAZA_INIT_FINISHED, screen, [&] { ++inits; });
    // Logging in twice within one run separates what happens once per run from what happens at
    // each plaza start: one addNewScheme, but two announcements.
    for (int login = 0; login < 2; ++login) {
        hall.logIn();
        hall.session.raise(Host::EVENT_PLAZA_INIT_FINISHED);
    }
    EXPECT_EQ(hall.linesStartingWith("addNewScheme").size(), 1u);
    EXPECT_EQ(inits, 2);
}

TEST_F(HostEventsTest, UnreadLettersAreCountedAndAnnouncedOnlyWhenTheMessageFeatureShows) {
    int announced = 0;
    theHallEventMgr->registerUiHandler(Ui::EVENT_UNREAD_LETTER_COUNT, screen, [&] { ++announced; });
    // The message feature stays switched off for the whole test.
    hall.hostConfig.switchedOff = {CONFIG_BOOL_SHOW_MESSAGE};
    hall.session.raise(Host::EVENT_NEW_LETTER);
    EXPECT_EQ(theConfigMgr->user().unreadLetterCount, 1);
    // The two parts are summed and replace the old count: 3 + 2 = 5, not 6.
    hall.session.raise(Host::EVENT_UNREAD_LETTER_COUNT, 3, 2);
    EXPECT_EQ(theConfigMgr->user().unreadLetterCount, 5);
    EXPECT_EQ(announced, 1);
    // This letter raises the count from 5 to 6 and is announced although the feature is off.
    hall.session.raise(Host::EVENT_NEW_LETTER);
    EXPECT_EQ(theConfigMgr->user().unreadLetterCount, 6);
    EXPECT_EQ(announced, 2);
}

TEST_F(HostEventsTest, QuestCountsOfAnotherUserAreIgnored) {
    int announced = 0;
    theHallEventMgr->registerUiHandler(Ui::EVENT_QUEST_AWARD_COUNT_CHANGED, screen, [&] { ++announced; });
    // For user 42 the count is set to 4 and then changed by -1, giving 3 and two announcements.
    // The change of 10 belongs to user 7 and has no effect on either.
    hall.session.raise(Host::EVENT_QUERY_QUEST_REWARD_COUNT, 42, 4);
    hall.session.raise(Host::EVENT_QUEST_REWARD_COUNT_CHANGE, 42, -1);
    hall.session.raise(Host::EVENT_QUEST_REWARD_COUNT_CHANGE, 7, 10);
    EXPECT_EQ(theHallDataMgr->QuestCount, 3);
    EXPECT_EQ(announced, 2);
}

TEST_F(HostEventsTest, RelayedEventsCarryTheHostsPayload) {
    std::vector<std::string> heard;
    theHallEventMgr->registerUiHandler(Ui::EVENT_MODIFY_PASSWORD, screen, [&](int result) {
        heard.push_back("password " + std::to_string(result));
    });
    // A handler must accept the whole payload, so the third value is taken even though it is not
    // looked at.
    theHallEventMgr->registerUiHandler(Ui::EVENT_START_APP, screen, [&](bool started, int room, int) {
        heard.push_back(fmt::format("start {} {}", started, room));
    });
    theHallEventMgr->registerUiHandler(Ui::EVENT_CUSTOM_FACE_DOWNLOADED, screen,
                                       [&](const std::string& face) { heard.push_back("face " + face); });
    hall.session.raise(Host::EVENT_MODIFY_PASSWORD, 2);
    hall.runtime.raise(GameAppRuntime::EventType::EVENT_START_APP, true, 301, 0);
    // Called through the map because fire() covers callbacks without a text. at() throws if the
    // hall has not connected under this name.
    hall.appShell.texts.at("Hall:CustomFaceDownloaded")("f9");
    EXPECT_EQ(heard, (std::vector<std::string>{"password 2", "start true 301", "face f9"}));
}

TEST_F(HostEventsTest, ASystemPlazaMessageWaitsForTheScrollerOthersGoOutAtOnce) {
    std::vector<std::string> heard;
    theHallEventMgr->registerUiHandler(Ui::EVENT_PLAZA_MESSAGE, screen,
                                       [&](int type, int flags, const std::string& text) {
                                           heard.push_back(fmt::format("{} {} {}", type, flags, text));
                                       });
    // Type 2 is not the system type, so it is heard during raise itself.
    hall.session.raise(Host::EVENT_PLAZA_MESSAGE, 2, 0, "hello");
    hall.session.raise(Host::EVENT_PLAZA_MESSAGE, ServiceString::GameDefine::MSG_TYPE_SYSTEM, 4, "news");
    EXPECT_EQ(heard, (std::vector<std::string>{"2 0 hello"}));

    // Slightly more than a second of frames is enough for the scroller to release the system
    // message.
    hall.wait(1.1);
    EXPECT_EQ(heard.back(), "1 4 news");
}

TEST_F(HostEventsTest, AfterTheAppClosesNoHostEventReachesTheHall) {
    theAudioMgr->playBGM();
    // Going to the background silences the music and coming back starts it again, which proves
    // that the connections work before the app closes.
    hall.appShell.fire("Hall:AppDidEnterBackground");
    EXPECT_TRUE(hall.audio.music.empty());
    hall.appShell.fire("Hall:AppWillEnterForeground");
    EXPECT_EQ(hall.audio.music, Sound::BGM);

    // The app closes while in the background with the music silent, so a foreground callback still
    // at work would show itself by starting the music.
    hall.appShell.fire("Hall:AppDidEnterBackground");
    hall.appShell.fire("Hall:AppWillClose");
    hall.journal.clear();
    hall.appShell.fire("Hall:AppWillEnterForeground");
    hall.logIn();
    EXPECT_TRUE(hall.journal.empty());
    EXPECT_TRUE(hall.audio.music.empty());
    // fire() runs the callback where it lies in the map, so this connection has to outlast its own
    // call.
    EXPECT_TRUE(hall.appShell.plain.contains("Hall:AppWillClose"));
}

TEST_F(HostEventsTest, AWrongBankPasswordIsForgottenAndTheBankLoginComesBackAfterTheMessage) {
    hall.myself.bankPasswd = "secret";
    hall.registerScreen("BankLoginLayer");
    // The opener goes through the registered name, so the test gets a noting layer in place of the
    // real bank login.
    theScreenOpeners->bankLoginLayer = [] { return theScreenOpeners->makeLayer("BankLoginLayer"); };
    std::optional<int> published;
    theHallEventMgr->registerUiHandler(Ui::EVENT_LOGIN_BANK, screen,
                                       [&](int result, Amount) { published = result; });

    hall.session.raise(Host::EVENT_LOGIN_BANK, ServiceString::UserDefine::LOGIN_BANK_ERR_PASSWORD_WRONG, 70);

    // The flag starts as true in the fake, so false means that the hall took the waiting layer
    // away.
    EXPECT_FALSE(hall.popups.waitingShown);
    EXPECT_EQ(hall.myself.bankPasswd, "");
    // Forgetting the password is also saved, or the wrong one would return at the next start.
    EXPECT_EQ(hall.linesStartingWith("saveAccount").size(), 1u);
    EXPECT_EQ(published, ServiceString::UserDefine::LOGIN_BANK_ERR_PASSWORD_WRONG);
    // The amount that comes with the event is stored even though the login failed.
    EXPECT_EQ(theHallDataMgr->BankWealth, 70);
    // The bank login must not cover the message: it opens once the player has answered.
    EXPECT_EQ(hall.shownLayer("BankLoginLayer"), nullptr);
    hall.popups.answer(HallConstants::MSGBOX_RESULT_OK);
    EXPECT_NE(hall.shownLayer("BankLoginLayer"), nullptr);
}

TEST_F(HostEventsTest, TheHostSwitchesScenesAndPutsSystemLayersOverTheRunningScene) {
    auto& openers = *theScreenOpeners;
    // Makes an opener that notes its name and returns an empty scene. The name is copied because
    // the opener is called long after this line.
    const auto scene = [this](const std::string& name) {
        return [this, name] {
            hall.journal.push_back(name);
            return make<Scene>();
        };
    };
    openers.loginScene = [this](bool switchAccount) {
        hall.journal.push_back(fmt::format("login scene {}", switchAccount));
        return make<Scene>();
    };
    openers.hallScene = scene("hall scene");
    openers.gameBoxHallScene = scene("box hall scene");
    for (const auto* name : {"LoginLayer", "CloseLayer"})
        hall.registerScreen(name);
    openers.loginLayer = [] { return theScreenOpeners->makeLayer("LoginLayer"); };
    openers.closeLayer = [] { return theScreenOpeners->makeLayer("CloseLayer"); };
    openers.rechargeLayer = [this](RechargePage page) {
        hall.journal.push_back(page == RechargePage::Diamond ? "recharge diamonds" : "recharge wealth");
        return make<Layer>();
    };
    // Clears the journal first, so each check sees the lines of one event, and then runs some
    // frames so that the new scene and its layers are in place.
    const auto raise = [this](auto event) {
        hall.journal.clear();
        hall.controller.raise(event);
        hall.wait(0.1);
    };
    using Controller = PlazaController::EventType;

    // Back at the login scene after an account login, its dialog is open again and nothing logs in.
    hall.controller.setLoginType(ServiceString::GlobalDef::LOGIN_T_USER_NAME);
    raise(Controller::EVENT_SWITCH_LOGIN_SCENE);
    EXPECT_EQ(hall.journal, (Journal{"login scene true", "open LoginLayer"}));
    EXPECT_NE(hall.shownLayer("LoginLayer"), nullptr);
    // After a guest login the login scene comes back without the dialog.
    hall.controller.setLoginType(ServiceString::GlobalDef::LOGIN_T_GUEST);
    raise(Controller::EVENT_SWITCH_LOGIN_SCENE);
    EXPECT_EQ(hall.journal, (Journal{"login scene true"}));

    // The scene stored in the user's settings decides which hall opens.
    theConfigMgr->user().lastHallScene = GAME_BOX_HALL_SCENE;
    raise(Controller::EVENT_SWITCH_HALL_SCENE);
    EXPECT_EQ(hall.journal, (Journal{"box hall scene"}));
    theConfigMgr->user().lastHallScene = NORMAL_HALL_SCENE;
    raise(Controller::EVENT_SWITCH_HALL_SCENE);
    EXPECT_EQ(hall.journal, (Journal{"hall scene"}));

    raise(Controller::EVENT_ADD_CLOSE_LAYER);
    ASSERT_NE(hall.shownLayer("CloseLayer"), nullptr);
    // The high order keeps the close dialog above the other children of the scene.
    EXPECT_EQ(hall.shownLayer("CloseLayer")->zOrder(), 10000);
    // The plaza's event leads to the wealth page at once, while the room's event below asks first
    // and leads to the diamond page.
    raise(Controller::EVENT_ADD_RECHARGE_LAYER);
    EXPECT_EQ(hall.journal, (Journal{"recharge wealth"}));

    // The room's prompt opens the diamond page only when the player agrees.
    for (const auto answer : {HallConstants::MSGBOX_RESULT_CANCEL, HallConstants::MSGBOX_RESULT_OK}) {
        hall.journal.clear();
        hall.rooms.raise(RoomController::EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
        hall.popups.answer(answer);
    }
    EXPECT_EQ(hall.journal, (Journal{"recharge diamonds"}));

    // Replaces the harness's toast opener in order to see the duration as well as the text.
    openers.toast = [this](std::string_view text, double seconds) {
        hall.journal.push_back(fmt::format("toast {} {}", text, seconds));
    };
    hall.journal.clear();
    // Without a duration the toast stays for 3 seconds; a given one, such as 1.5, is passed on
    // unchanged.
    hall.controller.raise(Controller::EVENT_SHOW_TOAST_LAYER, std::string("网络不稳定"), std::nullopt);
    hall.controller.raise(Controller::EVENT_SHOW_TOAST_LAYER, std::string("已断开"), 1.5);
    EXPECT_EQ(hall.journal, (Journal{"toast 网络不稳定 3", "toast 已断开 1.5"}));
}

TEST_F(HostEventsTest, JoiningAPrivateTableEntersItsRoomOnlyWhenTheGameMayRun) {
    hall.objects.rooms[5] = RoomInfo{.id = 5, .gameId = 9};
    // A reference into the map, so setting appUpdateChecked below changes the record that the
    // controller hands out.
    auto& app = hall.controller.apps[9] = GameAppInfo{.gameId = 9, .installed = true};
    const GameBoxInfo box{.boxCode = 123456};
    // The game is installed but its update has not been checked, so the hall asks for the check
    // and does not enter the room.
    hall.session.raise(Host::EVENT_USER_JOIN_BOX, box, 5, 9);
    EXPECT_EQ(hall.journal, (Journal{"checkUpdateGame 9"}));

    app.appUpdateChecked = true;
    hall.session.raise(Host::EVENT_USER_JOIN_BOX, box, 5, 9);
    EXPECT_EQ(hall.journal.back(), "EnterRoom 5");

    // Room 6 is unknown, so no new entry is noted and the last line is still the one for room 5.
    hall.session.raise(Host::EVENT_USER_JOIN_BOX, box, 6, 9);
    EXPECT_EQ(hall.journal.back(), "EnterRoom 5");
}

} // namespace

} // namespace veruvu::testing
