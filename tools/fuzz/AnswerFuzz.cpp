// Reads arbitrary bodies as the web API's answers. An input's first line names the record, the rest is
// the body. Each is decoded as the client decodes an answer, must read back the same once written out,
// and goes through what the screens work out from it without a scene, with the player's balances at their
// edges. See docs/fuzzing.md.
#include "Harness.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/EconomyAnswers.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/core/SocialAnswers.h"
#include "hall/ui/activity/ProgressQuestRules.h"
#include "hall/ui/auction/AuctionText.h"
#include "hall/ui/message/MailText.h"
#include "hall/ui/rank/RankPaging.h"
#include "hall/ui/task/TaskRules.h"
#include "support/ToolkitLeaks.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace veruvu {

namespace {

using fuzzing::fail;
using fuzzing::QuietLog;

constexpr Amount kMostAmount = std::numeric_limits<Amount>::max();
/// A moment in 2027, and a player id that lots may name.
constexpr UnixTime kNow = 1'803'000'000;
constexpr std::int64_t kMe = 1001;

class FixedClock final : public WallClock {
public:
    UnixTime now() const override { return kNow; }
};

/// A record written out and read again is the same record: nothing of it is read one way and written
/// another.
template <class T>
void expectStable(const T& record) {
    const Json written = record;
    const auto again = decodeJson<T>(written);
    if (!again || Json(*again) != written)
        fail("an answer reads back otherwise once written out");
}
void expectStable(const RechargeOrderAnswer&) {
    // Every field is kept as text, so there is no record to write out.
}

void workOut(const Envelope&) {}
void workOut(const GuestRegisterAnswer& answer) {
    for (const auto& account : answer.UserInfos)
        (void)account.mayLogIn();
}
void workOut(const SmsLoginAnswer& answer) {
    for (const auto& account : answer.UserInfos)
        (void)account.mayLogIn();
}
void workOut(const CaptchaImageAnswer&) {}
void workOut(const SmsSendAnswer&) {}
void workOut(const BoundMobileAnswer&) {}
void workOut(const GuestUpgradeAnswer&) {}
void workOut(const InviteCodeInfo&) {}
void workOut(const RechargeOrderAnswer&) {}
void workOut(const IsRechargedAnswer&) {}
void workOut(const PrizeTemplateDetail&) {}
void workOut(const PrizeDetailAnswer&) {}
void workOut(const AuctionPackage&) {}
void workOut(const AuctionSaleAnswer&) {}
void workOut(const TaskRewardAnswer&) {}
void workOut(const SignInResult&) {}
void workOut(const LoginUserInfo&) {}
void workOut(const LotteryDrawAnswer&) {}
void workOut(const LotteryDrawResults&) {}
void workOut(const LotteryFeeAnswer&) {}
void workOut(const ExchangeCheckAnswer&) {}
void workOut(const MailAttachmentsAnswer&) {}
void workOut(const RoundLogAnswer&) {}
void workOut(const ActivityRewardAnswer&) {}
void workOut(const UpdateCheckAnswer& answer) {
    (void)answer.hasNewVersion();
}

template <class Row>
void workOut(const PagedAnswer<Row>& page) {
    for (const int pageSize : {1, 20, std::numeric_limits<int>::max()})
        (void)page.pageCount(pageSize);
}

void workOut(const AuctionListings& answer) {
    for (const auto& lot : answer.Records) {
        (void)lotMarks(lot, kNow, kMe);
        (void)rowPriceText(lot.AuctionPrice.value_or(0));
    }
}

void workOutQuest(const QuestRecord& quest) {
    (void)rowStateOf(quest);
    (void)canClaim(quest);
    (void)filledShare(progressOf(quest), targetOf(quest));
    (void)goUrlOf(quest);
    (void)progressText(quest);
}
void workOut(const QuestRecord& quest) {
    workOutQuest(quest);
}
void workOut(const QuestList& quests) {
    (void)taskRowOrder(quests);
    std::vector<Amount> demands;
    for (const auto& quest : quests) {
        workOutQuest(quest);
        demands.push_back(demandOf(quest));
    }
    if (!quests.empty())
        (void)barPercent(reachedOf(quests.back()), demands);
}

void workOut(const SignInInfo& info) {
    (void)isSignedToday(info);
}

void workOut(const ReliefWealthInfo& relief) {
    for (const Amount balance : {Amount{0}, kMostAmount})
        (void)isPoorEnoughForRelief(relief, balance, balance);
}

void workOut(const std::vector<MailRecord>& mails) {
    for (const auto& mail : mails) {
        (void)isMailTaken(mail);
        // As the list does: only a mail that has not expired is shown, with the time it has left.
        if (mail.ExpireTime && *mail.ExpireTime > kNow)
            (void)mailDeleteTime(*mail.ExpireTime - kNow);
    }
}

void workOut(const RankBoardAnswer& board) {
    (void)isAcceptedBoard(ApiAnswer<RankBoardAnswer>{true, board});
    (void)isFreshBoard(board, kNow);
    for (const int wanted : {kRankPageSize, std::numeric_limits<int>::max()})
        (void)rowsToShow(wanted, board);
}

/// Reads a body as the answer of a request whose record is `T`.
template <class T>
void readAnswer(std::string_view body) {
    const auto answer =
        decodeAnswer<T>(true, body.empty() ? std::nullopt : parseJson(body), "a fuzzed answer");
    (void)answer.succeeded();
    (void)answer.messageOr("");
    if (!answer.data)
        return;
    expectStable(*answer.data);
    workOut(*answer.data);
}

using Reader = void (*)(std::string_view body);

/// Every record that the client decodes an answer into, by name.
const std::map<std::string, Reader, std::less<>> kReaders{
    {"Envelope", &readAnswer<Envelope>},
    {"GuestRegisterAnswer", &readAnswer<GuestRegisterAnswer>},
    {"CaptchaImageAnswer", &readAnswer<CaptchaImageAnswer>},
    {"SmsLoginAnswer", &readAnswer<SmsLoginAnswer>},
    {"SmsSendAnswer", &readAnswer<SmsSendAnswer>},
    {"BoundMobileAnswer", &readAnswer<BoundMobileAnswer>},
    {"GuestUpgradeAnswer", &readAnswer<GuestUpgradeAnswer>},
    {"InviteCodeInfo", &readAnswer<InviteCodeInfo>},
    {"RechargeOrderAnswer", &readAnswer<RechargeOrderAnswer>},
    {"IsRechargedAnswer", &readAnswer<IsRechargedAnswer>},
    {"PrizeTemplatePage", &readAnswer<PagedAnswer<PrizeTemplate>>},
    {"PrizeTemplateDetail", &readAnswer<PrizeTemplateDetail>},
    {"PrizeRecordPage", &readAnswer<PagedAnswer<PrizeRecord>>},
    {"PrizeDetailAnswer", &readAnswer<PrizeDetailAnswer>},
    {"ExchangeRecordPage", &readAnswer<PagedAnswer<ExchangeRecord>>},
    {"AuctionListings", &readAnswer<AuctionListings>},
    {"AuctionPackage", &readAnswer<AuctionPackage>},
    {"AuctionSaleAnswer", &readAnswer<AuctionSaleAnswer>},
    {"QuestList", &readAnswer<QuestList>},
    {"QuestRecord", &readAnswer<QuestRecord>},
    {"TaskRewardAnswer", &readAnswer<TaskRewardAnswer>},
    {"SignInInfo", &readAnswer<SignInInfo>},
    {"SignInResult", &readAnswer<SignInResult>},
    {"ReliefWealthInfo", &readAnswer<ReliefWealthInfo>},
    {"LoginUserInfo", &readAnswer<LoginUserInfo>},
    {"LotteryDrawAnswer", &readAnswer<LotteryDrawAnswer>},
    {"LotteryDrawResults", &readAnswer<LotteryDrawResults>},
    {"LotteryFeeAnswer", &readAnswer<LotteryFeeAnswer>},
    {"ExchangeCheckAnswer", &readAnswer<ExchangeCheckAnswer>},
    {"MailList", &readAnswer<std::vector<MailRecord>>},
    {"MailAttachmentsAnswer", &readAnswer<MailAttachmentsAnswer>},
    {"RankBoardAnswer", &readAnswer<RankBoardAnswer>},
    {"RoundLogAnswer", &readAnswer<RoundLogAnswer>},
    {"UpdateCheckAnswer", &readAnswer<UpdateCheckAnswer>},
    {"ActivityRewardAnswer", &readAnswer<ActivityRewardAnswer>},
};

/// The handles that the calculations read, bound for the whole run.
struct Services {
    FixedClock clock;
    QuietLog log;
    ServiceScope scope;

    Services() {
        scope.bind(theClock, clock);
        scope.bind(theLogSink, log);
    }
};

} // namespace

} // namespace veruvu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const veruvu::Services services;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto end = input.find('\n');
    if (end == input.npos)
        return 0;
    if (const auto reader = veruvu::kReaders.find(input.substr(0, end)); reader != veruvu::kReaders.end())
        reader->second(input.substr(end + 1));
    return 0;
}
