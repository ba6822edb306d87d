/*
 * Pins down how forgiving the decoding of JSON into records is, and how strict the parsing of time
 * ranges. Two small records stand in for real ones: a flat one for single fields, and one holding
 * a list and a map for nested values. A bad field or row costs only itself, while a text that is
 * not a whole object gives no record.
 */
#include "base/Json.h"

#include "base/TimeRange.h"

#include <gtest/gtest.h>

namespace veruvu {

// Outside the anonymous namespace, where `to_json` can find them.
struct JsonPrize {
    // The defaults are mostly values that no good case uses, so a field left alone can be told
    // from one decoded as zero or empty.
    int id = -1;
    std::string name = "none";
    std::int64_t amount = -1;
    double rate = -1;
    bool shown = false;
    std::optional<int> limit;
    VERUVU_FIELDS(id, name, amount, rate, shown, limit)
};

struct JsonShelf {
    std::string title;
    std::vector<JsonPrize> prizes;
    std::map<std::string, int> counts;
    VERUVU_FIELDS(title, prizes, counts)
};

namespace {

TEST(Json, FieldsOfAWrongTypeCountAsAbsent) {
    struct Case {
        const char* json;
        int id;
        std::string name;
        std::int64_t amount;
        double rate;
        bool shown;
        std::optional<int> limit;
    };
    const std::vector<Case> cases{
        {R"({"id":3,"name":"甲","amount":5000000000,"rate":0.5,"shown":true,"limit":2})", 3, "甲", 5000000000,
         0.5, true, 2},
        // Numbers as text and texts as numbers.
        {R"({"id":"7","name":12,"amount":"-9","rate":"1.25"})", 7, "12", -9, 1.25, false, std::nullopt},
        // Other wrong types, numbers out of range and junk leave the defaults.
        {R"({"id":[1],"name":null,"amount":{},"rate":"fast","shown":1,"limit":"x"})", -1, "none", -1, -1,
         false, std::nullopt},
        {R"({"id":3000000000,"amount":"12abc","rate":true,"shown":"true"})", -1, "none", -1, -1, false,
         std::nullopt},
        {R"({"id":1e300,"amount":18446744073709551615})", -1, "none", -1, -1, false, std::nullopt},
        {R"({"unknown":1})", -1, "none", -1, -1, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto prize = decodeJsonText<JsonPrize>(c.json);
        // Even when every field is wrong the record itself is still decoded. An id of 3000000000
        // exceeds the int maximum of 2147483647, so it stays at -1 and is not cut down to fit.
        ASSERT_TRUE(prize);
        EXPECT_EQ(prize->id, c.id);
        EXPECT_EQ(prize->name, c.name);
        EXPECT_EQ(prize->amount, c.amount);
        EXPECT_EQ(prize->rate, c.rate);
        EXPECT_EQ(prize->shown, c.shown);
        EXPECT_EQ(prize->limit, c.limit);
    }
}

TEST(Json, WrongRowsAreLeftOutAndWrongWholesRejected) {
    const auto shelf = decodeJsonText<JsonShelf>(
        R"({"title":"柜","prizes":[{"id":1},5,"x",{"id":2}],"counts":{"a":1,"b":"z"}})");
    ASSERT_TRUE(shelf);
    // Of the four rows, 5 and "x" are dropped and the others close up, so the prize with id 2
    // moves from index 3 to index 1.
    ASSERT_EQ(shelf->prizes.size(), 2U);
    EXPECT_EQ(shelf->prizes[1].id, 2);
    EXPECT_EQ(shelf->counts, (std::map<std::string, int>{{"a", 1}}));

    EXPECT_FALSE(decodeJsonText<JsonShelf>("[1,2]"));
    EXPECT_FALSE(decodeJsonText<JsonShelf>("{\"title\":"));
    EXPECT_FALSE(decodeJsonText<JsonShelf>(""));
    // An object where a list belongs counts as an absent field, so the shelf decodes with no
    // prizes.
    EXPECT_TRUE(decodeJsonText<JsonShelf>(R"({"prizes":{"id":1}})")->prizes.empty());
}

TEST(Json, WritesRecordsBackAndSurvivesBadText) {
    JsonPrize prize{.id = 4, .name = "乙"};
    const Json json = prize;
    // An empty optional is left out entirely, not written as null.
    EXPECT_FALSE(json.contains("limit"));
    EXPECT_EQ(decodeJson<JsonPrize>(json)->name, "乙");
    // The byte ff is not valid UTF-8, and comes out as the three bytes of the replacement
    // character U+FFFD.
    EXPECT_EQ(jsonText(Json("a\xff")), "\"a\xef\xbf\xbd\"");
}

TEST(TimeRange, BothEndsBelongAndOtherTextsAreInvalid) {
    std::tm start{.tm_sec = 0, .tm_min = 0, .tm_hour = 12, .tm_mday = 1, .tm_mon = 5, .tm_year = 126};
    // Lets mktime decide on summer time, so that begin is noon on the local clock.
    start.tm_isdst = -1;
    const UnixTime begin = std::mktime(&start);
    const UnixTime end = begin + 86400 + 3600; // June 2nd, 13:00
    const TimeRange range("2026-06-01 12:00:00~2026-06-02 13:00:00");
    ASSERT_TRUE(range.IsValid());
    EXPECT_TRUE(range.IsInRange(begin));
    EXPECT_TRUE(range.IsInRange(end));
    EXPECT_TRUE(range.IsBeforeRange(begin - 1));
    EXPECT_TRUE(range.IsAfterRange(end + 1));
    EXPECT_FALSE(range.IsInRange(end + 1));

    for (const char* text :
         {"", "~", "2026-06-01 12:00:00", "2026-06-02 12:00:00~2026-06-01 12:00:00",
          "2026-06-01 12:00~2026-06-02 13:00:00", "2026-06-01 12:00:00~2026-06-02 13:00:00~x",
          "2026-13-01 12:00:00~2027-01-01 00:00:00x"}) {
        // A range that failed to parse answers no to all three questions, so callers cannot take
        // "not before" and "not after" to mean "within".
        const TimeRange bad(text);
        EXPECT_FALSE(bad.IsValid()) << text;
        EXPECT_FALSE(bad.IsInRange(begin) || bad.IsBeforeRange(begin) || bad.IsAfterRange(begin)) << text;
    }
    // Spaces around either time are accepted. A failed Parse must then wipe the good range, not
    // leave the old one in force.
    TimeRange reused(" 2026-06-01 12:00:00 ~ 2026-06-02 13:00:00 ");
    EXPECT_TRUE(reused.IsValid());
    reused.Parse("junk");
    EXPECT_FALSE(reused.IsValid());
}

} // namespace
} // namespace veruvu
