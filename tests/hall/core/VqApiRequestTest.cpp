/*
 * Pins down what VqApiRequest puts on the wire: method, path, parameter names, their order and
 * their encoding. A table pairs a call with the exact string that WebLoop's server should record,
 * and one test sends the rows one by one and compares. The other tests cover the URL template of
 * the update check and the calls that stay silent while a value they need is missing. No response
 * is scripted here, so the server gives its default success to each request.
 */
#include "engine/storage/Codecs.h"
#include "hall/core/WebLoop.h"
#include "hall/mgrs/HallEventType.h"
#include "host/Phone.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace HallEventType;

// These values come from WebLoop: its host config gives the app and game ids, its Myself the user
// and session key, and its ApiAppFacts the channel. A change there has to be made here too. The
// order matters, because whole strings are compared.
constexpr auto kCommon = "AppId=7&GameId=353&Uid=42&Key=sk&Channel=release";

// Only the three getters shape the order request: the plugin name is sent as Channel, next to the
// platform and the order info. The remaining overrides are there because the interface demands
// them.
class FakePayPlugin final : public PayPlugin {
    std::string getPluginName() const override { return "quickpay"; }
    std::string getPlatform() const override { return "android"; }
    // Holds '=' and '&' on purpose. The text must arrive as the single value sku%3D1%26n%3D2; left
    // unencoded, it would add a parameter n to the request.
    std::string getOrderInfo() const override { return "sku=1&n=2"; }
    void setCallback(PayCallback) override {}
    void resetPayState() override {}
    void payForProduct(const PayOrderInfo&) override {}
    void replaceOrder(const PayOrderInfo&) override {}
};

// One row of the table. The name appears in the failure trace.
struct RequestCase {
    std::string_view name;
    // Takes the request builder as an argument, so the table can be built without a WebLoop and
    // each test can pass its own.
    std::function<void(VqApiRequest&)> send;
    // Has the form that WebLoop records: method, path and parameters with single spaces between
    // them. The parameters are the query if the URL has one and the body otherwise, so a GET and a
    // POST are written alike.
    std::string expected;
};

// A callback for calls whose answer does not matter here. There is no argument to deduce T from,
// so the caller names the answer type.
template <class T>
ApiCallback<T> ignore() {
    return [](const ApiAnswer<T>&) {};
}

// The parameters of the two relief calls. The signature is the MD5 of the session key with
// WebLoop's kSalt directly behind it, and ClientKey is the device id from ApiAppFacts. It is
// computed here instead of being written out, so the inputs stay visible.
std::string signedCommon() {
    return std::string(kCommon) + "&SignKey=" + MD5String("sk0123456789abcdef") + "&ClientKey=dev-1";
}

// Some rows show when a parameter is left out. A ticket exchange without a phone drops the address
// and name as well, though both were given. Tasks without a category send no CategoryId, and the
// public winners list carries no user or key. An empty sign-in code, by contrast, is still sent as
// "ValidateCode=". The spelling also differs by call (Uid, uid or UserId; Key, key or SessionKey),
// so it must not be unified.
const std::vector<RequestCase>& requestCases() {
    // Static, so the order row's lambda can use it without a capture and it lives as long as the
    // table.
    static const FakePayPlugin plugin;
    // Values are form-encoded: a space becomes '+', a real '+' becomes %2B, and other text goes
    // out as its UTF-8 bytes, so 张 is %E5%BC%A0. The game id of the round logs is the exception:
    // the caller passes it encoded, and 353%26242 must go out unchanged, not as 353%2526242. The
    // sale price of 5000000000 does not fit in 32 bits and must arrive whole.
    static const std::vector<RequestCase> cases = {
        // Login and account.
        {"guest", [](auto& api) { api.requestGuestRegister("c k"); },
         "POST /v2/User/Guest2 ProductKey=353&ClientKey=c+k&Spm=tag+1&AppId=7"},
        {"captcha", [](auto& api) { api.requestArithmeticValidateCode("138"); },
         "GET /v2/Login/ArithmeticValidateCode Uid=42&Key=sk&AppId=7&Tel=138"},
        {"captcha check", [](auto& api) { api.requestCheckArithmeticValidateCode("138", "12"); },
         "POST /v2/Login/CheckArithmeticValidateCode Uid=42&Key=sk&AppId=7&ValidateCode=12&Tel=138"},
        {"sms login", [](auto& api) { api.requestSmsValidateCode("138", "9876"); },
         "POST /v2/Login/SmsValidateCode Uid=42&Key=sk&AppId=7&ValidateCode=9876&Tel=138&spm=tag+1&OsType=3"},
        {"sms token", [](auto& api) { api.requestGetUerIds("138", "t=1"); },
         "POST /v2/Login/SmsToken Uid=42&Key=sk&AppId=7&TokenKey=t%3D1&Tel=138"},
        {"random nick", [](auto& api) { api.requestRandomNickName(); },
         "GET /v2/User/RandomNick Uid=42&Key=sk&AppId=7"},
        {"sms", [](auto& api) { api.requestSMS("138", ignore<SmsSendAnswer>()); },
         "POST /v2/Sms UserId=42&SessionKey=sk&Type=1&Tel=138&AppId=7"},
        {"bind mobile", [](auto& api) { api.requestBindMobile("55", "138", ignore<Envelope>()); },
         "POST /v2/BindMobile UserId=42&SessionKey=sk&Code=55&Tel=138&AppId=7"},
        {"bound mobile", [](auto& api) { api.requestGetBindMobile(); },
         "GET /v2/User/UserBindMobile Uid=42&Key=sk&AppId=7"},
        {"guest upgrade",
         [](auto& api) { api.requestGuestNormal("me", "a+b", "77", ignore<GuestUpgradeAnswer>()); },
         "POST /v2/user/GuestNormal Uid=42&Key=sk&UserName=me&Password=a%2Bb&VerifyCode=77&AppId=7"},
        {"verify picture", [](auto& api) { api.requestGetVerifyImg(); },
         "GET /v2/Code/ValidateCode uid=42&key=sk&AppId=7"},
        {"verify code", [](auto& api) { api.requestValidateCode("77", "138", ignore<Envelope>()); },
         "POST /v2/Code/ValidateCode Uid=42&Key=sk&ValidateCode=77&Tel=138&AppId=7"},
        {"bind invite", [](auto& api) { api.requestBindInviteCode("AB 1", ignore<Envelope>()); },
         "POST /v2/User/BindingInviteCode Uid=42&Key=sk&InviteCode=AB+1&AppId=7"},
        {"check invite", [](auto& api) { api.requestCheckBindInviteCode(); },
         "POST /v2/User/CheckBindingInviteCode Uid=42&Key=sk&AppId=7"},
        // Economy.
        {"order", [](auto& api) { api.requestCreateOrder(3, plugin, ignore<RechargeOrderAnswer>()); },
         "POST /v2/Recharge/Order Uid=42&Key=sk&RechargeId=3&AppId=7&Channel=quickpay&platform=android&"
         "OrderInfo=sku%3D1%26n%3D2"},
        {"first recharge", [](auto& api) { api.requestUserPurchaseCountCheck(3); },
         "POST /v2/Recharge/UserPurchaseCountCheck Uid=42&Key=sk&RechargeId=3&AppId=7"},
        {"is recharged", [](auto& api) { api.requestIsRecharged(); },
         std::string("GET /v2/recharge/isrecharged ") + kCommon},
        {"prize templates", [](auto& api) { api.requestAwardTicketList(2, 20); },
         "GET /v2/Prize/PrizeTemplateList Uid=42&Key=sk&PageIndex=2&PageSize=20&AppId=7"},
        {"template detail", [](auto& api) { api.requestAwardDetail(9); },
         "POST /v2/Prize/PrizeTemplateDetail Uid=42&Key=sk&PrizeTemplateId=9&AppId=7"},
        {"ticket exchange, short",
         [](auto& api) { api.requestAwardTicket2(9, 1, {.address = "a", .name = "b"}); },
         "POST /v2/Prize/PrizeTicketExchange Uid=42&Key=sk&PrizeTemplateId=9&ExchangeAmount=1&AppId=7"},
        {"ticket exchange, addressed",
         [](auto& api) { api.requestAwardTicket2(9, 1, {.address = "1 A&B", .name = "张", .phone = "138"}); },
         "POST /v2/Prize/PrizeTicketExchange Uid=42&Key=sk&PrizeTemplateId=9&ExchangeAmount=1&"
         "ReceiverAddress=1+A%26B&ReceiverName=%E5%BC%A0&ContactTel=138&AppId=7"},
        {"exchange log", [](auto& api) { api.requestAwardRecord(1, 20); },
         "GET /v2/Prize/PrizeExchangeLogList Uid=42&Key=sk&PageIndex=1&PageSize=20&AppId=7"},
        {"own prizes", [](auto& api) { api.requestPrizeList(1, 20); },
         "POST /v2/Prize/MyPrizeList Uid=42&Key=sk&PageIndex=1&PageSize=20&AppId=7"},
        {"prize detail", [](auto& api) { api.requestPrizeDetail(4); },
         "POST /v2/Prize/PrizeDetail Uid=42&Key=sk&PrizeId=4&AppId=7"},
        {"prize exchange",
         [](auto& api) { api.requestPrizeExchange(4, {.address = "x", .name = "y", .phone = "z"}); },
         "POST /v2/Prize/PrizeExchange Uid=42&Key=sk&PrizeId=4&ReceiverAddress=x&ReceiverName=y&ContactTel=z&"
         "AppId=7"},
        {"auction search", [](auto& api) { api.requestAuctionItemsOrder("a b&c=d+%"); },
         "GET /v2/Auction/AuctionItemsOrder uid=42&key=sk&AuctionCode=a+b%26c%3Dd%2B%25&AppId=7"},
        {"own lots", [](auto& api) { api.requestMineAuctionList(); },
         "GET /v2/Auction/MyAuctionItemsOrder uid=42&key=sk&AppId=7"},
        {"auction package", [](auto& api) { api.requestAuctionItemsPackage(); },
         "GET /v2/Auction/UserAuctionItems uid=42&key=sk&AppId=7"},
        {"sell", [](auto& api) { api.requestAuctionItem(27, 5'000'000'000, 2, ignore<AuctionSaleAnswer>()); },
         "POST /v2/Auction/ItemAuction Uid=42&Key=sk&ItemId=27&Price=5000000000&AuctionCount=2&AppId=7"},
        {"revoke", [](auto& api) { api.requestRevokeAuctionItem(8, ignore<Envelope>()); },
         "POST /v2/Auction/ItemCancel Uid=42&Key=sk&AuctionId=8&AppId=7"},
        {"buy", [](auto& api) { api.requestAuctionBuyProps(8, ignore<Envelope>()); },
         "POST /v2/Auction/BuyProps Uid=42&Key=sk&AuctionId=8&AppId=7"},
        // Engagement.
        {"tasks", [](auto& api) { api.requestTaskInfo(3); },
         std::string("GET /v2/UserTasks ") + kCommon + "&CategoryId=3"},
        {"tasks, all", [](auto& api) { api.requestTaskInfo(); }, std::string("GET /v2/UserTasks ") + kCommon},
        {"active tasks", [](auto& api) { api.requestActiveTaskInfo(); },
         std::string("GET /v2/UserTasks ") + kCommon + "&Type=7"},
        {"gift task", [](auto& api) { api.requestGiftTaskInfo(11); },
         std::string("GET /v2/UserQuest ") + kCommon + "&QuestId=11"},
        {"task reward", [](auto& api) { api.requestTaskReward(11); },
         std::string("POST /v2/TaskReward/11 ") + kCommon},
        {"sign-in state", [](auto& api) { api.requestSignInInfo(); },
         "GET /v2/SignIn/ClassId/5/UserId/42 SessionKey=sk&AppId=7"},
        {"sign in", [](auto& api) { api.requestSingInDo2(5, ""); },
         "POST /v2/SignInV2/ClassId/5/UserId/42 SessionKey=sk&AppId=7&ValidateCode="},
        {"relief state", [](auto& api) { api.requestGetReliefWealthInfo(); },
         "GET /v2/Game/ReliefWealth " + signedCommon()},
        {"relief", [](auto& api) { api.requestGetReliefWealth(); },
         "POST /v2/Game/ReliefWealth " + signedCommon()},
        {"lottery draws", [](auto& api) { api.requestUserLoginInfo(); },
         "GET /v2/Login/UserInfo Uid=42&Key=sk&AppId=7"},
        {"winners, public", [](auto& api) { api.requestLotteryDrawResults(true, 2, 1, 30); },
         "GET /v2/Lottery/DrawResults LotteryId=2&PageSize=30&PageIndex=1&AppId=7"},
        {"winners, own", [](auto& api) { api.requestLotteryDrawResults(false, 2); },
         "GET /v2/Lottery/DrawResults LotteryId=2&PageSize=20&PageIndex=1&AppId=7&Uid=42&Key=sk"},
        {"draw", [](auto& api) { api.requestLottery(2); },
         "POST /v2/Lottery/DrawResult Uid=42&Key=sk&LotteryId=2&AppId=7"},
        {"activity check", [](auto& api) { api.requestCheckActivity1(); },
         "GET /v2/Activity/201708/Check Uid=42&Key=sk&AppId=7"},
        {"activity exchange", [](auto& api) { api.requestActivity1(2); },
         "POST /v2/Activity/201708 Uid=42&Key=sk&Type=2&AppId=7"},
        // Mail, rank boards, round logs and the update check.
        {"mails", [](auto& api) { api.requestMailListDetail(); }, "GET /v2/mails Uid=42&Key=sk&AppId=7"},
        {"delete mails", [](auto& api) { api.requestMailListDetele(); },
         "DELETE /v2/mails Uid=42&Key=sk&AppId=7"},
        {"claim one", [](auto& api) { api.requestMailIdReceive(90); },
         "POST /v2/MailAttachment/90 Uid=42&Key=sk&AppId=7"},
        {"claim all", [](auto& api) { api.requestMailListReceive(); },
         "POST /v2/MailAttachments Uid=42&Key=sk&AppId=7"},
        {"read", [](auto& api) { api.requestMailIdRead(90); },
         "POST /v2/MailReaded/90 Uid=42&Key=sk&AppId=7"},
        {"active board", [](auto& api) { api.requireUserVipRank(); },
         "GET /v2/Rank/UserVipRank uid=42&key=sk&AppId=7&Spm=tag+1"},
        {"winners board", [](auto& api) { api.requireGameWinRoundRank(); },
         "GET /v2/Rank/GameWinRoundRank uid=42&key=sk&AppId=7"},
        {"board status", [](auto& api) { api.requireEditRBStatus(2, 0, ignore<Envelope>()); },
         "POST /v2/Rank/EditRBStatus Uid=42&Key=sk&RBStatus=0&Type=2&AppId=7"},
        {"motto", [](auto& api) { api.requestEditSignATure("好 运", ignore<Envelope>()); },
         "POST /v2/Rank/EditSignATure Uid=42&Key=sk&SignATure=%E5%A5%BD+%E8%BF%90&AppId=7"},
        {"round logs", [](auto& api) { api.requestBoxRecordList("353%26242"); },
         "GET /v2/GameBox/RoundLogs uid=42&key=sk&gameId=353%26242&appId=7&TimeStamp=0"},
    };
    return cases;
}

} // namespace

TEST(VqApiRequest, SendsEachRequestWithItsMethodPathAndParameterOrder) {
    // One loop serves all rows, so whatever an answer stores in the session is still there for the
    // rows after it.
    WebLoop loop;
    for (const auto& request : requestCases()) {
        SCOPED_TRACE(request.name);
        // Drops the request of the row before; otherwise the wait below would end at once and
        // front() would be the old request.
        loop.requests.clear();
        request.send(loop.api());
        loop.runUntil([&] { return !loop.requests.empty(); });
        // Ends the test if nothing arrived, since front() on an empty vector is undefined. A mere
        // mismatch in the next line lets the other rows run on.
        ASSERT_EQ(loop.requests.size(), 1u);
        EXPECT_EQ(loop.requests.front(), request.expected);
    }
}

// The template in WebLoop names $channel$ twice, so replacing only its first occurrence would
// leave the second in the URL. The app name contains a space, which shows that the values are
// encoded as they are filled in.
TEST(VqApiRequest, FillsEveryPlaceholderOfTheUpdateTemplate) {
    WebLoop loop;
    loop.api().requestCheckAppUpdate();
    loop.runUntil([&] { return !loop.requests.empty(); });
    ASSERT_EQ(loop.requests.size(), 1u);
    // Compares everything up to the percentile, which comes last in the template because only its
    // range is checked.
    EXPECT_TRUE(
        loop.requests.front().starts_with("GET /check v=1.2.0-3&app=vavuzu+hall&c=release&again=release&p="))
        << loop.requests.front();
    // The last '=' belongs to p, so the rest of the string is its value. Were the placeholder
    // still there, the prefix check would pass but stoi would throw and fail the test.
    const auto percentile = std::stoi(loop.requests.front().substr(loop.requests.front().rfind('=') + 1));
    // Both ends belong to the range: 1 and 100 are valid, 0 is not.
    EXPECT_GE(percentile, 1);
    EXPECT_LE(percentile, 100);
}

TEST(VqApiRequest, SendsNothingWhereARequestLacksItsLottery) {
    WebLoop loop;
    // Each of these three calls lacks something: the first a lottery id, the second the session's
    // collectionLotteryId, and the third a valid page, as pages count from 1.
    loop.api().requestLotteryDrawResults(true, std::nullopt);
    loop.api().requestLotteryFeeType();
    loop.api().requestAwardTicketList(0);
    // There is no event or request to wait for, so the test gives a wrongly sent one half a second
    // to reach the server.
    loop.run(0.5);
    EXPECT_TRUE(loop.requests.empty());
    // The caller gets no failure event either; a skipped call leaves no trace on the bus.
    EXPECT_TRUE(loop.bus.published.empty());

    // The same call goes out once the id is set, which shows that the missing id was what held it
    // back.
    loop.session.collectionLotteryId = 6;
    loop.api().requestLotteryFeeType();
    loop.runUntil([&] { return !loop.requests.empty(); });
    ASSERT_EQ(loop.requests.size(), 1u);
    // This request carries the lottery id alone, without user, key or app id.
    EXPECT_EQ(loop.requests.front(), "GET /v2/Activity/CurrentFeeValue LotteryId=6");
}

} // namespace veruvu::testing
