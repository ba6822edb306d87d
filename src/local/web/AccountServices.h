#pragma once

#include "local/host/Centre.h"
#include "local/web/Captcha.h"
#include "local/web/WebRouter.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace veruvu::local {

/// The web API's side of a logged-in player's account: the drawn captcha and SMS code that guard a guest's
/// upgrade, the upgrade itself, binding a mobile number, the invite code that an account binds once, and
/// random nicknames. After an upgrade or a binding the logged-in user holds the new name and bound flag
/// before the answer leaves, as the client reads them at once.
class AccountServices {
public:
    /// How the device shows an SMS that arrives.
    using SmsSink = std::function<void(const std::string& number, const std::string& text)>;

    /// What the operator sets.
    struct Rules {
        /// The codes of the centre's recommenders; another user's id is a code too.
        std::vector<std::string> inviteCodes;
        /// Coins given to a guest who upgrades.
        Amount upgradeGift = 0;
    };

    AccountServices(const Centre& centre, SmsSink sms, Rules rules);

    void addTo(WebRouter& router);

    /// What the last captcha picture drawn for a user asks, as the player reads it off the picture.
    std::optional<Sum> pictureShownTo(UserId user) const;
    /// True when the typed text answers that picture. Any answer spends the picture; what it was answered for
    /// (a sign-in, say) is not spent by a wrong one.
    bool takeRightAnswer(UserId user, const std::optional<std::string>& typed);

private:
    HttpResponse drawPicture(const WebCall& call);
    HttpResponse checkPicture(const WebCall& call);
    HttpResponse upgradeGuest(const WebCall& call);
    HttpResponse sendBindingCode(const WebCall& call);
    HttpResponse bindMobile(const WebCall& call);
    HttpResponse boundMobile(const WebCall& call);
    HttpResponse bindInviteCode(const WebCall& call);
    HttpResponse checkInviteCode(const WebCall& call);
    HttpResponse randomNickname(const WebCall& call);

    /// Sends a fresh code for the user to that number.
    void sendCode(UserId user, const std::string& number, std::string_view purpose);
    /// Nothing for the right code, which is then spent; else the refusal: a wrong code, or one that is
    /// spent (used, expired, out of answers, or sent to another number).
    std::optional<std::string_view> takeCode(UserId user, const std::string& number,
                                             const std::optional<std::string>& typed);
    bool isInviteCode(Transaction& transaction, UserId user, std::string_view code) const;
    /// Brings the changed account to the logged-in user, when it is this user.
    void reloadMyself(Transaction& transaction, UserId user);

    Centre _centre;
    SmsSink _sms;
    Rules _rules;
    /// A picture drawn for a user, and the answers it still takes.
    struct Picture {
        Sum sum;
        int triesLeft = 0;
    };
    std::map<UserId, Picture> _pictures;
    /// By user: the number a code went to, and the code.
    std::map<UserId, std::pair<std::string, SmsCode>> _codes;
};

/// From the settings "Settings.inviteCodes" (separated by commas) and "Upgrade.Wealth".
AccountServices::Rules accountRulesOf(const Config& settings);

} // namespace veruvu::local
