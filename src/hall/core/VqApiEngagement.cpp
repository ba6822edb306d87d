/*
 * Requests tasks, sign-in, relief money, lottery data and one activity, keeps some of the answers
 * in theHallDataMgr and reports through events or a callback. Identity is attached in several
 * ways: tasks use common(), relief money uses signedCommon(), and sign-in puts the user id in the
 * path. An answer that is kept is stored before it is published, so listeners find the new state.
 * The quest count and the share task's id are the exceptions: both are set after the first event
 * has gone out.
 */
#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventType.h"
#include "host/Myself.h"

namespace veruvu {

using namespace HallEventType;

namespace {

/// The tasks that earn active points.
constexpr int kActiveTaskType = 7;
// A quest whose DoQuestUrl contains this text counts as a share task; the match may lie anywhere
// in the URL.
constexpr std::string_view kShareLink = "vavuzu://share";

} // namespace

// Tasks.

void VqApiRequest::requestTaskInfo(std::optional<int> categoryId) {
    ApiForm form = common();
    if (categoryId)
        form.add("CategoryId", *categoryId);
    // Without a category taskInfo stays untouched and the answer is only published and searched
    // for a share task. The category is captured because the event carries it beside the answer.
    send<QuestList>(Method::Get, "/v2/UserTasks", form, [categoryId](const ApiAnswer<QuestList>& answer) {
        if (categoryId) {
            // A failure drops this category alone: with 3 and 5 stored, a failed fetch of 3
            // removes 3 and leaves 5.
            if (answer.succeeded())
                theHallDataMgr->taskInfo[*categoryId] = *answer.data;
            else
                theHallDataMgr->taskInfo.erase(*categoryId);
        }
        theAnswerBus->publish(EVENT_TASK, answer, categoryId);
        // The share button reports a finished share under the id of the last share task of
        // the first list.
        if (theHallDataMgr->shareTeskId || !answer.data)
            return;
        // There is no break, so of two share tasks with the ids 11 and 15, in that order, 15 is
        // kept. A list without one leaves the id unset, and the next answer is searched as well.
        for (const auto& quest : *answer.data)
            if (contains(quest.DoQuestUrl, kShareLink) && quest.TaskId)
                theHallDataMgr->shareTeskId = quest.TaskId;
    });
}

void VqApiRequest::requestActiveTaskInfo() {
    ApiForm form = common();
    form.add("Type", kActiveTaskType);
    send<QuestList>(Method::Get, "/v2/UserTasks", form, [](const ApiAnswer<QuestList>& answer) {
        // Unconditional, unlike taskInfo above: an answer without data also clears what was
        // stored.
        theHallDataMgr->activeTaskInfo = answer.data;
        theAnswerBus->publish(EVENT_TASK_ACITVE, answer);
    });
}

void VqApiRequest::requestGiftTaskInfo(int questId) {
    ApiForm form = common();
    form.add("QuestId", questId);
    send<QuestRecord>(Method::Get, "/v2/UserQuest", form, [](const ApiAnswer<QuestRecord>& answer) {
        theHallDataMgr->giftTaskInfo = answer.data;
        theAnswerBus->publish(EVENT_TASK_GIFT, answer);
    });
}

void VqApiRequest::requestTaskReward(int questId, TaskRewardContext context) {
    // The context is not sent to the server. It waits in the closure and comes back with the
    // event, so a listener can match the answer to its claim.
    send<TaskRewardAnswer>(Method::Post, "/v2/TaskReward/" + std::to_string(questId), common(),
                           [context = std::move(context)](const ApiAnswer<TaskRewardAnswer>& answer) {
                               theAnswerBus->publish(EVENT_TASK_REWARD, answer, context);
                               if (!answer.succeeded())
                                   return;
                               // The claimed task is counted off locally, without asking the
                               // server: 3 becomes 2, and 0 stays 0. Code that needs the new
                               // number must wait for the second event, as the reward event
                               // precedes this step.
                               theHallDataMgr->QuestCount = std::max(0, theHallDataMgr->QuestCount - 1);
                               theAnswerBus->publish(EVENT_QUEST_AWARD_COUNT_CHANGED);
                           });
}

// Sign-in. The class id and the user id are path segments.

void VqApiRequest::requestSignInInfo(ApiCallback<SignInInfo> done) {
    const auto classId = _facts.signInClassId ? _facts.signInClassId() : std::nullopt;
    // Chosen before the class id is checked, so that both ways out below answer the same receiver.
    auto deliver = done ? std::move(done) : publisher(EVENT_SIGNININFO);
    if (!classId) {
        logError("the sign-in configuration has no class id");
        // Posted rather than called, so the caller gets its answer after this method has returned,
        // as it would from the network.
        return theScheduler->post(whileAlive([deliver] { deliver({}); }));
    }
    ApiForm form;
    form.add("SessionKey", theMyself->GetSessionKey()).add("AppId", appId());
    send<SignInInfo>(Method::Get,
                     "/v2/SignIn/ClassId/" + std::to_string(*classId) + "/UserId/" +
                         std::to_string(theMyself->GetId()),
                     form, [deliver = std::move(deliver)](const ApiAnswer<SignInInfo>& answer) {
                         // A failed answer is delivered too, but the sign-in state stored earlier
                         // stays.
                         if (answer.succeeded())
                             theHallDataMgr->signInInfo = answer.data;
                         deliver(answer);
                     });
}

void VqApiRequest::requestSingInDo2(int classId, std::string_view pictureCode) {
    ApiForm form;
    form.add("SessionKey", theMyself->GetSessionKey()).add("AppId", appId()).add("ValidateCode", pictureCode);
    send(Method::Post,
         "/v2/SignInV2/ClassId/" + std::to_string(classId) + "/UserId/" + std::to_string(theMyself->GetId()),
         form, publisher(EVENT_SIGNIN));
}

// Relief money: the requests are signed with the session key.

void VqApiRequest::requestGetReliefWealthInfo() {
    send<ReliefWealthInfo>(Method::Get, "/v2/Game/ReliefWealth", signedCommon(),
                           [](const ApiAnswer<ReliefWealthInfo>& answer) {
                               // The screens work from the stored state when the server says nothing new.
                               if (!answer.succeeded())
                                   return;
                               theHallDataMgr->reliefWealthInfo = answer.data;
                               theAnswerBus->publish(EVENT_GET_RELIEF_WEALTH_INFO, answer);
                           });
}

void VqApiRequest::requestGetReliefWealth() {
    send<ReliefWealthInfo>(Method::Post, "/v2/Game/ReliefWealth", signedCommon(),
                           [](const ApiAnswer<ReliefWealthInfo>& answer) {
                               // Unlike the query above, a claim is published even when it fails;
                               // the stored state then stays as it was.
                               if (answer.succeeded())
                                   theHallDataMgr->reliefWealthInfo = answer.data;
                               theAnswerBus->publish(EVENT_GET_RELIEF_WEALTH, answer);
                           });
}

// Lottery.

void VqApiRequest::requestUserLoginInfo() {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    send(Method::Get, "/v2/Login/UserInfo", form, publisher(EVENT_USER_LOGIN_INFO));
}

void VqApiRequest::requestLotteryDrawResults(bool isPublic, std::optional<int> lotteryId, int pageIndex,
                                             int pageSize) {
    // Without an id nothing is sent and no event follows, so a caller must not wait for one.
    if (!lotteryId)
        return;
    ApiForm form;
    form.add("LotteryId", *lotteryId)
        .add("PageSize", pageSize)
        .add("PageIndex", pageIndex)
        .add("AppId", appId());
    // Public results are asked for without identity; the user's own results need Uid and Key in
    // the same form.
    if (!isPublic)
        form.append(uidKey());
    send(Method::Get, "/v2/Lottery/DrawResults", form, publisher(EVENT_LOTTERY_DRAW_RESULT));
}

void VqApiRequest::requestLottery(int lotteryId) {
    ApiForm form = uidKey();
    form.add("LotteryId", lotteryId).add("AppId", appId());
    send(Method::Post, "/v2/Lottery/DrawResult", form, publisher(EVENT_LOTTERY_BTN_CLICK));
}

void VqApiRequest::requestLotteryFeeType() {
    // The id must have been stored in theHallDataMgr beforehand. Otherwise this returns silently,
    // without an event.
    if (!theHallDataMgr->collectionLotteryId)
        return;
    ApiForm form;
    form.add("LotteryId", *theHallDataMgr->collectionLotteryId);
    send(Method::Get, "/v2/Activity/CurrentFeeValue", form, publisher(EVENT_LOTTERY_FEE_TYPE));
}

// The activity with a three-way exchange.

void VqApiRequest::requestCheckActivity1() {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    send(Method::Get, "/v2/Activity/201708/Check", form, publisher(EVENT_ACTIVITY_API_1_WHETHER_EXCHANGE));
}

void VqApiRequest::requestActivity1(int exchangeType, ApiCallback<Envelope> done) {
    ApiForm form = uidKey();
    form.add("Type", exchangeType).add("AppId", appId());
    // A given callback replaces the event: listeners of EVENT_ACTIVITY_API_1 hear of the exchange
    // only when done is empty.
    send(Method::Post, "/v2/Activity/201708", form, done ? std::move(done) : publisher(EVENT_ACTIVITY_API_1));
}

} // namespace veruvu
