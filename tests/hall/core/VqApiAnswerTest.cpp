/*
 * Sends VqApiRequest calls to WebLoop's loopback server and checks the ApiAnswer that comes back:
 * whether it is ok, whether it holds data and whether it counts as succeeded. The server hands out
 * scripted responses in the order requests reach it, so a test scripts a response before it sends
 * the call, then runs frames until the answer shows up. The page count test needs no network and
 * checks plain arithmetic.
 */
#include "hall/core/EconomyAnswers.h"
#include "hall/core/WebLoop.h"
#include "hall/mgrs/HallEventType.h"

#include <gtest/gtest.h>

#include <limits>

namespace veruvu::testing {

namespace {

using namespace HallEventType;

// The three flags are separate: a refusal is ok and has data but did not succeed, and a 204 is ok
// without data.
struct AnswerCase {
    std::string_view name;
    int status;
    std::string body;
    bool ok;
    bool hasData;
    bool succeeded = false;
};

} // namespace

TEST(VqApiAnswer, EachCallEndsInExactlyOneAnswerWhateverComesBack) {
    // Not every 2xx status passes: 206 is read like 200, while 207 fails even with a good body.
    // Broken JSON or a list at the top fails the answer, but a field of the wrong type only counts
    // as not set, so "yes" is no success.
    const std::vector<AnswerCase> cases = {
        {"refusal", 200, R"({"IsSuccess":false,"Message":"不行"})", true, true},
        {"no content", 204, "", true, false},
        {"partial content", 206, R"({"IsSuccess":true})", true, true, true},
        {"multi-status", 207, R"({"IsSuccess":true})", false, false},
        {"not found, with a body", 404, R"({"IsSuccess":true})", false, false},
        {"server error", 500, R"({"error":1})", false, false},
        {"garbage", 200, "{\"IsSuccess\":tr\x01", false, false},
        {"a list where an object belongs", 200, "[1,2]", false, false},
        {"fields of the wrong types", 200, R"({"IsSuccess":"yes","Base64Str":[1]})", true, true},
    };
    WebLoop loop;
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.name);
        loop.answer(answer.status, answer.body);
        std::vector<ApiAnswer<CaptchaImageAnswer>> answers;
        loop.api().requestGetVerifyImg([&](const auto& got) { answers.push_back(got); });
        loop.runUntil([&] { return !answers.empty(); });
        // About twelve more frames give a second callback time to arrive; without them the size
        // check would prove only that there was at least one.
        loop.run(0.2);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].ok, answer.ok);
        EXPECT_EQ(answers[0].data.has_value(), answer.hasData);
        EXPECT_EQ(answers[0].succeeded(), answer.succeeded);
    }
    EXPECT_TRUE(loop.bus.published.empty()) << "an answer with a callback is never published";
    for (const auto& line : loop.log.lines())
        EXPECT_EQ(line.find("Key="), std::string::npos) << line;
}

TEST(VqApiAnswer, AnUnreachableServerGivesOneFailure) {
    WebLoop loop;
    loop.config.urls[CONFIG_URL_API_DOMAIN] = "http://127.0.0.1:9";
    VqApiRequest api(ApiAppFacts{});
    int answers = 0;
    api.requestBindInviteCode("x", [&](const ApiAnswer<Envelope>& answer) {
        ++answers;
        EXPECT_FALSE(answer.ok);
    });
    // One second past the client's timeout, so a second failure reported by the timeout would be
    // counted too.
    loop.run(VqApiClient::kTimeoutSeconds + 1);
    EXPECT_EQ(answers, 1);
}

TEST(VqApiAnswer, TheSmsAnswerSucceedsByItsOwnFlag) {
    WebLoop loop;
    // The flag here is spelled IsSucceed, not IsSuccess as in the other answers, and succeeded()
    // has to honour it.
    loop.answer(R"({"IsSucceed":true,"Message":"已发送"})");
    std::optional<ApiAnswer<SmsSendAnswer>> got;
    loop.api().requestSMS("138", [&](const auto& answer) { got = answer; });
    loop.runUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->messageOr("x"), "已发送");
}

TEST(VqApiAnswer, TheRandomNicknameIsTheBodyText) {
    WebLoop loop;
    std::vector<ApiAnswer<std::string>> names;
    loop.bus.on(EVENT_RANDOM_NICK_NAME,
                [&](const ApiAnswer<std::string>& answer) { names.push_back(answer); });
    // An empty body with status 200 is a nickname of no characters: data is present and equals "".
    loop.answer("");
    loop.api().requestRandomNickName();
    loop.answer(500, "oops");
    loop.api().requestRandomNickName();
    loop.runUntil([&] { return names.size() == 2; });
    ASSERT_EQ(names.size(), 2u);
    // Both calls are under way at once and may end in either order; sorting by ok puts the failure
    // first.
    std::ranges::sort(names, {}, &ApiAnswer<std::string>::ok);
    EXPECT_FALSE(names[0].ok);
    EXPECT_FALSE(names[0].data);
    EXPECT_TRUE(names[1].ok);
    EXPECT_EQ(names[1].data, "");
}

TEST(VqApiAnswer, APagedListCountsItsPagesRoundedUpWhateverTheTotalSays) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // 21 rows in pages of 20 make 2 pages. A missing, zero or negative total gives 0, and so does
    // a page size of 0. With the largest int, adding pageSize - 1 before dividing would overflow;
    // the right result is 107374182 full pages and one more for the 7 rows left.
    const struct {
        std::optional<int> total;
        int pageSize;
        int pages;
    } cases[] = {{std::nullopt, 20, 0},       {0, 20, 0},        {-5, 20, 0},       {20, 20, 1}, {21, 20, 2},
                 {kMost, 20, kMost / 20 + 1}, {kMost, 1, kMost}, {kMost, kMost, 1}, {5, 0, 0}};
    for (const auto& [total, pageSize, pages] : cases) {
        PagedAnswer<PrizeRecord> page;
        page.TotalNum = total;
        EXPECT_EQ(page.pageCount(pageSize), pages) << total.value_or(-1) << " rows in pages of " << pageSize;
    }
}

} // namespace veruvu::testing
