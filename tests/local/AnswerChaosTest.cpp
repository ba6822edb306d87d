/*
 * Checks how answers are spoiled on purpose: room reports may come late but in order, a loss takes
 * the connection and not a single report, and one seed gives one sequence. Time passes only when a
 * test moves the scheduler, so held reports stay held until then.
 */
#include "local/AnswerChaos.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace veruvu::local {

namespace {

using Kind = WebFaults::Kind;

class AnswerChaosTest : public ::testing::Test {
protected:
    // Supplies the scheduler that `theScheduler` points to. `scope` is declared before `chaos`, so
    // on teardown `chaos` is destroyed first, while the scheduler still exists.
    void SetUp() override { scope.add<Scheduler>(theScheduler); }

    // Advances in steps of 0.05 seconds, so one second takes about 20 steps and work scheduled by
    // an earlier step still gets its turn.
    void runFor(double seconds) {
        const double until = theScheduler->now() + seconds;
        while (theScheduler->now() < until)
            theScheduler->advance(0.05);
    }

    ServiceScope scope;
    AnswerChaos chaos;
};

TEST_F(AnswerChaosTest, RoomReportsThatComeLateStillComeInTheirOrder) {
    chaos.switchOn(3, {.delay = 0.5, .lostConnection = 0, .longestDelay = 2});
    std::vector<int> heard;
    for (int report = 0; report < 40; ++report)
        chaos.passRoomReport([&heard, report] { heard.push_back(report); });
    // Runs what is due without letting time pass, which parts the prompt reports from the held
    // ones.
    theScheduler->advance(0);
    EXPECT_LT(heard.size(), 40U) << "some are held";
    runFor(60);
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    // Comparing the whole list catches a lost, repeated or swapped report alike.
    EXPECT_EQ(heard, expected);
}

TEST_F(AnswerChaosTest, AReportIsNeverLostAloneButItsConnectionIsAndTheReportGoesOnForNobodyToHear) {
    chaos.switchOn(3, {.delay = 0, .lostConnection = 1});
    std::vector<std::string> heard;
    chaos.passRoomReport([&] { heard.emplace_back("without a connection to lose"); });
    chaos.passRoomReport([&] { heard.emplace_back("report"); },
                         [&](double seconds) { heard.push_back(fmt::format("lost for {}", seconds > 0)); });
    runFor(1);
    // The loss is heard first although another report was passed in earlier: even with no delay, a
    // report is not delivered within its own call.
    EXPECT_EQ(heard, (std::vector<std::string>{"lost for true", "without a connection to lose", "report"}));
    EXPECT_EQ(chaos.tally().connectionsLost, 1);
}

TEST_F(AnswerChaosTest, SpoilsNothingUntilSwitchedOnAndTheSameSeedSpoilsAlike) {
    const ChaosOdds odds{
        .delay = 0.3, .drop = 0.1, .repeat = 0.1, .refuse = 0.2, .garble = 0.2, .status = 0.1};
    // These questions are put to `chaos` alone, before it is switched on. It still matches `again`
    // below, so they do not shift its sequence.
    EXPECT_FALSE(chaos.webRule({Kind::Refuse}));
    EXPECT_EQ(chaos.roomBody({1, 2, 3}), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(chaos.refusesSitDown());

    const auto spoils = [&](AnswerChaos& run) {
        std::vector<std::string> seen;
        for (int answer = 0; answer < 200; ++answer) {
            const auto rule =
                run.webRule({Kind::Delay, Kind::Drop, Kind::Refuse, Kind::Garble, Kind::Status});
            seen.push_back(rule ? fmt::format("{} {} {} {}", static_cast<int>(rule->kind), rule->seconds,
                                              rule->message, rule->status)
                                : "-");
        }
        return seen;
    };
    chaos.switchOn(11, odds);
    AnswerChaos again;
    again.switchOn(11, odds);
    // Kept in a variable because each call draws further along the sequence; a second run on
    // `chaos` would give other answers.
    const auto first = spoils(chaos);
    EXPECT_EQ(first, spoils(again));
    // Each text begins with the kind's enum value, so renumbering `Kind` changes these prefixes.
    // "4 0  50" reads as kind 4, 0 seconds, an empty message between two spaces, and a status
    // beginning with 50.
    for (const std::string_view kind : {"0 ", "1 ", "2 0 服务器繁忙", "3 ", "4 0  50"})
        EXPECT_TRUE(std::ranges::any_of(first, [&](const std::string& seen) {
            return seen.starts_with(kind);
        })) << kind;
}

} // namespace

} // namespace veruvu::local
