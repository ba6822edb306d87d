/*
 * Pins down the text helpers by tables of input and expected output, and the screenshot helper by
 * running a real scene through the test driver. The text tests need no engine. The screenshot test
 * steps the driver's clock, because the result comes back through a callback some time after the
 * call.
 */
#include "vaz/tools/Utility.h"

#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {

namespace {

TEST(UtilityTest, ShortNamesCountWideCharactersTwice) {
    struct Case {
        std::string name;
        int maxWidth;
        std::string shown;
    };
    // A width over the limit is cut between characters: "abcdefghijk" is 11 wide against 10 and
    // keeps 7 letters, while six wide characters take 12 and keep four, which is 8, before the two
    // dots.
    const Case cases[] = {
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghijk", 10, "abcdefg.."},
        {"青山绿水长流", 10, "青山绿水.."},
        {"abcdef青", 10, "abcdef青"},
        {"abcdefg青山", 10, "abcdefg.."},
        {"abcdefgh青山", 12, "abcdefgh青山"},
        {"abcdefgh青山a", 12, "abcdefgh青.."},
        // Full-width letters and signs are wide too, and stay whole.
        {"ＡＢＣ！ＤＥ", 10, "ＡＢＣ！.."},
        {"", 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utility::GetShortName(c.name, c.maxWidth), c.shown) << c.name;
    EXPECT_EQ(Utility::GetShortName(std::nullopt), std::nullopt);
    EXPECT_EQ(Utility::GetShortName("abcdefghijk", 10, 3), "abc..");
}

// The literals are split because a hex escape takes in every hex digit after it, so "\x80def"
// would be read as one number.
TEST(UtilityTest, BrokenBytesStartNoCharacterButAreKept) {
    // A stray continuation byte counts nothing; a character cut off by the end keeps what is there.
    EXPECT_EQ(Utility::GetShortName("abc\x80"
                                    "def"),
              "abc\x80"
              "def");
    // The cut-off character still counts as two: 9 + 2 passes 10 and is shortened, while 8 + 2
    // just fits.
    EXPECT_EQ(Utility::GetShortName("abcdefghi\xe9\x9d"), "abcdefg..");
    EXPECT_EQ(Utility::GetShortName("abcdefgh\xe9\x9d"), "abcdefgh\xe9\x9d");
}

TEST(UtilityTest, LargeAmountsAreShortenedWithWanAndYi) {
    // The unit is chosen before rounding, so 99999999 stays in 万 and shows 10000.0, not 1.0亿.
    // Negative amounts are written out whole, whatever their size.
    const std::pair<std::int64_t, std::string> cases[] = {
        {9999, "9999"},
        {10000, "1.0万"},
        {123456, "12.3万"},
        {99999999, "10000.0万"},
        {100000000, "1.0亿"},
        {250000000, "2.5亿"},
        {-5, "-5"},
        {-250000000, "-250000000"},
        {0, "0"},
    };
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(Utility::getShortNum(amount), shown) << amount;
}

TEST(UtilityTest, AScreenshotIsSavedThenCalledBackAfterTheFlash) {
    testing::Driver driver;
    auto& layer = addToScene<Layer>(Color{20, 120, 90});
    layer.add<Label>("结算", TextStyle{.fontSize = 40}).setPosition({300, 300});
    driver.settle();

    std::optional<std::string> saved;
    Utility::screenshot(layer, "vaz_game_result.jpg", [&](const std::string& name) { saved = name; });
    driver.wait(0.5);
    // The name must still be missing after 0.5 s and be there by 0.7 s.
    EXPECT_FALSE(saved);
    driver.wait(0.2);
    EXPECT_EQ(saved, "vaz_game_result.jpg");
    const auto file = theResources->writableFolder() / "vaz_game_result.jpg";
    const auto picture = Image::decode(readFile(file).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(picture->naturalSize().width, std::round(theDirector->screenSize().width / 2));

    // The expected error is announced before the call that logs it. A name that climbs out of the
    // writable folder must leave no file in the parent.
    driver.log().expectError("plain file name");
    Utility::screenshot(layer, "../escape.jpg", {});
    EXPECT_FALSE(std::filesystem::exists(theResources->writableFolder().parent_path() / "escape.jpg"));
}

} // namespace

} // namespace veruvu::vaz
