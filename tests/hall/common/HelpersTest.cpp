/*
 * Checks the hall's helpers for text, rewards, files and layout. The first tests call plain
 * functions, with edge values such as zero, empty text and amounts next to a unit's limit. The
 * later ones share a fixture with a `Driver`, since they need resources, a data folder, a log or a
 * stage. Reward lists, grids and the waiting indicator keep their state between calls, so later
 * checks in those tests rest on the earlier calls.
 */
#include "engine/widget/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/RewardEntry.h"
#include "hall/common/TextHelpers.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

// The unit and the number of decimals follow the amount before rounding. 999999 is 99.9999 ten
// thousands and gets two decimals, hence 100.00; 9999999 is 999.9999 and gets one, hence 1000.0;
// 99999999 becomes 10000.0 without moving up to the next unit.
TEST(WealthConvertion, ShortensLargeAmounts) {
    struct Case {
        std::int64_t amount;
        WealthText expected;
    };
    const Case cases[] = {
        {0, {"0", WealthUnit::None}},
        {9999, {"9999", WealthUnit::None}},
        {10000, {"1.00", WealthUnit::TenThousands}},
        {125800, {"12.58", WealthUnit::TenThousands}},
        {999999, {"100.00", WealthUnit::TenThousands}},
        {9999999, {"1000.0", WealthUnit::TenThousands}},
        {99999999, {"10000.0", WealthUnit::TenThousands}},
        {100000000, {"1.00", WealthUnit::HundredMillions}},
        {123456789012, {"1234.6", WealthUnit::HundredMillions}},
    };
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(wealthConvertion(amount), expected) << amount;
}

TEST(ResolveNumber, GivesDigitsLeastSignificantFirst) {
    EXPECT_EQ(resolveNumber(6480), (std::vector<int>{0, 8, 4, 6}));
    EXPECT_EQ(resolveNumber(0), (std::vector<int>{0}));
}

// A Chinese character counts 2 and a letter 1. `maxWidth` decides whether to shorten and `cut` how
// much to keep, so 14 letters stay whole despite a cut of 12, while 15 become 12 and two dots.
// Without a cut the dots fit inside the limit: five characters of 2 and the dots make 12.
TEST(GetShortName, CutsByDisplayWidth) {
    struct Case {
        std::string text;
        int maxWidth;
        std::optional<int> cut;
        std::string expected;
    };
    const Case cases[] = {
        {"清风明月山水", 12, {}, "清风明月山水"},
        {
            "清风明月山水间",
            12,
            {},
            "清风明月山..",
        },
        {"abcdefghijklmno", 14, 12, "abcdefghijkl.."},
        {"abcdefghijklmn", 14, 12, "abcdefghijklmn"},
        // Full-width punctuation counts 2 and is kept when it falls within the cut.
        {"ab，cdefghijklmn", 14, 12, "ab，cdefghij.."},
        {"", 12, {}, ""},
    };
    for (const auto& [text, maxWidth, cut, expected] : cases)
        EXPECT_EQ(getShortName(text, maxWidth, cut), expected) << text;
}

// A repeated key keeps its last value, so boxid is 13, and a pair with an empty key or value
// leaves no entry. The percent code in name stays as it came.
TEST(ParseKeyValueString, DecodesOnlyTheUrl) {
    const auto values =
        parseKeyValueString("boxid=12&url=http%3A%2F%2Fa.b%2Fp%3Fq%3D1&name=a%20b&empty=&=x&boxid=13&k=v=w");
    // A run of key=value ends at the next "=" as well as at "&".
    const std::map<std::string, std::string, std::less<>> expected{
        {"boxid", "13"}, {"url", "http://a.b/p?q=1"}, {"name", "a%20b"}, {"k", "v"}};
    EXPECT_EQ(values, expected);
}

TEST(UrlCoding, RoundTripsSpacesAndAmpersands) {
    EXPECT_EQ(encodeUrl("a b&c"), "a+b%26c");
    EXPECT_EQ(decodeUrl("a+b%26c"), "a b&c");
}

// The third argument keeps empty pieces, which come from two separators in a row or one at the
// end; the fourth puts the separators themselves among the pieces.
TEST(StringSplit, KeepsEmptyPiecesAndSeparatorsOnRequest) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(StringSplit("a  b ", " "), (Pieces{"a", "b"}));
    EXPECT_EQ(StringSplit("a  b ", " ", true), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(StringSplit("a\nb", "\n", false, true), (Pieces{"a", "\n", "b"}));
    EXPECT_EQ(StringSplit("", "\n"), Pieces{});
}

TEST(MailRewardConfig, AddsUpByKindAndItemsBySameItem) {
    RewardList list;
    mailRewardConfig(list, 100, "w.png", "金蛋", false, RewardType::Wealth, 0);
    mailRewardConfig(list, 5, "i.png", "喇叭", false, RewardType::Item, 7);
    mailRewardConfig(list, 50, "w.png", "金蛋", false, RewardType::Wealth, 0);
    mailRewardConfig(list, 2, "i.png", "喇叭", false, RewardType::Item, 7);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].wealth, 150);
    EXPECT_EQ(list[1].id, 7);
    // For items `wealth` holds the number of pieces, here 5 + 2, and has nothing to do with the id
    // 7.
    EXPECT_EQ(list[1].wealth, 7);

    // Another item does not join the first item line, and neither does a later one of that first item.
    mailRewardConfig(list, 1, "j.png", "改名卡", false, RewardType::Item, 27);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].wealth, 1);
}

/// Helpers that need the app's resources and stage.
class HelpersOnStage : public ::testing::Test {
protected:
    Driver driver;
};

TEST_F(HelpersOnStage, RewardIconsFallBackToThePackageDefault) {
    EXPECT_EQ(getRewardIconPathAndName(RewardType::Diamond, 0).icon, "images/Task3/diamond.png");
    const auto unknownItem = getRewardIconPathAndName(RewardType::Item, 999);
    EXPECT_EQ(unknownItem.icon, "images/Package3/default.png");
    EXPECT_EQ(unknownItem.caption, "奖励");
    EXPECT_EQ(getRewardIconPathAndName(RewardType::AwardTicket, 0, "奖券").caption, "奖券");
}

TEST_F(HelpersOnStage, UnreadableJsonFilesGiveAnEmptyObject) {
    const Path folder = driver.settings().dataFolder / "files" / "config";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(saveFile(folder / "good.json", R"({"a": [1, 2]})"));
    ASSERT_TRUE(saveFile(folder / "broken.json", R"({"a": [1, 2)"));
    EXPECT_EQ(readJsonToTable("config/good.json")["a"].size(), 2u);

    driver.log().expectError("is no valid JSON");
    EXPECT_EQ(readJsonToTable("config/broken.json"), Json::object());
    EXPECT_EQ(readJsonToTable("config/missing.json"), Json::object());
    EXPECT_TRUE(driver.log().contains("config/missing.jsonopen field"));
    driver.checkLog();
}

TEST_F(HelpersOnStage, GridLaysOutRowsFromTheTopAndColumnsFromTheBottom) {
    auto view = make<ScrollView>();
    view->setSize({400, 300});
    auto model = make<Node>();
    model->setSize({100, 110});
    alignItemsWithAverage(*view, *model, GridDirection::Horizontally, 4);
    EXPECT_EQ(view->innerSize(), (Size{400, 300 * 1.05}));

    for (int item = 0; item < 5; ++item)
        view->add<Node>().setSize({100, 110});
    alignItemsWithAverage(*view, *model, GridDirection::Horizontally, 4, 10);
    const double inner = 300 * 1.05;
    // The top row lies at 315 + 5 - 120 = 200, where 120 is a cell of 110 and the gap of 10. Item
    // 4 opens the second row, 120 lower at 80. Two rows need 240, less than 315, so the inner
    // height stays.
    EXPECT_EQ(view->children()[0]->position(), (Vec2{0, inner + 5 - 120}));
    EXPECT_EQ(view->children()[4]->position(), (Vec2{0, inner + 5 - 240}));

    alignItemsWithAverage(*view, *model, GridDirection::Vertically, 2, 20);
    EXPECT_EQ(view->innerSize(), (Size{400, 300}));
    // Two rows share 300, so each has 150, and a cell of 110 leaves 40, of which 0.7 lies below
    // it: y is 28 in the lower row and 178 in the upper. Item 2 starts the next column, 100 + 20
    // along.
    EXPECT_EQ(view->children()[1]->position(), (Vec2{0, 0.7 * 40 + 150}));
    EXPECT_EQ(view->children()[2]->position(), (Vec2{120, 0.7 * 40}));
}

TEST_F(HelpersOnStage, ARowWiderThanTheViewIsShrunkSoThatItsCellsDoNotOverlap) {
    auto view = make<ScrollView>();
    view->setSize({250, 300});
    auto model = make<Node>();
    model->setSize({100, 110});
    // Three cells of 100 need 300 in a view of 250, and the fourth starts a second row.
    for (int item = 0; item < 4; ++item)
        view->add<Node>().setSize({100, 110});
    // Laid out twice, as a refreshed list is: the cells shrink once.
    for (int pass = 0; pass < 2; ++pass)
        alignItemsWithAverage(*view, *model, GridDirection::Horizontally, 3);
    const auto& cells = view->children();
    const double drawn = 100 * cells[0]->scale().x;
    EXPECT_LT(drawn, 100);
    EXPECT_DOUBLE_EQ(cells[1]->scale().x, cells[0]->scale().x);
    EXPECT_GT(cells[1]->position().x, cells[0]->position().x + drawn) << "a gap between neighbours";
    EXPECT_LE(cells[2]->position().x + drawn, 250) << "the row fits the view";
    // Cells are measured from their lower left corners, so this compares the top of the second row
    // with the bottom of the first; 1e-9 absorbs rounding.
    EXPECT_LT(cells[3]->position().y + 110 * cells[3]->scale().y, cells[0]->position().y + 1e-9)
        << "the next row lies below the first";
}

// One indicator serves all panels: while it stands in `first`, a show for `second` adds nothing.
TEST_F(HelpersOnStage, AWaitingIndicatorCountsOnlyWhileItHasAParent) {
    auto& first = addToScene<Layer>();
    auto& second = addToScene<Layer>();
    theGameClientLibUtil->showWaitingLayer(first, true);
    theGameClientLibUtil->showWaitingLayer(second, true);
    EXPECT_EQ(first.children().size(), 1u);
    EXPECT_TRUE(second.children().empty());
    driver.settle();
    EXPECT_TRUE(driver.isShown("waiting_ring"));

    // The panel goes with its indicator; the next show is not refused.
    first.removeFromParent();
    driver.wait(Driver::kFrameSeconds);
    EXPECT_FALSE(theGameClientLibUtil->isWaitingLayerShown());
    theGameClientLibUtil->showWaitingLayer(second, true);
    EXPECT_EQ(second.children().size(), 1u);
    theGameClientLibUtil->showWaitingLayer(first, false);
    EXPECT_TRUE(second.children().empty());
}

} // namespace

} // namespace veruvu::testing
