#include "local/web/AccountServices.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/storage/Config.h"
#include "local/store/Store.h"
#include "local/store/Users.h"

#include <fmt/format.h>

namespace veruvu::local {

namespace {

constexpr std::string_view kNoPicture = "图片验证码已失效，请点击“换一张”";
constexpr std::string_view kWrongSum = "计算结果不正确，请重新输入";
constexpr std::string_view kPictureSpent = "计算结果不正确，请点击“换一张”后重新输入";
/// The upgrade dialog keeps its picture after a wrong answer, so a picture takes a few answers; guessing
/// through every sum still needs new pictures.
constexpr int kPictureTries = 3;
constexpr std::string_view kBadNumber = "手机号格式不正确";
constexpr std::string_view kCodeSent = "短信验证码已发送，请注意查收";
constexpr std::string_view kWrongCode = "短信验证码错误，请重新输入";
constexpr std::string_view kCodeSpent = "短信验证码已失效，请重新获取";
constexpr std::string_view kNotGuest = "该账号已经是正式账号";
constexpr std::string_view kNumberTaken = "该手机号已注册，请直接登录";
constexpr std::string_view kBadPassword = "密码格式不正确";
constexpr std::string_view kAlreadyBound = "该账号已绑定手机";
constexpr std::string_view kNoneBound = "该账号尚未绑定手机";
constexpr std::string_view kInviteBound = "您已经绑定过邀请码了";
constexpr std::string_view kUnknownInvite = "邀请码不存在，请核对后再输入";
constexpr std::string_view kOwnInvite = "不能绑定自己的邀请码";
constexpr int kSmsTypeBinding = 1;
/// The reward kind of coins.
constexpr int kWealthGift = 0;
/// The stored form of a password: a lower-case hexadecimal MD5 digest.
constexpr std::size_t kStoredPasswordLength = 32;

constexpr std::array kFamilyNames{"云", "林", "江", "白", "苏", "叶", "沈", "顾", "陆", "温"};
constexpr std::array kGivenNames{"清风", "明月", "小鱼", "长歌", "飞雪",
                                 "青山", "星河", "听雨", "远舟", "半夏"};

bool isStoredPassword(std::string_view text) {
    return text.size() == kStoredPasswordLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

AccountServices::Rules accountRulesOf(const Config& settings) {
    auto codes = split(settings.GetStringDefault("Settings.inviteCodes"), ",");
    for (auto& code : codes)
        code = std::string(trim(code));
    std::erase_if(codes, [](const std::string& code) { return code.empty(); });
    return {.inviteCodes = std::move(codes),
            .upgradeGift = std::max(0, settings.GetIntDefault("Upgrade.Wealth", 0))};
}

AccountServices::AccountServices(const Centre& centre, SmsSink sms, Rules rules)
    : _centre(centre), _sms(std::move(sms)), _rules(std::move(rules)) {}

void AccountServices::addTo(WebRouter& router) {
    const auto bound = [this](HttpResponse (AccountServices::*service)(const WebCall&)) {
        return [this, service](const WebCall& call) { return (this->*service)(call); };
    };
    router.add("GET", "/v2/Code/ValidateCode", {kLowerUidKey}, bound(&AccountServices::drawPicture));
    router.add("POST", "/v2/Code/ValidateCode", kSession, bound(&AccountServices::checkPicture));
    router.add("POST", "/v2/user/GuestNormal", kSession, bound(&AccountServices::upgradeGuest));
    router.add("POST", "/v2/Sms", {kUserIdSessionKey}, bound(&AccountServices::sendBindingCode));
    router.add("POST", "/v2/BindMobile", {kUserIdSessionKey}, bound(&AccountServices::bindMobile));
    router.add("GET", "/v2/User/UserBindMobile", kSession, bound(&AccountServices::boundMobile));
    router.add("POST", "/v2/User/BindingInviteCode", kSession, bound(&AccountServices::bindInviteCode));
    router.add("POST", "/v2/User/CheckBindingInviteCode", kSession, bound(&AccountServices::checkInviteCode));
    router.add("GET", "/v2/User/RandomNick", kSession, bound(&AccountServices::randomNickname));
}

std::optional<Sum> AccountServices::pictureShownTo(UserId user) const {
    const auto found = _pictures.find(user);
    return found == _pictures.end() ? std::nullopt : std::optional(found->second.sum);
}

bool AccountServices::takeRightAnswer(UserId user, const std::optional<std::string>& typed) {
    const auto found = _pictures.find(user);
    if (found == _pictures.end())
        return false;
    const bool right = typed == std::to_string(found->second.sum.answer());
    _pictures.erase(found); // one answer per picture, so that guessing needs a new picture each time
    return right;
}

HttpResponse AccountServices::drawPicture(const WebCall& call) {
    const Sum sum = drawSum();
    _pictures.insert_or_assign(*call.user, Picture{sum, kPictureTries});
    return WebReply::success({{"Base64Str", drawCaptchaPicture(sum)}});
}

HttpResponse AccountServices::checkPicture(const WebCall& call) {
    const auto number = call.field("Tel").value_or("");
    const auto found = _pictures.find(*call.user);
    if (found == _pictures.end())
        return WebReply::refusal(kNoPicture);
    if (call.field("ValidateCode") != std::to_string(found->second.sum.answer())) {
        if (--found->second.triesLeft > 0)
            return WebReply::refusal(kWrongSum);
        _pictures.erase(found);
        return WebReply::refusal(kPictureSpent);
    }
    _pictures.erase(found); // a picture sends one code
    if (!looksLikeMobile(number))
        return WebReply::refusal(kBadNumber);
    sendCode(*call.user, number, "账号升级");
    return WebReply::success({{"Message", kCodeSent}});
}

void AccountServices::sendCode(UserId user, const std::string& number, std::string_view purpose) {
    auto sent = SmsCode::drawn();
    if (_sms)
        _sms(number, fmt::format("【黑五棋牌】您正在进行{}，验证码是 {}，{}分钟内有效，请勿告诉他人。",
                                 purpose, sent.code, SmsCode::kMinutes));
    _codes.insert_or_assign(user, std::pair(number, std::move(sent)));
}

std::optional<std::string_view> AccountServices::takeCode(UserId user, const std::string& number,
                                                          const std::optional<std::string>& typed) {
    const auto found = _codes.find(user);
    if (found == _codes.end() || found->second.first != number)
        return kCodeSpent; // none went to this number, or it was used
    const auto answer = found->second.second.take(typed);
    if (answer == SmsCode::Answer::Wrong)
        return kWrongCode;
    _codes.erase(found);
    if (answer == SmsCode::Answer::Spent)
        return kCodeSpent;
    return std::nullopt;
}

void AccountServices::reloadMyself(Transaction& transaction, UserId user) {
    if (_centre.myself.GetId() == user)
        loadMyself(transaction, _centre, user, _centre.myself);
}

HttpResponse AccountServices::upgradeGuest(const WebCall& call) {
    const UserId user = *call.user;
    const auto number = call.field("UserName").value_or("");
    const auto password = call.field("Password").value_or("");
    if (!looksLikeMobile(number))
        return WebReply::refusal(kBadNumber);
    if (!isStoredPassword(password))
        return WebReply::refusal(kBadPassword);
    if (const auto refusal = takeCode(user, number, call.field("VerifyCode")))
        return WebReply::refusal(*refusal);
    std::optional<std::string_view> refusal;
    _centre.store.transact([&](Transaction& transaction) {
        const auto row = _centre.users.find(transaction, user);
        if (!row || row->userType != ServiceString::UserDefine::UT_GUEST)
            return void(refusal = kNotGuest);
        if (!_centre.users.upgradeGuest(transaction, user, number, password))
            return void(refusal = kNumberTaken);
        if (!_centre.ledger.post(transaction, user, {{Purse::Wealth, _rules.upgradeGift}}, "upgrade gift"))
            throw StoreError("the upgrade gift is negative");
        reloadMyself(transaction, user);
    });
    if (refusal)
        return WebReply::refusal(*refusal);
    Json gifts = Json::array();
    if (_rules.upgradeGift > 0)
        gifts.push_back({{"ItemType", kWealthGift}, {"ItemCount", _rules.upgradeGift}});
    return WebReply::success({{"GiftPkgItems", gifts}});
}

HttpResponse AccountServices::sendBindingCode(const WebCall& call) {
    const auto number = call.field("Tel").value_or("");
    if (call.integer("Type") != kSmsTypeBinding || !looksLikeMobile(number))
        return WebReply::json({{"IsSucceed", false}, {"Message", kBadNumber}});
    const bool bound = _centre.store.transact([&](Transaction& transaction) {
        const auto row = _centre.users.find(transaction, *call.user);
        return row && !row->mobile.empty();
    });
    if (bound)
        return WebReply::json({{"IsSucceed", false}, {"Message", kAlreadyBound}});
    sendCode(*call.user, number, "手机绑定");
    return WebReply::json({{"IsSucceed", true}, {"Message", kCodeSent}});
}

HttpResponse AccountServices::bindMobile(const WebCall& call) {
    const UserId user = *call.user;
    const auto number = call.field("Tel").value_or("");
    if (!looksLikeMobile(number))
        return WebReply::refusal(kBadNumber);
    if (const auto refusal = takeCode(user, number, call.field("Code")))
        return WebReply::refusal(*refusal);
    const bool bound = _centre.store.transact([&](Transaction& transaction) {
        if (!_centre.users.bindMobile(transaction, user, number))
            return false;
        reloadMyself(transaction, user);
        return true;
    });
    return bound ? WebReply::success() : WebReply::refusal(kAlreadyBound);
}

HttpResponse AccountServices::boundMobile(const WebCall& call) {
    const auto mobile = _centre.store.transact([&](Transaction& transaction) {
        const auto row = _centre.users.find(transaction, *call.user);
        return row ? row->mobile : std::string();
    });
    if (mobile.empty())
        return WebReply::refusal(kNoneBound);
    return WebReply::success({{"MobileNum", mobile}});
}

bool AccountServices::isInviteCode(Transaction& transaction, UserId user, std::string_view code) const {
    if (std::ranges::find(_rules.inviteCodes, code) != _rules.inviteCodes.end())
        return true;
    // Every player may recommend the centre with the id shown in the user centre.
    const auto recommender = parseInteger(code);
    return recommender && *recommender != user && _centre.users.find(transaction, *recommender).has_value();
}

HttpResponse AccountServices::bindInviteCode(const WebCall& call) {
    const UserId user = *call.user;
    const auto code = std::string(trim(call.field("InviteCode").value_or("")));
    const std::optional<std::string_view> refusal =
        _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
            if (transaction.row("SELECT 1 FROM invite_bindings WHERE user_id = ?", {user}))
                return kInviteBound;
            if (parseInteger(code) == user)
                return kOwnInvite;
            if (!isInviteCode(transaction, user, code))
                return kUnknownInvite;
            transaction.run("INSERT INTO invite_bindings (user_id, code, time) VALUES (?, ?, ?)",
                            {user, code, theClock->now()});
            return std::nullopt;
        });
    return refusal ? WebReply::refusal(*refusal) : WebReply::success();
}

HttpResponse AccountServices::checkInviteCode(const WebCall& call) {
    const bool bound = _centre.store.transact([&](Transaction& transaction) {
        return transaction.row("SELECT 1 FROM invite_bindings WHERE user_id = ?", {*call.user}).has_value();
    });
    // The client reads a refusal as "a code is bound already".
    return bound ? WebReply::refusal(kInviteBound) : WebReply::success();
}

HttpResponse AccountServices::randomNickname(const WebCall&) {
    return WebReply::text(fmt::format("{}{}", theRandom->pick(kFamilyNames), theRandom->pick(kGivenNames)));
}

} // namespace veruvu::local
