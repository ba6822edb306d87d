#pragma once

#include "hall/core/ApiAnswer.h"
#include "host/Records.h"

#include <vector>

namespace veruvu {

// The answers of the login and account requests. Numbers that the server may leave out are optional.

/// One account bound to a phone number or to this device.
struct LoginAccountEntry {
    std::optional<std::int64_t> UserId;
    std::string NickName;
    /// 1 = the account may log in; any other value is shown but cannot be chosen.
    std::optional<int> LoginRight;
    /// The guest serial that logs in to this account as a guest.
    std::string SerialId;

    bool mayLogIn() const { return LoginRight == 1; }

    VERUVU_FIELDS(UserId, NickName, LoginRight, SerialId)
};

struct GuestRegisterAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The accounts that this device has already.
    std::vector<LoginAccountEntry> UserInfos;
    /// Present when one new guest account was made.
    std::optional<std::int64_t> UserId;

    VERUVU_FIELDS(IsSuccess, Message, UserInfos, UserId)
};

/// A picture of a code that the player types back.
struct CaptchaImageAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// Base64 text of an image file.
    std::string Base64Str;

    VERUVU_FIELDS(IsSuccess, Message, Base64Str)
};

/// The answer to an SMS login, and to a login with a saved phone token (which has no token of its own).
struct SmsLoginAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The login token of this phone number, for later logins.
    std::optional<std::string> Token;
    std::vector<LoginAccountEntry> UserInfos;

    VERUVU_FIELDS(IsSuccess, Message, Token, UserInfos)
};

/// The answer to sending an SMS code, the one endpoint that says `IsSucceed`.
struct SmsSendAnswer {
    bool IsSucceed = false;
    bool IsSuccess = false;
    std::string Message;

    VERUVU_FIELDS(IsSucceed, IsSuccess, Message)
};

inline bool saysSuccess(const SmsSendAnswer& answer) {
    return answer.IsSucceed || answer.IsSuccess;
}

struct BoundMobileAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The bound phone number; absent when none is bound.
    std::optional<std::string> MobileNum;

    VERUVU_FIELDS(IsSuccess, Message, MobileNum)
};

/// One gift for turning a guest account into a normal one.
struct UpgradeGift {
    /// A RewardType code: 0 coins, 2 item, 11 diamonds; other kinds bring their own picture and name.
    std::optional<int> ItemType;
    std::optional<int> itemId;
    std::optional<Amount> ItemCount;
    std::string iconPath;
    std::string ItemName;

    VERUVU_FIELDS(ItemType, itemId, ItemCount, iconPath, ItemName)
};

struct GuestUpgradeAnswer {
    bool IsSuccess = false;
    std::string Message;
    std::vector<UpgradeGift> GiftPkgItems;

    VERUVU_FIELDS(IsSuccess, Message, GiftPkgItems)
};

/// `IsSuccess` false means that this user has bound an invite code already.
struct InviteCodeInfo {
    bool IsSuccess = false;
    std::string Message;

    VERUVU_FIELDS(IsSuccess, Message)
};

} // namespace veruvu
