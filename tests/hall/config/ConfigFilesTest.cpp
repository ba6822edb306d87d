/*
 * Checks how the hall's configuration object turns JSON files into sorted and filtered lists. Each
 * test writes small files into its own resource folder, sets the channel, clock or game name on
 * the fixture, and then asks for a new configuration object. That order matters, because an object
 * keeps what it has read and does not notice later changes to the file. Expected errors are
 * announced to the log, since the fixture fails a test that leaves others behind.
 */
#include "ConfigFixture.h"

namespace veruvu::testing {

namespace {

// Copies one member out of each entry, keeping the list's order, so one comparison covers both
// which entries are left and how they are sorted.
template <class T, class Field>
std::vector<Field> fieldsOf(const std::vector<T>& list, Field T::*field) {
    std::vector<Field> values;
    values.reserve(list.size());
    for (const auto& entry : list)
        values.push_back(entry.*field);
    return values;
}

} // namespace

using ConfigFilesTest = ConfigTest;

TEST_F(ConfigFilesTest, SortsListsByTheirOrderNumbers) {
    // The files list their entries out of order, and one number is written as text: "2" must still
    // sort between 1 and 3.
    writeResource("config/popup.json", R"({"popups": [{"event": "task", "sortId": 3},
        {"event": "signIn", "sortId": 1}, {"event": "lottery", "sortId": "2"}]})");
    writeResource("plugin/pluginlist.json", R"({"top": [{"pluginName": "Setting", "pluginPositionId": 2},
        {"pluginName": "Message", "pluginPositionId": 1}], "bottom": [{"pluginName": "Shop"}]})");
    auto& mgr = config();
    EXPECT_EQ(fieldsOf(mgr.getPopupJson(), &PopupEntry::event),
              (std::vector<std::string>{"signIn", "lottery", "task"}));
    // Top buttons come first, sorted by position, and the bottom ones follow: Message at 1,
    // Setting at 2, then Shop.
    EXPECT_EQ(mgr.getAllBtnNameJson(), (std::vector<std::string>{"Message", "Setting", "Shop"}));
    EXPECT_TRUE(mgr.isPluginBtnDeploy("Shop"));
    EXPECT_FALSE(mgr.isPluginBtnDeploy("CollectionLottery"));
    // The file names a single bottom button, so this number is not the length of that list.
    EXPECT_EQ(mgr.getBottomBtnsCount(), 8);
}

TEST_F(ConfigFilesTest, PacksAndPagesTreatAMissingChannelRuleApart) {
    // The same seven entries serve both files. Entry 1 has no channel rule, and that is where the
    // two differ: packs accept it, activities leave it out. An empty list, as in entry 3, admits
    // no channel in either.
    const auto entries = R"([{"id": 1, "sortId": 1}, {"id": 2, "sortId": 2, "channels": "all"},
        {"id": 3, "sortId": 3, "channels": []}, {"id": 4, "sortId": 4, "channels": ["xiaomi", "huawei"]},
        {"id": 5, "sortId": 5, "channels": ["oppo"]}, {"id": 6, "sortId": 6, "channels": "huawei"},
        {"id": 7, "sortId": 7, "channels": [""]}])";
    // A rule matches when its text occurs within the channel name, so "huawei" in entry 4 covers
    // "huawei_store" while "oppo" in entry 5 does not.
    channel = "huawei_store";
    writeResource("recharge/recharge.json", fmt::format(R"({{"recharges": {}}})", entries));
    // The quotes are part of the search text, so only the whole key "id" is renamed and "sortId"
    // stays as it is.
    writeResource("activities/uibehave_3/activities.json",
                  replaceAll(fmt::format(R"({{"activities": {}}})", entries), "\"id\"", "\"activityId\""));
    auto& mgr = config();
    // A lone text other than "all" is no list, and an empty text occurs in every channel.
    EXPECT_EQ(fieldsOf(mgr.getRechargeJson(), &RechargePack::id), (std::vector<int>{1, 2, 4, 7}));
    EXPECT_EQ(fieldsOf(mgr.getActivityJson(), &ActivityEntry::activityId), (std::vector<int>{2, 4, 7}));
}

TEST_F(ConfigFilesTest, TheReleaseChannelAndAnEmptyExFileUseThePlainPacks) {
    writeResource("recharge/recharge.json",
                  R"({"recharges": [{"id": 1}], "firstrecharge": [{"id": 11, "wealth": 60000}]})");
    writeResource("recharge/rechargeEx.json", R"({"recharges": [{"id": 2}], "firstrecharge": [{"id": 12}]})");
    writeResource("recharge/vb.json", R"({"recharges": [{"id": 3}], "firstrecharge": [{"id": 13}]})");
    // Its pack list is empty, so the plain file is used as a whole: the first recharge is 13 from
    // there, even though this file offers 14.
    writeResource("recharge/vbEx.json", R"({"recharges": [], "firstrecharge": [{"id": 14}]})");
    // Columns are the channel, the coin pack and its first recharge, then the other pack and its
    // first recharge. Only the coin columns change with the channel, because the other Ex file has
    // no packs.
    const std::tuple<std::string, int, int, int, int> cases[] = {
        {"release", 1, 11, 3, 13},
        {"huawei", 2, 12, 3, 13},
    };
    for (const auto& [appChannel, coin, coinFirst, vb, vbFirst] : cases) {
        channel = appChannel;
        auto& mgr = config();
        EXPECT_EQ(fieldsOf(mgr.getRechargeJson(), &RechargePack::id), std::vector<int>{coin}) << appChannel;
        EXPECT_EQ(fieldsOf(mgr.coinFirstRecharges(), &RechargePack::id), std::vector<int>{coinFirst});
        EXPECT_EQ(fieldsOf(mgr.getVBJson(), &RechargePack::id), std::vector<int>{vb});
        EXPECT_EQ(fieldsOf(mgr.vbFirstRecharges(), &RechargePack::id), std::vector<int>{vbFirst});
    }
}

TEST_F(ConfigFilesTest, AdsOutsideTheirShowTimeLeaveForTheRun) {
    // The fake clock stands at 2027-03-01 09:00.
    writeResource("hallAds/ads.json", R"({"ads": [
        {"sortId": 1, "channels": "all", "imgName": "always.png"},
        {"sortId": 2, "channels": "all", "imgName": "march.png",
         "showTimeRange": "2027-03-01 00:00:00~2027-03-31 23:59:59"},
        {"sortId": 3, "channels": "all", "imgName": "later.png",
         "showTimeRange": "2027-03-02 00:00:00~2027-03-31 23:59:59"},
        {"sortId": 4, "channels": "all", "imgName": "broken.png", "showTimeRange": "soon"},
        {"sortId": 5, "imgName": "nochannel.png"}]})");
    // At first two ads remain: one has no time range and one is within it. The others go because
    // their range has not begun, cannot be read, or because they name no channel.
    auto& mgr = config();
    EXPECT_EQ(fieldsOf(mgr.getAdsJson(), &AdEntry::imgName),
              (std::vector<std::string>{"always.png", "march.png"}));
    // Two days later the third ad's range has begun, yet it stays away: an ad dropped once does
    // not return to this object.
    clock.advance(2 * kSecondsPerDay);
    EXPECT_EQ(fieldsOf(mgr.getAdsJson(), &AdEntry::imgName),
              (std::vector<std::string>{"always.png", "march.png"}));
    // Now 42 days after the start, the second ad's range is over, so filtering also happens on
    // later calls and not just on the first.
    clock.advance(40 * kSecondsPerDay);
    EXPECT_EQ(fieldsOf(mgr.getAdsJson(), &AdEntry::imgName), std::vector<std::string>{"always.png"});
}

TEST_F(ConfigFilesTest, TheExtraActivityIsTheFirstForTheChannelWhenItIsComplete) {
    // The first entry that fits the channel decides. In the second case that is the "all" entry
    // without a url, so the result is empty although a complete entry follows. In the third, an
    // empty channel fits every channel.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"([{"channel": "oppo", "imgPath": "a.png", "url": "https://a"},
             {"channel": "huawei", "imgPath": "b.png", "url": "https://b"}])",
         "https://b"},
        {R"([{"channel": "all", "imgPath": "a.png"}, {"channel": "huawei", "imgPath": "b.png", "url": "https://b"}])",
         std::nullopt},
        {R"([{"channel": "", "imgPath": "a.png", "url": "https://a"}])", "https://a"},
    };
    for (const auto& [list, url] : cases) {
        writeResource("images/addin/hall/extra_activity/extra_activity.json",
                      fmt::format(R"({{"extraActivity": {}}})", list));
        // The file is rewritten for each case, so each needs a new object; the reference is used
        // before the next one replaces it.
        const auto& entry = config().getExtraActivityJson();
        EXPECT_EQ(entry ? std::optional(entry->url) : std::nullopt, url) << list;
    }
}

TEST_F(ConfigFilesTest, AFileIsReadOnceAndADamagedOneIsALoggedEmptyValue) {
    writeResource("task/taskCfg.json", R"({"taskCfg": [{"CategoryId": 2, "sortId": 2}, {"CategoryId": 1,
        "sortId": 1}], "gift": [{"taskId": 901, "taskImg": "images/Task3/gift.png"}]})");
    // The closing brace is missing here, and the lottery file below holds a list where an object
    // is expected. Both must produce empty values and a logged error instead of stopping the
    // caller.
    writeResource("config/face.json", R"({"face": 12)");
    writeResource("lottery/lottery.json", R"([1, 2])");
    auto& mgr = config();
    EXPECT_EQ(fieldsOf(mgr.getTaskCfg(), &TaskCategoryEntry::CategoryId), (std::vector<int>{1, 2}));
    EXPECT_EQ(mgr.taskGift()->taskId, 901);
    // The list was already read, so emptying the file must leave the two categories in place.
    writeResource("task/taskCfg.json", R"({"taskCfg": []})");
    EXPECT_EQ(mgr.getTaskCfg().size(), 2u);

    log.expectError("config/face.json");
    log.expectError("lottery/lottery.json");
    EXPECT_EQ(mgr.getFaceJson(), 0);
    EXPECT_TRUE(mgr.getLotteryJson().LotteryItems.empty());
    EXPECT_TRUE(mgr.getPrizeJson().empty());
}

TEST_F(ConfigFilesTest, TheShareTextNamesTheOwnGameOrTheProduct) {
    writeResource("config/ShareInfo.json",
                  R"({"title": "来玩$GameName$", "text": "一起玩$GameName$吧，$GameName$！"})");
    // The content is no real image; the test only compares the path.
    writeResource("images/addin/game/logo/icon.png", "png");
    EXPECT_EQ(config().getShareInfo().text, "一起玩黑五吧，黑五！");
    EXPECT_EQ(config().getShareInfo().imagePath, (resources() / "images/addin/game/logo/icon.png").string());
    // Placeholders are replaced in the text, at each place they occur, but the title keeps its
    // own.
    EXPECT_EQ(config().getShareInfo().title, "来玩$GameName$");
    // Without a game name of its own, the text falls back to the product's name.
    gameName.reset();
    EXPECT_EQ(config().getShareInfo().text, "一起玩Veruvu吧，Veruvu！");
}

} // namespace veruvu::testing
