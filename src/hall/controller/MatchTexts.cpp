/*
 * Turns the room server's result codes into the texts shown to the player, for logging in, signing
 * up and quitting. The three functions keep no state, and each has a fallback, so an unknown code
 * still gets a text. MatchRoomDaemon puts the results straight into its message boxes.
 */
#include "hall/controller/MatchTexts.h"

#include "base/Text.h"
#include "hall/config/ClientString.h"
#include "host/HallConstants.h"
#include "host/ServiceString.h"

#include <utility>

namespace veruvu {

using namespace ClientString;

// Returns an owned string, unlike the other two, because the fallback is put together on the spot:
// a code 999 found in no row goes into the general text in place of "$ErrorId$".
std::string roomLoginErrorText(int code) {
    using namespace ServiceString::LoginResult;
    static constexpr std::pair<int, std::string_view> kTexts[] = {
        {LOGIN_ERR_USER_NOT_EXIST, STRING_LOGIN_ERR_USER_NOT_EXIST},
        {LOGIN_ERR_PASS_WRONG, STRING_LOGIN_PASS_WRONG},
        {LOGIN_ERR_FULL, STRING_ROOM_FULL},
        {LOGIN_ERR_NO_RIGHT, STRING_ROOM_NO_RIGHT},
        {LOGIN_ERR_LOCKED, STRING_ROOM_USER_LOCKED},
        {LOGIN_ERR_CLIENT_MISMATCH, STRING_ROOM_CLIENT_MISMATCH},
        {LOGIN_ERR_LOCK_WELATH_FAILED, STRING_ROOM_WEALTH_LOCKED},
        {LOGIN_ERR_NOT_ALLOWED, STRING_ROOM_NOT_ALLOWED_IN},
        {LOGIN_ERR_USER_NOT_ALLOWED, STRING_ROOM_USER_NOT_ALLOWED},
        {LOGIN_ERR_IP_NOT_ALLOWED, STRING_ROOM_IP_NOT_ALLOWED},
        {LOGIN_ERR_OUT_OF_TIME_RANGE, STRING_ROOM_OUT_OF_TIME_RANGE},
        {LOGIN_ERR_MATCH_NOT_BEGIN, STRING_ROOM_MATCH_NOT_BEGIN},
        {LOGIN_ERR_NEED_ROOMPASS, STRING_ROOM_NEED_ROOMPASS},
        {LOGIN_ERR_ROOMPASS_WRONG, STRING_ROOM_ROOMPASS_WRONG},
        {LOGIN_ERR_GUEST_NOT_ALLOWED, STRING_ROOM_GUEST_NOT_ALLOWED},
        {LOGIN_ERR_LOCKED_IN_GAME, STRING_ROOM_LOCKED_IN_GAME},
        {LOGIN_ERR_NOT_REAL_AUTH_NAME, STRING_ROOM_NOT_REAL_AUTH_NAME},
        {LOGIN_ERR_ACCESS_TOKEN_WRONG, STRING_ROOM_ACCESS_TOKEN_WRONG},
    };
    // The first row with the code wins, so a second row for the same code would never be reached.
    for (const auto& [known, text] : kTexts)
        if (known == code)
            return std::string(text);
    return replaceAll(STRING_ROOM_LOGIN_ERROR, "$ErrorId$", std::to_string(code));
}

// Success gives an empty view, as there is no failure to describe; callers test for it before
// showing a box. The views do not own their text, so what they refer to has to outlive the
// caller's use.
std::string_view signMatchFailureText(int code) {
    using namespace HallConstants;
    switch (code) {
    case SIGN_MATCH_ERR_SUCCESS:
        return {};
    case SIGN_MATCH_ERR_PREPARE:
        return STRING_MATCH_NOT_START;
    case SIGN_MATCH_ERR_MATCHING:
        return STRING_SIGN_MATCH_ERR_MATCHING;
    case SIGN_MATCH_ERR_NO_QUALIFICATION:
        return STRING_SIGN_MATCH_ERR_NO_QUALIFICATION;
    case SIGN_MATCH_ERR_WEALTH_LOCKED:
        return STRING_SIGN_MATCH_ERR_WEALTH_LOCKED;
    case SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH:
        return STRING_SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH;
    case SIGN_MATCH_ERR_ITEM_NOT_ENOUGH:
        return STRING_SIGN_MATCH_ERR_ITEM_NOT_ENOUGH;
    case SIGN_MATCH_ERR_HAS_NO_ITEM:
        return STRING_SIGN_MATCH_ERR_HAS_NO_ITEM;
    case SIGN_MATCH_ERR_ENDED:
        return STRING_SIGN_MATCH_ERR_ENDED;
    case SIGN_MATCH_ERR_NO_INSTANCE:
        return STRING_SIGN_MATCH_ERR_NO_INSTANCE;
    case SIGN_MATCH_ERR_CLIENT_MATCHER_FULL:
        return STRING_SIGN_MATCH_ERR_CLIENT_MATCHER_FULL;
    case SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH:
        return STRING_SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH;
    default:
        return STRING_SIGN_MATCH_ERR_FAILED;
    }
}

// Unlike signMatchFailureText(), this has a text for success as well, because the daemon shows the
// answer to a quit request whatever the outcome.
std::string_view quitMatchText(int code) {
    using namespace HallConstants;
    switch (code) {
    case QUIT_MATCH_ERR_SUCCESS:
        return STRING_QUIT_MATCH_SUCCESS;
    case QUIT_MATCH_ERR_NOT_ALLOW:
        return STRING_QUIT_MATCH_NOT_ALLOW;
    case QUIT_MATCH_ERR_MATCHING:
        return STRING_QUIT_MATCH_MATCHING;
    default:
        return STRING_QUIT_MATCH_FAILED;
    }
}

} // namespace veruvu
