/*
 * Checks the helpers that weigh, label, break and mark up a horn text. Each rule is tested at its
 * boundary, mostly with inputs that repeat one character of known UTF-8 length, so the expected
 * weight or byte position can be worked out by hand.
 */
#include "hall/ui/message/HornText.h"

#include "base/Text.h"
#include "engine/widget/RichText.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(HornText, AChineseCharacterWeighsTwoLettersAndTheLimitIs91) {
    struct Case {
        std::string text;
        bool tooLong;
    };
    // The weights fit (1 + UTF-8 bytes) / 2 for each character: 1 for a, 1.5 for é, 2 for 黑 and
    // 2.5 for 😀. A weight of exactly 91 still passes.
    const Case cases[] = {
        {repeated("黑", 45) + "a", false}, // 91
        {repeated("黑", 46), true},        // 92
        {repeated("黑", 45) + "ab", true}, // 92
        {repeated("a", 90), false},        // 90
        {repeated("é", 60) + "a", false},  // 1.5 each: 90 + 1
        {repeated("😀", 37), true},         // 2.5 each: 92.5
    };
    for (const auto& each : cases)
        EXPECT_EQ(isHornTextTooLong(each.text), each.tooLong) << each.text;
}

TEST(HornText, TheCountLabelStopsAt99AndShowsNoneAsZero) {
    EXPECT_EQ(hornCountLabel(std::nullopt), ".0/");
    EXPECT_EQ(hornCountLabel(0), ".0/");
    EXPECT_EQ(hornCountLabel(3), ".3/");
    EXPECT_EQ(hornCountLabel(99), ".99/");
    EXPECT_EQ(hornCountLabel(150), ".99/");
}

TEST(HornText, ALineOfMoreThan70CharactersBreaksAtItsMiddleByteWithoutCuttingOne) {
    EXPECT_EQ(breakLongHornLine(repeated("a", 70)), repeated("a", 70));
    // 71 / 2 gives 35, and the 35th byte starts the second line, so 34 letters stay in front of
    // the break.
    EXPECT_EQ(breakLongHornLine(repeated("a", 71)), repeated("a", 34) + "\n" + repeated("a", 37));

    // 71 Chinese characters have 213 bytes; byte 106 lies in the 36th character, which starts the second
    // line.
    const auto broken = breakLongHornLine(repeated("五", 71));
    EXPECT_EQ(broken, repeated("五", 35) + "\n" + repeated("五", 36));
    for (const auto& line : split(broken, "\n"))
        EXPECT_EQ(characters(line).size() * 3, line.size()) << "no character is cut";
}

TEST(HornText, AnotherPlayersLineIsShownAsPlainTextInTheTicker) {
    const std::string line = "坏人：<font color='#ff0000' size='90'>大字</font><a href='http://x'>点我</a>";
    const auto spans = parseMarkup(tickerMarkup(line, 21));
    std::string shown;
    // The joined spans must give back the line with its tags in it, which shows that the tags were
    // neither obeyed nor dropped.
    for (const auto& span : spans) {
        shown += span.text;
        EXPECT_TRUE(span.link.empty()) << "no link comes from a player's text";
        EXPECT_EQ(span.fontSize, 21) << "nor another size";
    }
    EXPECT_EQ(shown, line);
}

} // namespace

} // namespace veruvu::testing
