#pragma once

#include "host/Records.h"
#include "local/web/Captcha.h"
#include "local/web/WebRouter.h"

#include <functional>
#include <map>

namespace veruvu::local {

class Store;
class Transaction;
class Users;

/// The web API's side of logging in: guest registration, the drawn captcha that guards an SMS code, the
/// SMS code itself (shown on the device, never logged), and the login token of a phone number.
class LoginServices {
public:
    /// How the device shows an SMS that arrives.
    using SmsSink = std::function<void(const std::string& number, const std::string& text)>;

    LoginServices(Store& store, Users& users, SmsSink sms);

    void addTo(WebRouter& router);
    /// The sum that the last picture for that number shows, as a person reads it off the screen.
    std::optional<Sum> shownSum(std::string_view number) const;

private:
    HttpResponse guestRegister(const WebCall& call);
    HttpResponse arithmeticCode(const WebCall& call);
    HttpResponse checkArithmeticCode(const WebCall& call);
    HttpResponse smsLogin(const WebCall& call);
    HttpResponse tokenLogin(const WebCall& call);
    /// The accounts that a phone number owns, as login answers list them.
    Json accountsOf(std::string_view number);
    int loginRightOf(Transaction& transaction, UserId user) const;

    static constexpr int kMayLogIn = 1;
    static constexpr int kMayNotLogIn = 0;

    Store& _store;
    Users& _users;
    SmsSink _sms;
    /// By phone number: the sum shown last, and the SMS code sent last. Each is used once.
    std::map<std::string, Sum, std::less<>> _sums;
    std::map<std::string, SmsCode, std::less<>> _smsCodes;
};

} // namespace veruvu::local
