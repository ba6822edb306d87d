/*
 * Checks what the answers leave behind in the session and which events they publish on the bus. A
 * test scripts responses, makes calls, lets settle run frames until the expected number of events
 * has gone out, and then reads both. The list of published events is not cleared between steps, so
 * the numbers passed to settle are running totals. Several tests use a failed or refused answer to
 * show which stored values must survive it.
 */
#include "hall/core/WebLoop.h"
#include "hall/mgrs/HallEventType.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

using namespace HallEventType;

namespace {

/// Sends one request and waits for what it publishes.
void settle(WebLoop& loop, std::size_t published) {
    // Sends nothing itself; the caller has already made the call. The wait gives up after two
    // seconds without failing, so the checks that follow must notice a missing event.
    loop.runUntil([&] { return loop.bus.published.size() >= published; });
    // A few more frames let a surplus event arrive, so that comparing the whole list can catch it.
    loop.run(0.1);
}

} // namespace

TEST(VqApiStore, PrizeTemplatePagesGoToTheirOwnEvents) {
    WebLoop loop;
    loop.answer(R"({"IsSuccess":true,"Items":[{"PrizeTemplateId":1,"PrizeName":"话费"}],"TotalNum":21})");
    // Page 2 is announced as a next page, while page 1 further down uses the event for a fresh
    // list.
    loop.api().requestAwardTicketList(2, 20);
    settle(loop, 1);
    EXPECT_EQ(loop.bus.published, (std::vector{EVENT_AWARD_TICKET_NEXT_LIST.id}));
    ASSERT_EQ(loop.session.awards.size(), 1u);
    EXPECT_EQ(loop.session.awards[0].PrizeName, "话费");

    loop.answer(204, "");
    loop.api().requestAwardTicketList(1, 20);
    settle(loop, 2);
    EXPECT_EQ(loop.bus.published.back(), EVENT_AWARD_TICKET_LIST.id);
    EXPECT_EQ(loop.session.awards.size(), 1u) << "an answer without data stores nothing";
}

TEST(VqApiStore, AnAnswerWithoutDataCountsAsRefusedAndIsStillDelivered) {
    WebLoop loop;
    // Preset to values that differ from those after the granted answers below, so the test can
    // tell untouched from overwritten.
    loop.session.IsRecharged = false;
    loop.session.QuestCount = 3;
    int countChanges = 0;
    loop.bus.on(EVENT_QUEST_AWARD_COUNT_CHANGED, [&] { ++countChanges; });
    std::vector<std::string> rows;
    // The context given with the call comes back beside its answer, so a listener can tell which
    // row was claimed.
    loop.bus.on(EVENT_TASK_REWARD, [&](const ApiAnswer<TaskRewardAnswer>&, const TaskRewardContext& context) {
        rows.push_back(context.rowName);
    });

    loop.answer(204, "");
    loop.api().requestIsRecharged();
    loop.answer(204, "");
    loop.api().requestTaskReward(11, {.rowName = "row 11"});
    loop.answer(R"({"IsSuccess":false,"Message":"已领取"})");
    loop.api().requestTaskReward(12, {.rowName = "row 12"});
    settle(loop, 3);
    EXPECT_EQ(loop.session.IsRecharged, false);
    EXPECT_EQ(loop.session.QuestCount, 3);
    EXPECT_EQ(countChanges, 0);

    loop.answer(R"({"IsSuccess":true,"IsRecharged":true})");
    loop.api().requestIsRecharged();
    loop.answer(R"({"IsSuccess":true,"WealthCount":5000000000})");
    loop.api().requestTaskReward(13, {.rowName = "row 13"});
    // Expects three more events: one for each of the two answers and one for the changed quest
    // count.
    settle(loop, 6);
    EXPECT_EQ(loop.session.IsRecharged, true);
    // Only the granted reward lowers the count, from 3 to 2; the empty and the refused answer left
    // it alone.
    EXPECT_EQ(loop.session.QuestCount, 2);
    EXPECT_EQ(countChanges, 1);
    // Calls that overlap may be answered in any order.
    std::ranges::sort(rows);
    EXPECT_EQ(rows, (std::vector<std::string>{"row 11", "row 12", "row 13"}));
}

TEST(VqApiStore, TaskListsKeepTheFirstShareTaskAndDropAFailedCategory) {
    WebLoop loop;
    // Task 1 has a share link but names a platform and is passed over, and task 2 has no link, so
    // task 3 is kept.
    loop.answer(R"([{"TaskId":1,"DoQuestUrl":"vavuzu://share?platform=wechat"},{"TaskId":2},
                    {"TaskId":3,"DoQuestUrl":"vavuzu://share?questId=3"}])");
    loop.api().requestTaskInfo(4);
    settle(loop, 1);
    EXPECT_EQ(loop.session.shareTeskId, 3);
    EXPECT_EQ(loop.session.taskInfo.at(4).size(), 3u);

    loop.answer(R"([{"TaskId":9,"DoQuestUrl":"vavuzu://share"}])");
    loop.api().requestTaskInfo();
    // The failure removes the list stored for category 4 instead of leaving old tasks there. The
    // share task stays 3, although the list without a category offers task 9.
    loop.answer(500, "");
    loop.api().requestTaskInfo(4);
    settle(loop, 3);
    EXPECT_EQ(loop.session.shareTeskId, 3);
    EXPECT_FALSE(loop.session.taskInfo.contains(4));
}

TEST(VqApiStore, ReliefMoneyStatePublishesOnlyWhatTheServerGranted) {
    WebLoop loop;
    loop.answer(R"({"IsSuccess":false,"Message":"今日已领完"})");
    loop.api().requestGetReliefWealthInfo();
    // A refused state query publishes nothing, so there is no event for settle to wait for. The
    // claim below does publish its refusal.
    loop.run(0.5);
    EXPECT_TRUE(loop.bus.published.empty());

    loop.answer(R"({"IsSuccess":false,"Message":"今日已领完"})");
    loop.api().requestGetReliefWealth();
    settle(loop, 1);
    EXPECT_EQ(loop.bus.published, (std::vector{EVENT_GET_RELIEF_WEALTH.id}));
    EXPECT_FALSE(loop.session.reliefWealthInfo);
}

TEST(VqApiStore, RoundLogBatchesAreStoredNewestFirstAndFetchedFromTheLastMark) {
    WebLoop loop;
    std::vector<bool> oks;
    loop.bus.on(EVENT_BOX_RECORD_LIST, [&](bool ok) { oks.push_back(ok); });
    // Each batch is reversed and then added behind the records already stored: 1, 2, 3 becomes 3,
    // 2, 1, and the later batch with 4 goes to the end.
    loop.answer(R"({"IsSuccess":true,"TimeStamp":77,"Data":[{"BoxCode":1},{"BoxCode":2},{"BoxCode":3}]})");
    loop.api().requestBoxRecordList("353");
    settle(loop, 1);
    loop.answer(R"({"IsSuccess":true,"TimeStamp":78,"Data":[{"BoxCode":4}]})");
    loop.api().requestBoxRecordList("353");
    settle(loop, 2);
    // A refusal must not move the mark: it stays 78, not 99. The event still carries true, so its
    // flag does not tell whether the server granted the request.
    loop.answer(R"({"IsSuccess":false,"TimeStamp":99})");
    loop.api().requestBoxRecordList("353");
    settle(loop, 3);

    std::vector<int> codes;
    for (const auto& record : loop.session.gameBoxRecordList)
        codes.push_back(record.BoxCode.value_or(0));
    EXPECT_EQ(codes, (std::vector{3, 2, 1, 4}));
    EXPECT_EQ(loop.session.lastRoundLog, 78);
    EXPECT_TRUE(loop.requests[1].ends_with("TimeStamp=77"));
    EXPECT_EQ(oks, (std::vector{true, true, true}));
}

TEST(VqApiStore, TheBoundNumberFollowsEachAnswerButNotAFailure) {
    WebLoop loop;
    loop.answer(R"({"IsSuccess":true,"MobileNum":"13800000000"})");
    loop.api().requestGetBindMobile();
    settle(loop, 1);
    EXPECT_EQ(loop.session.mobilePhone, "13800000000");
    loop.answer(500, "");
    loop.api().requestGetBindMobile();
    settle(loop, 2);
    EXPECT_EQ(loop.session.mobilePhone, "13800000000");
    // A successful answer without a number clears the stored one, whereas the 500 before it left
    // the number in place.
    loop.answer(R"({"IsSuccess":true})");
    loop.api().requestGetBindMobile();
    settle(loop, 3);
    EXPECT_FALSE(loop.session.mobilePhone);
}

} // namespace veruvu::testing
