#pragma once

#include "base/Log.h"
#include "base/Text.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/AnswerBus.h"
#include "hall/core/ApiForm.h"
#include "hall/core/VqApiClient.h"
#include "hall/mgrs/HallDataMgr.h"

namespace veruvu {

class PayPlugin;

template <class T>
using ApiCallback = std::function<void(const ApiAnswer<T>&)>;

/// What the request builder reads of the app at each call, beyond the user and the host's configuration.
struct ApiAppFacts {
    std::function<std::string()> appChannel;
    /// The marketing tag.
    std::function<std::string()> spm;
    std::function<std::string()> deviceId;
    /// The app's version, "-", and the hall's resource version.
    std::function<std::string()> fullVersion;
    /// The sign-in class of the sign-in configuration.
    std::function<std::optional<int>()> signInClassId;
};

/// A delivery address; the long form of an exchange is sent only when all three are given.
struct PrizeReceiver {
    std::optional<std::string> address;
    std::optional<std::string> name;
    std::optional<std::string> phone;

    bool isComplete() const { return address && name && phone; }
};

/// Builds every request of the web API and delivers every answer, decoded once into its record: to a callback
/// when the caller gives one, else on the hall's event bus. The user's credentials are read at each call.
class VqApiRequest : public Tracked {
public:
    static constexpr std::string_view kReliefSaltSetting = "reliefWealthSignSalt";
    static constexpr int kDefaultPageSize = 20;

    /// Reads the base URLs once, from the host's configuration. Answers are stored in `theHallDataMgr` and
    /// published on `theAnswerBus`, which need only exist once answers come.
    explicit VqApiRequest(ApiAppFacts facts);

    // Login and account.
    void requestGuestRegister(std::string_view clientKey);
    void requestArithmeticValidateCode(std::string_view phone);
    void requestCheckArithmeticValidateCode(std::string_view phone, std::string_view code);
    void requestSmsValidateCode(std::string_view phone, std::string_view smsCode);
    void requestGetUerIds(std::string_view phone, std::string_view token);
    void requestRandomNickName();
    void requestSMS(std::string_view phone, ApiCallback<SmsSendAnswer> done);
    void requestBindMobile(std::string_view smsCode, std::string_view phone, ApiCallback<Envelope> done);
    void requestGetBindMobile();
    void requestGuestNormal(std::string_view userName, std::string_view storedPassword,
                            std::string_view pictureCode, ApiCallback<GuestUpgradeAnswer> done);
    /// Publishes when no callback is given.
    void requestGetVerifyImg(ApiCallback<CaptchaImageAnswer> done = {});
    void requestValidateCode(std::string_view pictureCode, std::string_view phone,
                             ApiCallback<Envelope> done);
    void requestBindInviteCode(std::string_view inviteCode, ApiCallback<Envelope> done);
    void requestCheckBindInviteCode();

    // Purchases, award-ticket prizes and the auction house.
    void requestCreateOrder(int rechargeId, const PayPlugin& plugin, ApiCallback<RechargeOrderAnswer> done);
    void requestUserPurchaseCountCheck(int rechargeId);
    void requestIsRecharged();
    void requestAwardTicketList(int pageIndex, int pageSize = kDefaultPageSize);
    void requestAwardDetail(int prizeTemplateId);
    void requestAwardTicket2(int prizeTemplateId, int amount = 1, const PrizeReceiver& receiver = {});
    void requestAwardRecord(int pageIndex, int pageSize = kDefaultPageSize);
    void requestPrizeList(int pageIndex, int pageSize = kDefaultPageSize);
    void requestPrizeDetail(int prizeId);
    void requestPrizeExchange(int prizeId, const PrizeReceiver& receiver = {});
    void requestAuctionItemsOrder(std::string_view auctionCode);
    void requestMineAuctionList();
    void requestAuctionItemsPackage();
    void requestAuctionItem(int itemId, Amount price, Amount count, ApiCallback<AuctionSaleAnswer> done);
    void requestRevokeAuctionItem(std::int64_t auctionId, ApiCallback<Envelope> done);
    void requestAuctionBuyProps(std::int64_t auctionId, ApiCallback<Envelope> done);

    // Tasks, sign-in, relief money, lottery and activities.
    void requestTaskInfo(std::optional<int> categoryId = std::nullopt);
    void requestActiveTaskInfo();
    void requestGiftTaskInfo(int questId);
    /// The context comes back unchanged with the answer.
    void requestTaskReward(int questId, TaskRewardContext context = {});
    void requestSignInInfo(ApiCallback<SignInInfo> done = {});
    void requestSingInDo2(int classId, std::string_view pictureCode);
    void requestGetReliefWealthInfo();
    void requestGetReliefWealth();
    void requestUserLoginInfo();
    /// Sends nothing without a lottery id.
    void requestLotteryDrawResults(bool isPublic, std::optional<int> lotteryId, int pageIndex = 1,
                                   int pageSize = kDefaultPageSize);
    void requestLottery(int lotteryId);
    /// Sends nothing while the collection lottery is unknown.
    void requestLotteryFeeType();
    void requestCheckActivity1();
    /// Publishes when no callback is given.
    void requestActivity1(int exchangeType, ApiCallback<Envelope> done = {});

    // Mail, rank boards, round logs and the update check.
    void requestMailListDetail();
    void requestMailListDetele();
    void requestMailIdReceive(std::int64_t mailId);
    void requestMailListReceive();
    void requestMailIdRead(std::int64_t mailId);
    void requireUserVipRank();
    void requireGameWinRoundRank();
    void requireEditRBStatus(int boardType, int status, ApiCallback<Envelope> done);
    void requestEditSignATure(std::string_view motto, ApiCallback<Envelope> done);
    /// The game-id list comes encoded already.
    void requestBoxRecordList(std::string_view encodedGameIds);
    void requestCheckAppUpdate();

private:
    enum class Method { Get, Post, Delete };

    template <class T>
    void send(Method method, std::string_view path, const ApiForm& form, ApiCallback<T> deliver) {
        sendJson(method, path, form,
                 whileAlive([path = pathOfUrl(path),
                             deliver = std::move(deliver)](bool ok, const std::optional<Json>& data) {
                     deliver(decodeAnswer<T>(ok, data, path));
                 }));
    }
    void sendJson(Method method, std::string_view path, const ApiForm& form, VqApiClient::JsonAnswer done);

    /// Hands the answer to the bus under that event.
    template <class T>
    ApiCallback<T> publisher(Event<ApiAnswer<T>> event) {
        return [event](const ApiAnswer<T>& answer) { theAnswerBus->publish(event, answer); };
    }
    /// Publishes under the first event for page 1 and under the second for later pages; nothing below 1.
    template <class T>
    void sendPaged(Method method, std::string_view path, int pageIndex, int pageSize,
                   Event<ApiAnswer<PagedAnswer<T>>> firstPage, Event<ApiAnswer<PagedAnswer<T>>> laterPage,
                   std::function<void(const ApiAnswer<PagedAnswer<T>>&)> store = {}) {
        if (pageIndex < 1)
            return;
        const auto event = pageIndex == 1 ? firstPage : laterPage;
        ApiForm form = uidKey();
        form.add("PageIndex", pageIndex).add("PageSize", pageSize).add("AppId", appId());
        send<PagedAnswer<T>>(method, path, form, [event, store](const ApiAnswer<PagedAnswer<T>>& answer) {
            if (store)
                store(answer);
            theAnswerBus->publish(event, answer);
        });
    }

    /// `Uid`, `Key`.
    ApiForm uidKey() const;
    /// `uid`, `key`.
    ApiForm lowerUidKey() const;
    /// `AppId`, `GameId`, `Uid`, `Key`, `Channel`.
    ApiForm common() const;
    /// The common parameters and the relief-money signature.
    ApiForm signedCommon() const;
    int appId() const;
    std::string channel() const;
    std::string spm() const;
    int osType() const;

    ApiAppFacts _facts;
    std::string _apiBase;
    std::string _updateTemplate;
};

inline Service<VqApiRequest> theVqApiRequest;

} // namespace veruvu
