/*
 * Checks what the player types in the account dialogs and gives the text for the first rule
 * broken, or nothing when the input passes. The order of the tests therefore decides which text is
 * seen. The rest helps the dialogs themselves: a one-shot guard against closing on the tap that
 * ends typing, a lift of the content on iOS, and a test for accounts of the chat platform.
 */
#include "hall/ui/account/AccountChecks.h"

#include "base/Text.h"
#include "engine/action/Action.h"
#include "engine/core/Shell.h"
#include "engine/widget/EditBox.h"
#include "hall/config/ClientString.h"

namespace veruvu {

namespace {

constexpr std::size_t kMobileNumberLength = 11;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 18;
constexpr std::int64_t kOneDay = 86400;
constexpr double kLiftSeconds = 0.1;

bool isControlOrSpace(std::string_view letter) {
    // A letter of several bytes is refused only if it is the ideographic space; other such letters
    // pass.
    if (letter.size() != 1)
        return letter == "\u3000";
    // `std::iscntrl` and `std::isspace` are undefined for negative values, which a plain `char`
    // can hold.
    const auto byte = static_cast<unsigned char>(letter[0]);
    return std::iscntrl(byte) || std::isspace(byte);
}

} // namespace

std::optional<std::string_view> mobileNumberFault(std::string_view number) {
    if (number.empty())
        return ClientString::STRING_USER_INFO_PHONE_EMPTY;
    // Length comes before the digit test: ten letters get the wrong-number text, and eleven
    // letters get the digits-only text.
    if (characters(number).size() != kMobileNumberLength)
        return ClientString::STRING_WRONG_MOBILE_NUMBER;
    if (!isDigits(number))
        return ClientString::STRING_MOBILE_NUMBER_MUST_INT;
    return std::nullopt;
}

// Compares with ASCII ranges, so the result does not depend on the locale and any byte of a
// multi-byte letter fails. Since an empty text passes, the length needs a test of its own.
bool isPasswordText(std::string_view password) {
    return std::ranges::all_of(password, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::optional<std::string_view> emptyPasswordFault(std::string_view old, std::string_view fresh,
                                                   std::string_view again) {
    using namespace ClientString;
    if (old.empty())
        return STRING_ENTER_OLD_PWD;
    if (fresh.empty())
        return STRING_ENTER_NEW_PWD;
    if (again.empty())
        return STRING_ENTER_NEW_PWD_AGAIN;
    return std::nullopt;
}

std::optional<std::string_view> passwordChangeFault(std::string_view old, std::string_view fresh,
                                                    std::string_view again) {
    using namespace ClientString;
    if (const auto empty = emptyPasswordFault(old, fresh, again))
        return empty;
    // Comes before the length and letter rules, so retyping an old password of four letters
    // reports that it is unchanged, not that it is short.
    if (fresh == old)
        return STRING_NEW_OLD_PWD_MUST_NOT_SAME;
    const auto length = characters(fresh).size();
    // Both limits are allowed: 6 and 18 characters pass, 5 and 19 do not.
    if (length < kMinPasswordLength || length > kMaxPasswordLength)
        return STRING_PWD_LENGTH_RANGE;
    if (!isPasswordText(fresh))
        return STRING_WRONG_PWD_CHAR;
    if (again != fresh)
        return STRING_TWO_PWD_NOT_SAME;
    return std::nullopt;
}

std::optional<std::string_view> nicknameFault(std::string_view name) {
    if (std::ranges::any_of(characters(name), isControlOrSpace))
        return ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR;
    if (nicknameWidth(name) > kMaxNicknameWidth)
        return ClientString::MODIFY_NICKNAME_ERR_TOO_LONG;
    return std::nullopt;
}

std::optional<std::int64_t> daysLeft(UnixTime expiry, UnixTime now) {
    if (expiry < now)
        return std::nullopt;
    // Adding a day less one second rounds the division up: 1 second left gives 86400 / 86400 = 1,
    // and 86401 seconds give 2. An expiry equal to `now` gives 0, not an empty result.
    return (expiry - now + kOneDay - 1) / kOneDay;
}

std::string_view messageOr(std::string_view message, std::string_view fallback) {
    return message.empty() ? fallback : message;
}

void EditCloseGuard::watch(EditBox& box) {
    // The handler keeps a pointer to the guard, so the guard has to live as long as the box can
    // report edits.
    box.onEdit([this](EditEvent event) {
        if (event == EditEvent::Ended)
            _open = false;
    });
}

bool EditCloseGuard::allowsClose() {
    // Reads the flag and resets it in one step, so only one tap is held back, even if several
    // edits ended before it.
    return std::exchange(_open, true);
}

void liftWhileEditing(EditBox& box, Node& content, double distance) {
    if (!theShell->is(Platform::Ios))
        return;
    // The moves are relative, so the one at the end has to use the same distance as the one at the
    // start to bring the content back.
    box.onEdit(content.whileAlive([&content, distance](EditEvent event) {
        if (event == EditEvent::Began)
            content.runAction(act::moveBy(kLiftSeconds, {0, distance}));
        else if (event == EditEvent::Ended)
            content.runAction(act::moveBy(kLiftSeconds, {0, -distance}));
    }));
}

} // namespace veruvu

#include "host/Phone.h"
#include "host/Plaza.h"

namespace veruvu {

bool isChatPlatformAccount() {
    // The order matters: the agent and its user plug-in are tested before the last condition reads
    // the plug-in's name.
    return theShell->isPhone() && thePluginAgent && thePluginAgent->userPlugin &&
           thePlazaController->getLoginType() == LoginType::LOGIN_T_THIRD_PLATFORM &&
           thePluginAgent->userPlugin->getPluginName() == "Weixin";
}

} // namespace veruvu
