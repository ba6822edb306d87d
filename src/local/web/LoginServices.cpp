#include "local/web/LoginServices.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "local/store/Crypto.h"
#include "local/store/Store.h"
#include "local/store/Users.h"

#include <fmt/format.h>

namespace veruvu::local {

namespace {

constexpr std::string_view kWrongSum = "计算结果不正确，请重新输入";
constexpr std::string_view kNoSum = "请先获取图片验证码";
constexpr std::string_view kSmsSent = "短信验证码已发送，请注意查收";
constexpr std::string_view kWrongSmsCode = "短信验证码错误，请重新输入";
constexpr std::string_view kSmsCodeSpent = "短信验证码已失效，请重新获取";
constexpr std::string_view kTokenRefused = "登录信息已过期，请重新验证手机号";
constexpr std::string_view kBadNumber = "手机号格式不正确";
constexpr std::string_view kNoDevice = "无法识别本机";
constexpr UnixTime kPhoneTokenLifetime = 30 * kSecondsPerDay;

} // namespace

LoginServices::LoginServices(Store& store, Users& users, SmsSink sms)
    : _store(store), _users(users), _sms(std::move(sms)) {}

void LoginServices::addTo(WebRouter& router) {
    router.add("POST", "/v2/User/Guest2", kOpen, [this](const WebCall& call) { return guestRegister(call); });
    router.add("GET", "/v2/Login/ArithmeticValidateCode", kOpen,
               [this](const WebCall& call) { return arithmeticCode(call); });
    router.add("POST", "/v2/Login/CheckArithmeticValidateCode", kOpen,
               [this](const WebCall& call) { return checkArithmeticCode(call); });
    router.add("POST", "/v2/Login/SmsValidateCode", kOpen,
               [this](const WebCall& call) { return smsLogin(call); });
    router.add("POST", "/v2/Login/SmsToken", kOpen, [this](const WebCall& call) { return tokenLogin(call); });
}

std::optional<Sum> LoginServices::shownSum(std::string_view number) const {
    const auto found = _sums.find(number);
    return found == _sums.end() ? std::nullopt : std::optional(found->second);
}

HttpResponse LoginServices::guestRegister(const WebCall& call) {
    // The first serial of the client key is the device's own; the client logs in with it.
    const auto serials = split(call.field("ClientKey").value_or(""), ",");
    if (serials.empty() || serials.front().empty())
        return WebReply::refusal(kNoDevice);
    const std::string& device = serials.front();
    Json answer = Json::object();
    _store.transact([&](Transaction& transaction) {
        const auto known =
            transaction.row("SELECT id, nickname FROM users WHERE guest_serial = ?", {digestHex(device)});
        if (known) {
            answer["UserInfos"] = Json::array({{{"UserId", known->integer(0)},
                                                {"NickName", known->text(1)},
                                                {"LoginRight", loginRightOf(transaction, known->integer(0))},
                                                {"SerialId", device}}});
            return;
        }
        answer["UserId"] = _users.guest(transaction, device);
    });
    return WebReply::success(std::move(answer));
}

HttpResponse LoginServices::arithmeticCode(const WebCall& call) {
    const auto number = call.field("Tel").value_or("");
    if (!looksLikeMobile(number))
        return WebReply::refusal(kBadNumber);
    const Sum sum = drawSum();
    _sums.insert_or_assign(number, sum);
    return WebReply::success({{"Base64Str", drawCaptchaPicture(sum)}});
}

HttpResponse LoginServices::checkArithmeticCode(const WebCall& call) {
    const auto number = call.field("Tel").value_or("");
    const auto found = _sums.find(number);
    if (found == _sums.end())
        return WebReply::refusal(kNoSum);
    const int expected = found->second.answer();
    _sums.erase(found);
    if (call.field("ValidateCode") != std::to_string(expected))
        return WebReply::refusal(kWrongSum);
    const auto sent = SmsCode::drawn();
    _smsCodes.insert_or_assign(number, sent);
    if (_sms)
        _sms(number, fmt::format("【黑五棋牌】您的登录验证码是 {}，{}分钟内有效，请勿告诉他人。", sent.code,
                                 SmsCode::kMinutes));
    return WebReply::success({{"Message", kSmsSent}});
}

int LoginServices::loginRightOf(Transaction& transaction, UserId user) const {
    return _users.mayLogIn(transaction, user) ? kMayLogIn : kMayNotLogIn;
}

Json LoginServices::accountsOf(std::string_view number) {
    Json accounts = Json::array();
    _store.transact([&](Transaction& transaction) {
        for (const auto& row : transaction.rows("SELECT id, nickname FROM users WHERE mobile = ? ORDER BY id",
                                                {std::string(number)}))
            accounts.push_back({{"UserId", row.integer(0)},
                                {"NickName", row.text(1)},
                                {"LoginRight", loginRightOf(transaction, row.integer(0))},
                                {"SerialId", ""}});
    });
    return accounts;
}

HttpResponse LoginServices::smsLogin(const WebCall& call) {
    const auto number = call.field("Tel").value_or("");
    const auto found = _smsCodes.find(number);
    if (found == _smsCodes.end()) // none sent, or spent by a login: typing it again is no use
        return WebReply::refusal(kSmsCodeSpent);
    const auto answer = found->second.take(call.field("ValidateCode"));
    if (answer == SmsCode::Answer::Wrong)
        return WebReply::refusal(kWrongSmsCode);
    _smsCodes.erase(found);
    if (answer == SmsCode::Answer::Spent)
        return WebReply::refusal(kSmsCodeSpent);
    std::string token;
    _store.transact([&](Transaction& transaction) {
        token = _users.issuePhoneToken(transaction, number, theClock->now() + kPhoneTokenLifetime);
    });
    return WebReply::success({{"Token", token}, {"UserInfos", accountsOf(number)}});
}

HttpResponse LoginServices::tokenLogin(const WebCall& call) {
    const auto number = call.field("Tel").value_or("");
    std::optional<std::string> phone;
    _store.transact([&](Transaction& transaction) {
        phone = _users.phoneOfToken(transaction, call.field("TokenKey").value_or(""));
    });
    if (!phone || *phone != number)
        return WebReply::refusal(kTokenRefused);
    return WebReply::success({{"UserInfos", accountsOf(number)}});
}

} // namespace veruvu::local
