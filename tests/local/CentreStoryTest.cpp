/*
 * Compares texts that ship as resources with one another, so that what a player reads in one place
 * does not contradict another. The helpers load a resource by name and throw when that fails,
 * which ends the test with the name in the message. Each test takes one resource as the measure
 * (the room's hours, the panel's delivery time, the reward tags) and holds the other resources
 * against it.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "hall/ui/match/MatchRows.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <regex>

namespace veruvu::testing {

namespace {

// Throws on a missing resource instead of returning an empty text, which would let a search for
// contradictions pass with nothing searched.
std::string read(std::string_view name) {
    auto text = theResources->read(name);
    if (!text)
        throw DriverError(fmt::format("{} is missing", name));
    return std::move(*text);
}

Json readJson(std::string_view name) {
    auto json = parseJson(read(name));
    if (!json)
        throw DriverError(fmt::format("{} is no JSON", name));
    return std::move(*json);
}

/// The times of delivery that a text promises, such as "24小时内" or "3个工作日内".
std::vector<std::string> deliveryTimes(const std::string& text) {
    // The closing 内 is required, so "24小时" alone counts as no promise. The whole match is kept,
    // number and unit together: "3个工作日内" and "3天内" are different times.
    static const std::regex time(R"((\d+)(个工作日|小时|天)内)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), time); match != std::sregex_iterator();
         ++match)
        found.push_back(match->str());
    return found;
}

/// The centre's content and the texts of the app that speak of it.
class CentreStoryTest : public ::testing::Test {
protected:
    Driver driver;
};

TEST_F(CentreStoryTest, WhatTheNoticesSayOfTheDailyMatchAgreesWithItsRoom) {
    std::string hours, detail;
    for (const auto& room : readJson("local/rooms.json"))
        if (room["name"] == "黑五每日赛") {
            hours = room["dailyHours"].get<std::string>();
            detail = room["matchDetail"].get<std::string>();
        }
    // Also guards the substr(6) below, which throws on a text shorter than six characters, as when
    // no room has the name and hours stays empty.
    ASSERT_EQ(hours.size(), 11u) << "of the form 08:00-23:00";
    // The room's hours as its own detail writes them: "8:00至23:00".
    const auto plain = [](std::string time) { return time.starts_with('0') ? time.substr(1) : time; };
    // With 08:00-23:00 the first five characters give 08:00, cut to 8:00, and the part after the
    // dash gives 23:00, which keeps its first digit. Joined they read 8:00至23:00.
    const auto written = plain(hours.substr(0, 5)) + "至" + plain(hours.substr(6));
    ASSERT_TRUE(contains(detail, written)) << written;

    std::vector<std::pair<std::string, std::string>> told;
    for (const auto& message : readJson("local/messages.json"))
        told.emplace_back("ticker", message["content"].get<std::string>());
    // Held in a variable because the loop walks a part of it, which must not outlive the parsed
    // whole.
    const auto mails = readJson("local/mails.json");
    for (const auto& mail : mails["letters"])
        told.emplace_back("mail", mail["body"].get<std::string>());
    told.emplace_back("notice page", read("local/pages/notice/daily_match.html"));
    told.emplace_back("notices", read("config/ActivityList.xml"));
    // Finds Chinese numerals or digits before 点, and digits with a colon. A find must occur letter
    // for letter in the room's written hours, so with 8:00至23:00 both "08:00" and "23点" fail:
    // notices have to write times as the detail does.
    static const std::regex clock(R"([一二三四五六七八九十]+点|\d+:\d\d|\d+点)");
    for (const auto& [where, text] : told) {
        // Each entry is judged as one text. The notices file is a single entry, so once it
        // mentions the daily match, each time of day in it is held against that room's hours.
        if (!contains(text, "每日赛"))
            continue;
        SCOPED_TRACE(where + ": " + text);
        // A time of day named is one of the room's hours.
        for (auto match = std::sregex_iterator(text.begin(), text.end(), clock);
             match != std::sregex_iterator(); ++match)
            EXPECT_TRUE(contains(written, match->str())) << match->str();
        EXPECT_FALSE(contains(text, "报名即送")) << "a sign-up costs a card counter";
    }
}

TEST_F(CentreStoryTest, APhoneCreditPrizeArrivesWhenTheExchangesSuccessPanelSays) {
    const auto panel = deliveryTimes(read("ui/ui_3/bind_tip_layer.xml"));
    // Exactly one promise on the panel, since the prizes are compared with the first entry alone.
    ASSERT_EQ(panel.size(), 1u);
    const auto prizes = readJson("local/prizes.json");
    for (const auto& prize : prizes["templates"]) {
        if (prize["type"] != 5)
            continue;
        SCOPED_TRACE(prize["name"].get<std::string>());
        // A detail that promises no time passes, as the loop then has nothing to compare.
        for (const auto& time : deliveryTimes(prize["detail"].get<std::string>()))
            EXPECT_EQ(time, panel[0]);
    }
}

TEST_F(CentreStoryTest, EachMatchPrizeShowsAPictureOfItsOwn) {
    for (const auto& room : readJson("local/rooms.json")) {
        if (!room.contains("rewardDetail"))
            continue;
        for (const auto& line : parseRewardDetail(room["rewardDetail"].get<std::string>())) {
            for (const auto& reward : line.rewards) {
                // These three tags are exempt from the picture check. Any other tag is used as a
                // file name: a tag "cup" would need images/addin/package/cup.png.
                if (reward.tag == "wealth" || reward.tag == "diamond" || reward.tag == "ticket")
                    continue;
                EXPECT_TRUE(theResources->exists(fmt::format("images/addin/package/{}.png", reward.tag)))
                    << room["name"].get<std::string>() << ": " << reward.tag;
            }
        }
    }
}

} // namespace
} // namespace veruvu::testing
