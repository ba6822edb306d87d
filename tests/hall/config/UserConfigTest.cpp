/*
 * Drives the per-account settings, the app-wide settings and the pending pay order through the
 * manager, and looks at the files that result. A test logs in an account, loads its values,
 * changes a field of `user()` and then names the field by its selector in a write call, so the
 * field has to be set before the write. The per-account files lie in that account's folder, which
 * lets the tests compare two accounts. Edition and bank password come from the fake host instead.
 */
#include "ConfigFixture.h"

namespace veruvu::testing {

namespace {

// A file that can't be read counts as empty text, so a check that a key is absent also holds when
// no file was written.
std::string fileText(const Path& file) {
    return readFile(file).value_or("");
}

} // namespace

using UserConfigTest = ConfigTest;

TEST_F(UserConfigTest, WritesEachSelectorToItsOwnKeyAndReadsItBack) {
    logInAs("anna");
    auto& first = config();
    first.loadUserConfigValue();
    first.user().lotteryTime = "20270301";
    // The selector says which field to store; the value comes from `user()`, not from an argument.
    first.writeStringUserConfig(CONFIG_STRING_LOTTERY_TIME);
    first.user().lastHallScene = GAME_BOX_HALL_SCENE;
    first.writeIntUserConfig(CONFIG_UINT32_LAST_HALL_SCENE);
    first.markToday(CONFIG_STRING_LAST_POPUP_FINISH_DATE);

    const auto written = fileText(userFolder("anna") / "config.ini");
    // The keys are matched as written in the file, since LotteryTimeDate can't be told from the
    // selector's name; the scene below is stored as its number, 1.
    EXPECT_TRUE(contains(written, "LotteryTimeDate=20270301")) << written;
    EXPECT_TRUE(contains(written, "LastHallScene=1")) << written;

    auto& next = config();
    next.loadUserConfigValue();
    EXPECT_EQ(next.user().lotteryTime, "20270301");
    EXPECT_EQ(next.user().lastHallScene, GAME_BOX_HALL_SCENE);
    EXPECT_TRUE(next.isToday(CONFIG_STRING_LAST_POPUP_FINISH_DATE));
    EXPECT_FALSE(next.isToday(CONFIG_STRING_LAST_TASK_DATE));
    // The mark holds for the day it was set, so moving the clock on by one day must end it without
    // another write.
    clock.advance(kSecondsPerDay);
    EXPECT_FALSE(next.isToday(CONFIG_STRING_LAST_POPUP_FINISH_DATE));
}

TEST_F(UserConfigTest, SelectorsWithoutAKeyStoreNothingButStillSave) {
    logInAs("anna");
    auto& mgr = config();
    mgr.loadUserConfigValue();
    mgr.user().unreadLetterCount = 4;
    mgr.writeIntUserConfig(CONFIG_UINT32_UNREADLETTER_COUNT);
    mgr.writeStringUserConfig(CONFIG_STRING_SPM);
    EXPECT_TRUE(std::filesystem::exists(userFolder("anna") / "config.ini"));
    // The bare digit is searched for, so nothing else in the saved file may contain a 4 either.
    EXPECT_FALSE(contains(fileText(userFolder("anna") / "config.ini"), "4"));
}

TEST_F(UserConfigTest, AnotherAccountReadsOnlyItsOwnValues) {
    logInAs("anna");
    auto& mgr = config();
    mgr.loadUserConfigValue();
    mgr.user().lotteryCount = 3;
    mgr.writeIntUserConfig(CONFIG_UINT32_LOTTERY_COUNT);
    mgr.markToday(CONFIG_STRING_LAST_LOGIN_DATE);

    logInAs("bert");
    // The manager is the one anna used, so this load has to put fields without a stored value back
    // to 0 and "". Otherwise her count of 3 would show up under bert.
    mgr.loadUserConfigValue();
    EXPECT_EQ(mgr.user().lotteryCount, 0);
    EXPECT_EQ(mgr.user().lastLoginDate, "");
    mgr.user().guestLoginCount = 2;
    mgr.writeIntUserConfig(CONFIG_UINT32_GUEST_LOGIN_COUNT);
    EXPECT_FALSE(contains(fileText(userFolder("bert") / "config.ini"), "LotteryTodayCount"));
    EXPECT_FALSE(contains(fileText(userFolder("anna") / "config.ini"), "GuestLoginCount"));
}

TEST_F(UserConfigTest, WithoutAUserNothingIsWrittenAnywhere) {
    auto& mgr = config();
    mgr.loadUserConfigValue();
    mgr.markToday(CONFIG_STRING_LAST_TASK_DATE);
    mgr.writePayOrderInfo({{"orderId", "1"}});
    EXPECT_TRUE(mgr.loadPayOrderInfoJson().empty());
    // The path is relative, which catches a file written to the working directory when there is no
    // user folder to put it in.
    EXPECT_FALSE(std::filesystem::exists("config.ini"));
}

TEST_F(UserConfigTest, AppValuesStayFromTheFirstLoginExceptEmptyTexts) {
    auto& mgr = config();
    EXPECT_EQ(mgr.plazaSysMsgDiffTime(), 20);
    writeResource("config/config.ini",
                  "[Public]\nPlazaSysMsgDiffTime=30\nWechatPublicNum=\nQQGroupNum=1234\n");
    mgr.loadConfig();
    EXPECT_EQ(mgr.plazaSysMsgDiffTime(), 30);
    // Neither key is in the file just loaded, so the built-in 10 and 3 remain.
    EXPECT_EQ(mgr.hallAdRepeatTime(), 10);
    EXPECT_EQ(mgr.loginDaytoStoreRating(), 3);

    writeResource(
        "config/config.ini",
        "[Public]\nPlazaSysMsgDiffTime=5\nWechatPublicNum=维如乐园\nQQGroupNum=9999\nHallAdRepeatTime=4\n");
    mgr.loadConfig();
    // The interval was taken as 30 by the first load, so 5 is ignored. The public number was empty
    // then and is filled now, while the group number keeps 1234. The repeat time stays at its
    // default of 10 although this file is the first to give one.
    EXPECT_EQ(mgr.plazaSysMsgDiffTime(), 30);
    EXPECT_EQ(mgr.wechatPublicNum(), "维如乐园");
    EXPECT_EQ(mgr.QQGroupNum(), "1234");
    EXPECT_EQ(mgr.hallAdRepeatTime(), 10);
}

TEST_F(UserConfigTest, ThePendingOrderRoundTripsAndSettlesToAnEmptyOne) {
    logInAs("anna");
    auto& mgr = config();
    EXPECT_TRUE(mgr.loadPayOrderInfoJson().empty());
    // The note has an equals sign and a line break, either of which could cut the value short if
    // it went into the ini line unescaped.
    const PayOrderInfo order{{"orderId", "V20270301-0001"}, {"price", "6"}, {"note", "a=b\nc"}};
    mgr.writePayOrderInfo(order);
    EXPECT_EQ(config().loadPayOrderInfoJson(), order);

    mgr.writePayOrderInfo({});
    // Settling overwrites the order with an empty object instead of removing the key.
    EXPECT_TRUE(contains(fileText(userFolder("anna") / "orderJson.ini"), "OrderInfo={}"));
    EXPECT_TRUE(mgr.loadPayOrderInfoJson().empty());

    // JSON that breaks off in the middle has to read as no order, not raise an error in the
    // caller.
    ASSERT_TRUE(saveFile(userFolder("anna") / "orderJson.ini", "[Hall]\nOrderInfo={\"orderId\":\n"));
    EXPECT_TRUE(mgr.loadPayOrderInfoJson().empty());
}

TEST_F(UserConfigTest, EditionTestsFollowTheHostsEdition) {
    const std::tuple<HallConstants::AppEdition, bool, bool> cases[] = {
        {HallConstants::APP_CLIENT_NORMAL, false, false},
        {HallConstants::APP_CLIENT_VOR, true, false},
        {HallConstants::APP_CLIENT_DORSEL, false, true},
    };
    for (const auto& [edition, vor, dorsel] : cases) {
        host.edition = edition;
        EXPECT_EQ(config().isVORClient(), vor) << edition;
        EXPECT_EQ(config().isDorselClient(), dorsel) << edition;
    }
}

TEST_F(UserConfigTest, TheDefaultBankPasswordIsASettingOfSixDigits) {
    host.settings[std::string(HallConstants::DEFAULT_BANK_PASSWORD)] = "402719";
    EXPECT_EQ(config().defaultBankPassword(), "402719");
    for (const auto* wrong : {"", "12345", "12345a", "1234567"}) {
        host.settings[std::string(HallConstants::DEFAULT_BANK_PASSWORD)] = wrong;
        // Announced before the call that logs it. The four values cover empty, too short, a letter
        // among the digits and too long.
        log.expectError("six digits");
        EXPECT_EQ(config().defaultBankPassword(), std::nullopt) << wrong;
    }
}

} // namespace veruvu::testing
