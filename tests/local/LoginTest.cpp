/*
 * Sends logins, purchases and other requests to the plaza and records the events and toasts that
 * come back in an EventLog, each with its frame. Answers come while frames run, so a test sends,
 * lets the log run some frames and then compares. Most comparisons are with the complete list of
 * names, so an extra event fails a test just as a missing one does. The last test also restarts
 * the app and searches its files.
 */
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using Plaza = PlazaSession::EventType;
using ServiceString::GlobalDef::LoginType;

/// Records which plaza events come, in order, and on which frame.
struct EventLog {
    // Toasts are stored under their text in the same list as the events, which keeps the order
    // between the two.
    std::vector<std::pair<std::string, int>> seen;
    // Counts only the frames run through frames(); time that passes through the driver directly is
    // not seen here.
    int frame = 0;

    // The handlers keep a pointer to this log, so it must not be moved or copied once it listens.
    void listen() {
        const auto note = [this](const std::string& name) {
            // The name is captured by value, because the parameter it comes from is gone when the
            // event arrives.
            return [this, name] { seen.emplace_back(name, frame); };
        };
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_LOGIN_SUCCESS, note("success"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_RECEIVE_GAME_TREE_BEFORE, note("tree-before"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_RECEIVE_GAME_TREE, note("tree"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_PLAZA_SYS_MSGS, note("system messages"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_UNREAD_LETTER_COUNT, note("letters"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_QUERY_QUEST_REWARD_COUNT, note("quests"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_USER_MATCH_ROOM_SIGNED, note("signed matches"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_PLAZA_INIT_FINISHED, note("init finished"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_USER_UPDATE, note("user update"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_ITEM_UPDATE, note("item update"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_BUY_MALL, note("bought"));
        thePlazaController->RegisterScriptHandler(
            PlazaController::EventType::EVENT_SHOW_TOAST_LAYER,
            [this](const std::string& text, const std::optional<double>&) {
                seen.emplace_back(text, frame);
            });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& [name, frame] : seen)
            result.push_back(name);
        return result;
    }
    void frames(Driver& driver, int count) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the frame runs, so 0 marks what came before any frame and 1 what
            // came during the first.
            ++frame;
            driver.wait(Driver::kFrameSeconds);
        }
    }
};

// connectPlaza takes no arguments, so type and serial have to be set before it. The same serial
// leads back to the same guest, which the restart test relies on.
void logInAsGuest(std::string_view serial) {
    thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(serial);
    thePlazaController->connectPlaza();
}

TEST(Login, AnswersOnLaterFramesInTheOrderTheHallReliesOn) {
    Driver driver;
    EventLog log;
    log.listen();
    logInAsGuest(thePlazaController->getSerialId("02:00:00:00:00:01"));
    EXPECT_TRUE(log.seen.empty()) << "nothing answers inside the call";
    log.frames(driver, 20);

    EXPECT_EQ(log.names(),
              (std::vector<std::string>{"success", "tree-before", "tree", "system messages", "letters",
                                        "quests", "signed matches", "init finished"}));
    // Starts with the pair tree-before and tree. Only "quests" may share the frame of the event
    // before it; the signed matches after it must again come later.
    for (std::size_t i = 2; i < log.seen.size(); ++i) {
        if (log.names()[i] != "quests") {
            EXPECT_GT(log.seen[i].second, log.seen[i - 1].second)
                << log.seen[i].first << " has a frame of its own";
        }
    }
    // Asks for at least one whole frame in between: with the success on frame 3, the announcement
    // may come on frame 5 at the earliest.
    EXPECT_GT(log.seen[1].second, log.seen[0].second + 1) << "the hall enters before the tree is announced";
    // Measured in frames times the length of a frame, so the speed of the machine running the test
    // does not matter.
    EXPECT_LT((log.seen.back().second - log.seen.front().second) * Driver::kFrameSeconds, 0.4);
    EXPECT_TRUE(thePlazaController->isPlazaInitFinished());
    EXPECT_NE(theMyself->GetId(), 0);
    EXPECT_FALSE(theMyself->GetSessionKey().empty());
    EXPECT_EQ(theMyself->GetUserType(), ServiceString::UserDefine::UT_GUEST);
    ASSERT_NE(theObjectMgr->GetGameTreeRoot(), nullptr);
    EXPECT_NE(theObjectMgr->GetGame(299), nullptr);
    driver.checkLog();
}

TEST(Login, AWrongPasswordToastsAndLogsNobodyIn) {
    Driver driver;
    EventLog log;
    log.listen();
    thePlazaController->setLoginType(LoginType::LOGIN_T_USER_NAME);
    thePlazaController->setUserName("nobody");
    thePlazaController->setUserPwd(thePlazaController->getUserPassword("wrong"));
    thePlazaController->connectPlaza();
    log.frames(driver, 10);
    // The toast is the only entry, which also shows that no success event came.
    EXPECT_EQ(log.names(), std::vector<std::string>{"账号或密码错误"});
    EXPECT_EQ(theMyself->GetId(), 0);
    driver.checkLog();
}

TEST(Login, APurchasePushesTheUserAndItemBeforeItsAnswer) {
    Driver driver;
    EventLog log;
    logInAsGuest("buyer");
    log.frames(driver, 20);
    // Listens only after the login has run its frames, so the login's own events stay out of the
    // log.
    log.listen();
    const auto wealth = theMyself->GetWealth();
    const auto* horn = theObjectMgr->FindItemPrototype(HallConstants::ITEM_BIG_HORN);
    ASSERT_NE(horn, nullptr);
    const auto horns = theMyself->GetItemByID(horn->itemId)->count;
    log.seen.clear();
    thePlazaSession->SendBuyMallItem(horn->mallid, 1, PlazaSession::PAY_WITH_WEALTH);
    log.frames(driver, 5);
    // The pushes come first so that a handler of "bought" already finds the new wealth and item
    // count.
    EXPECT_EQ(log.names(), (std::vector<std::string>{"user update", "item update", "bought"}));
    EXPECT_EQ(theMyself->GetWealth(), wealth - horn->price);
    EXPECT_EQ(theMyself->GetItemByID(horn->itemId)->count, horns + 1);

    log.seen.clear();
    thePlazaSession->SendBuyMallItem(horn->mallid, 99, PlazaSession::PAY_WITH_WEALTH);
    log.frames(driver, 5);
    // A refusal is answered with the same event, so "bought" alone does not mean that anything was
    // bought. What is absent is the two pushes.
    EXPECT_EQ(log.names(), std::vector<std::string>{"bought"}) << "a refused purchase changes nobody";
    EXPECT_EQ(theMyself->GetWealth(), wealth - horn->price);
    driver.checkLog();
}

TEST(Login, EachPrivateTableGetsACodeOfItsOwnOrAToast) {
    Driver driver;
    EventLog log;
    logInAsGuest("host of tables");
    log.frames(driver, 20);
    log.listen();
    // A set drops duplicates, so it reaches twelve entries only if no two tables share a code.
    std::set<int> codes;
    thePlazaSession->RegisterScriptHandler(
        Plaza::EVENT_UPDATE_GAMEBOXINFO,
        [&](const GameBoxInfo& box, bool) { codes.insert(box.GetBoxCode()); });
    constexpr int kTables = 12;
    // All requests go out before a frame runs, so a code must also differ from those handed out in
    // the same burst.
    for (int i = 0; i < kTables; ++i)
        thePlazaController->tryCreateGameBox(299, 8, 1, "", 0, 0, 4, false);
    // The second argument is the number of rounds. The twelve tables above ask for 8 and are made,
    // while 0 and 13 are refused.
    thePlazaController->tryCreateGameBox(299, 0, 1, "", 0, 0, 4, false);
    thePlazaController->tryCreateGameBox(299, 13, 1, "", 0, 0, 4, false);
    log.frames(driver, 5);
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(kTables));
    for (const int code : codes) {
        // Together the two bounds ask for a code of exactly six digits.
        EXPECT_GE(code, 100000);
        EXPECT_LE(code, 999999);
        EXPECT_NE(theMyself->FindGameBoxInfo(code), nullptr);
    }
    // One toast for each refused table and none for the others.
    EXPECT_EQ(log.names(), std::vector<std::string>(2, "创建房间失败，请检查房间设置"))
        << "only the tables of no rounds and of more rounds than any price is for";
    driver.checkLog();
}

TEST(Login, ARestartKeepsTheBalancesAndTheSavedAccountButNoSecretInTheClear) {
    Driver driver;
    EventLog log;
    logInAsGuest("returning");
    log.frames(driver, 20);
    const auto user = theMyself->GetId();
    const auto sessionKey = theMyself->GetSessionKey();
    thePlazaSession->SendDepositWealth(100);
    thePlazaSession->SendLoginBank("123456", ServiceString::UserDefine::BANK_VERIFY_TYPE_PWD);
    thePlazaSession->SendDepositWealth(100);
    log.frames(driver, 10);
    // Read once the frames have brought the answers to the deposits, as the figure that has to
    // come back after the restart.
    const auto wealth = theMyself->GetWealth();
    // Stores the account with its access token. Without this the new start would find no last
    // login to return to.
    thePlazaController->saveAccount();
    const auto token = theHostConfig->FindAccount(user)->accessToken;
    ASSERT_FALSE(token.empty());

    driver.restartApp();
    EXPECT_EQ(theMyself->GetId(), 0) << "a new start begins logged out";
    ASSERT_TRUE(theHostConfig->GetLastLoginAccount());
    // The restart begins logged out, so the serial has to be set again before logging in. The log
    // does not listen in this test and only runs the frames.
    thePlazaController->setGuestSerialId("returning");
    thePlazaController->loginPlaza();
    log.frames(driver, 20);
    EXPECT_EQ(theMyself->GetId(), user);
    EXPECT_EQ(theMyself->GetWealth(), wealth);

    // The app is stopped first, so that the search covers what it leaves on disk once it has
    // closed its files.
    driver.stopApp();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(driver.settings().dataFolder)) {
        if (!entry.is_regular_file())
            continue;
        const auto content = readFile(entry.path()).value_or("");
        // The secrets are searched for as plain bytes in each regular file below the data folder,
        // the database included.
        for (const auto& secret : std::vector<std::string>{token, sessionKey, "returning"})
            EXPECT_EQ(content.find(secret), std::string::npos) << entry.path() << " shows " << secret;
        // The sealed files and the key that opens them must be readable and writable by their
        // owner alone, mode 0600.
        if (entry.path().extension() == ".sealed" || entry.path().filename() == "install.key") {
            EXPECT_EQ(std::filesystem::status(entry.path()).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    }
}

} // namespace

} // namespace veruvu::testing
