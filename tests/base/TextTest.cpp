/*
 * Checks the text helpers against fixed inputs and results: splitting and joining, filling, strict
 * number parsing, shortening, and URL and form decoding. Table-driven tests attach the failing
 * input to the message. The tests share no state, so each can run alone.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

namespace veruvu {
namespace {

using Pieces = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
    struct Case {
        std::string text, separator;
        Pieces pieces;
    };
    // There is one piece more than separators found: ",a,," holds three commas and gives four
    // pieces, and "" gives one empty piece. Matching goes from the left, so "a:::b" leaves ":b".
    const std::vector<Case> cases{
        {"a,b", ",", {"a", "b"}},         {",a,,", ",", {"", "a", "", ""}}, {"", ",", {""}},
        {"a::b::", "::", {"a", "b", ""}}, {"a:::b", "::", {"a", ":b"}},     {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split(c.text, c.separator), c.pieces);
        EXPECT_EQ(join(c.pieces, c.separator), c.text);
    }
    EXPECT_EQ(splitWords("  one\ttwo \n three  "), (Pieces{"one", "two", "three"}));
    EXPECT_EQ(splitWords(" \t "), Pieces{});
}

TEST(Text, FillReplacesEveryPlaceholderAndLeavesOthers) {
    EXPECT_EQ(fill("$Name$ gave $Name$ $Count$ $Other$", {{"$Name$", "甲"}, {"$Count$", "3"}}),
              "甲 gave 甲 3 $Other$");
}

TEST(Text, ParsesOnlyWholeNumbers) {
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases{
        {"0", 0},
        {"-42", -42},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12abc", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseInteger(text), number) << '"' << text << '"';
    // One past INT32_MAX: it fits the 64-bit parser but must not wrap here.
    EXPECT_EQ(parseInt("2147483648"), std::nullopt);
    EXPECT_EQ(parseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(parseNumber("2.5"), 2.5);
    for (const char* text : {"inf", "nan", "1e999", "", "2.5x"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(Text, ShortensByDisplayWidth) {
    struct Case {
        std::string text;
        int maxWidth, cutWidth;
        std::string shortened;
    };
    // Text is cut only when wider than maxWidth, and then characters are kept until they reach
    // cutWidth. Seven wide characters make 14, over 12; four make 8, short of 9, so a fifth is
    // kept, for 10.
    const std::vector<Case> cases{
        {"一二三四五六", 12, 9, "一二三四五六"},
        {"一二三四五六七", 12, 9, "一二三四五.."},
        {"abcdefghijklmno", 14, 12, "abcdefghijkl.."},
        {"abcdefghijklmn", 14, 12, "abcdefghijklmn"},
        // Full-width punctuation (lead bytes 0xef) and a two-byte character (0xdf) count as 2.
        {"ab，cd，ef，gh", 10, 6, "ab，cd.."},
        {"\xdf\xbf\xdf\xbf\xdf\xbf", 5, 3, "\xdf\xbf\xdf\xbf.."},
        {"", 12, 9, ""},
        // A cut-short sequence counts once and gives up no byte of the character after it.
        {"\xe4"
         "abcd",
         4, 2, "\xe4.."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortenToWidth(c.text, c.maxWidth, c.cutWidth), c.shortened) << c.text;
}

TEST(Text, CharactersSkipBytesThatStartNone) {
    // The stray bytes are dropped, while a lead byte cut off at the end stays as a piece. The
    // literal is in two parts because \x80 would otherwise take in the hex digit b.
    EXPECT_EQ(characters("a中\x80"
                         "b\xff"),
              (std::vector<std::string_view>{"a", "中", "b"}));
    EXPECT_EQ(characters("中\xe4"), (std::vector<std::string_view>{"中", "\xe4"}));
}

TEST(Text, UrlEncodingRoundTripsEveryByte) {
    EXPECT_EQ(encodeUrl("a b&c=d/é.-_*~"), "a+b%26c%3Dd%2F%C3%A9.-_*%7E");
    std::string everyByte;
    // The counter is an int, as one of byte size could not reach 256.
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    EXPECT_EQ(decodeUrl(encodeUrl(everyByte)), everyByte);
    // Lower-case escapes decode; a broken escape stays as written.
    EXPECT_EQ(decodeUrl("%e4%b8%ad+%zz%4"), "中 %zz%4");
    EXPECT_EQ(decodeUrl("100%"), "100%");
}

TEST(Text, ParseFormDecodesKeysAndValues) {
    // Pairs are cut before decoding, so an escaped "=" or "&" stays within its value. Only the
    // first "=" separates, and a later duplicate key wins.
    const auto form = parseForm("name=%E7%8E%8B+%E4%BA%8C&empty=&url=a%3Db%26c&bad&name2=x=y&name=again");
    EXPECT_EQ(form.at("name"), "again");
    EXPECT_EQ(form.at("empty"), "");
    EXPECT_EQ(form.at("url"), "a=b&c");
    EXPECT_EQ(form.at("name2"), "x=y");
    EXPECT_FALSE(form.contains("bad"));
    EXPECT_TRUE(parseForm("").empty());
}

} // namespace
} // namespace veruvu
