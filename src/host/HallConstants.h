/*
 * Names the numbers and keys that the client shares, without any logic. The enums are unscoped, so
 * their values turn into int without a cast and every name must be unique across the whole
 * namespace. Most are plain codes to be compared whole. Message box flags and match status pack
 * several facts into one int and need their masks, while the switch options take one bit each.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace veruvu::HallConstants {

/// Names the deployment setting (`GetSetting` of the host's configuration) that holds the six-digit bank
/// password given to a guest account when it becomes a registered one. The password itself is no constant.
inline constexpr std::string_view DEFAULT_BANK_PASSWORD = "DEFAULT_BANK_PASSWORD";
/// The password digest of an account that has no password.
inline constexpr std::string_view EMPTY_MD5_STRING = "d41d8cd98f00b204e9800998ecf8427e";
inline constexpr std::string_view USERDEAULT_APP_SPM = "appSpm";
/// A key of `theSecrets`.
inline constexpr std::string_view KEY_GUEST_SERIAL = "GuestSerial";

/// The centre's own card game, the black-five game: the one game that can be played here.
inline constexpr int GAME_ID_BLACK_FIVE = 299;

inline constexpr int ITEM_BIG_HORN = 2;
inline constexpr int ITEM_RENAME_CARD = 27;
inline constexpr std::int64_t BUY_BIG_HORN_MIN_WEALITH = 300000;

// Counting starts at 1, so a zero matches none of the results.
enum WaitingResult : int {
    WAITINGLAYER_RESULT_OK = 1,
    WAITINGLAYER_RESULT_TIMEOUT = 2,
    WAITINGLAYER_RESULT_CANCEL = 3,
    WAITINGLAYER_RESULT_CLOSE = 4,
};

// The low four bits hold the type and bits 8 to 11 the default button. For example 2 | 512 | 65536
// is 66050; masked with 15 it gives 2, with 3840 it gives 512. The types are numbers within their
// field, so OK and OK_CANCEL must not be combined: 3 has no name here.
enum MessageBoxFlag : int {
    MSGBOX_TYPE_MASK = 15,
    MSGBOX_DEF_MASK = 3840,
    MSGBOX_TYPE_OK = 1,
    MSGBOX_TYPE_OK_CANCEL = 2,
    MSGBOX_DEFBUTTON1 = 256,
    MSGBOX_DEFBUTTON2 = 512,
    MSGBOX_NO_LAYER_COLOR = 65536,
};

// These share the values 1 and 2 with the box types above, and the compiler will not stop an int
// from being read as the wrong one.
enum MessageBoxResult : int {
    MSGBOX_RESULT_OK = 1,
    MSGBOX_RESULT_CANCEL = 2,
};

// Zero is success, yet a non-zero code is not always a failure: 6 and 9 also name successes, and 8
// a payment under way. Compare with the names instead of testing for zero.
enum PayResult : int {
    kPaySuccess = 0,
    kPayFail = 1,
    kPayCancel = 2,
    kPayTimeOut = 3,
    kPayNetworkError = 4,
    kPayProductionInforIncomplete = 5,
    kPayInitSuccess = 6,
    kPayInitFail = 7,
    kPayNowPaying = 8,
    kPayRechargeSuccess = 9,
};

enum AuctionItemState : int {
    AUCTION_ITEM_STATE_NO_SELL = 0,
    AUCTION_ITEM_STATE_SELLING = 1,
    AUCTION_ITEM_STATE_SOLD = 2,
    AUCTION_ITEM_STATE_CANCEL = 3,
};

// There is no name for 0, which is what a value-initialised fee type holds.
enum MatchFeeType : int {
    MATCH_FEE_TYPE_WEALTH = 1,
    MATCH_FEE_TYPE_ITEM = 2,
    MATCH_FEE_TYPE_UNACCEPT = 3,
    MATCH_FEE_TYPE_CONTINUE = 4,
    MATCH_FEE_TYPE_DIAMOND = 5,
};

enum MatchSignMode : int {
    MATCH_SIGN_MODE_NONE = 0,
    MATCH_SIGN_MODE_TIMECTRL = 1,
    MATCH_SIGN_MODE_MATCHERS = 2,
};

// The low byte is the stage and 256 is a separate flag. A paused match in its matching stage reads
// 259, so comparing the whole value with 3 fails; mask it with 255 first.
enum MatchStage : int {
    MATCH_STATUS_STAGE_MASK = 255,
    MATCH_STATUS_STAGE_NOTOPEN = 0,
    MATCH_STATUS_STAGE_PREPARE = 1,
    MATCH_STATUS_STAGE_ACCEPTSIGN = 2,
    MATCH_STATUS_STAGE_MATCHING = 3,
    MATCH_STATUS_STAGE_ENDING = 4,
    MATCH_STATUS_PAUSED = 256,
};

enum MatchMode : int {
    MATCH_MODE_NONE = 0,
    MATCH_MODE_NORMAL = 1,
    MATCH_MODE_LOOP = 2,
    MATCH_MODE_ELITE = 3,
    MATCH_MODE_NEW_CHALLENGE = 4,
};

// Success is 0, so a result used directly as a condition is true when signing up failed.
enum SignMatchResult : int {
    SIGN_MATCH_ERR_SUCCESS = 0,
    SIGN_MATCH_ERR_PREPARE = 1,
    SIGN_MATCH_ERR_MATCHING = 2,
    SIGN_MATCH_ERR_NO_QUALIFICATION = 3,
    SIGN_MATCH_ERR_WEALTH_LOCKED = 4,
    SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH = 5,
    SIGN_MATCH_ERR_ITEM_NOT_ENOUGH = 6,
    SIGN_MATCH_ERR_HAS_NO_ITEM = 7,
    SIGN_MATCH_ERR_ENDED = 8,
    SIGN_MATCH_ERR_NO_INSTANCE = 9,
    SIGN_MATCH_ERR_CLIENT_MATCHER_FULL = 10,
    SIGN_MATCH_ERR_CURR_IP_MATCHERS_FULL = 11,
    SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH = 12,
};

enum QuitMatchResult : int {
    QUIT_MATCH_ERR_SUCCESS = 0,
    QUIT_MATCH_ERR_NOT_ALLOW = 1,
    QUIT_MATCH_ERR_MATCHING = 2,
};

enum EnterRoomMethod : int {
    ENTER_ROOM_METHOD_NORMAL = 0,
    ENTER_ROOM_METHOD_DIRECT = 1,
};

enum GuideButtonEvent : int {
    GUIDE_BTN_CLICK_EVENT_CLOSE = 0,
    GUIDE_BTN_CLICK_EVENT_NEXT_PAGE = 1,
    GUIDE_BTN_CLICK_EVENT_PREVIOUS_PAGE = 2,
    GUIDE_BTN_CLICK_EVENT_LOAD_SRC = 3,
    GUIDE_BTN_CLICK_APP_URL = 4,
    GUIDE_BTN_CLICK_GOTO_URL = 5,
};

enum AppEdition : int {
    APP_CLIENT_NORMAL = 0,
    APP_CLIENT_VOR = 1,
    APP_CLIENT_DORSEL = 2,
};

/// Set by the server. Despite its name, SWITCH_OPT_POPUP_HIDE turns the daily pop-ups on.
enum SwitchOption : int {
    // Options combine by bit: 40 is 8 | 32, SWITCH_OPT_DIAMOND_HIDE together with
    // SWITCH_OPT_FIRST_RECHARGE. Some bits show a thing and others hide it, so a clear bit does
    // not mean "off" throughout.
    SWITCH_OPT_COLLECTION_LOTTERY_SHOW = 1 << 0,
    SWITCH_OPT_PLAZA_MSG_BAR = 1 << 1,
    SWITCH_OPT_RECOMMEND = 1 << 2,
    SWITCH_OPT_DIAMOND_HIDE = 1 << 3,
    SWITCH_OPT_CHANNEL_HIDE = 1 << 4,
    SWITCH_OPT_FIRST_RECHARGE = 1 << 5,
    SWITCH_OPT_WIFI_HIDE = 1 << 6,
    SWITCH_OPT_3RD_LOGIN_PRESENT = 1 << 7,
    SWITCH_OPT_POPUP_HIDE = 1 << 8,
    SWITCH_OPT_EXCHANGE_HIDE = 1 << 9,
    SWITCH_OPT_ANTI_ADDITION_HIDE = 1 << 10,
    SWITCH_OPT_BIND_PHONE_HIDE = 1 << 11,
    SWITCH_OPT_MDF_PW_UPGRADE_ACC_HIDE = 1 << 12,
    SWITCH_OPT_VERSION_BTN_HIDE = 1 << 13,
    SWITCH_OPT_SWITCHACCOUNT_HIDE = 1 << 14,
    SWITCH_OPT_RENAMW_HIDE = 1 << 15,
    SWITCH_OPT_MOBILE_LOGIN_HIDE = 1 << 16,
    SWITCH_OPT_SERVICE_HIDE = 1 << 17,
    SWITCH_OPT_TICKET_HIDE = 1 << 18,
    SWITCH_OPT_FIRST_GUEST_LOGIN_TIP_HIDE = 1 << 19,
    SWITCH_OPT_ONE_KEY_JOIN_GROUP_SHOW = 1 << 20,
    SWITCH_OPT_GUEST_GUIDE_HIDE = 1 << 21,
    SWITCH_OPT_MOBILE_LOGIN_LEFT = 1 << 22,
    SWITCH_OPT_ACCOUNT_LOGIN_HIDE = 1 << 23,
    SWITCH_OPT_MONTHCARD_BTN_SHOW = 1 << 24,
    SWITCH_OPT_LOGIN_SCENCE_SERVICE_HIDE = 1 << 25,
    SWITCH_OPT_STORE_RATING_OPEN = 1 << 26,
    SWITCH_OPT_GAME_BOX_SHARE_HIDE = 1 << 27,
    SWITCH_OPT_SIGN_HIDE = 1 << 28,
    SWITCH_OPT_RELIEF_WEALTH_HIDE = 1 << 29,
    // The last bit that a 32-bit int can hold as a positive value; a further option would need a
    // wider type.
    SWITCH_OPT_REPLACE_ORDER_SHOW = 1 << 30,
};

} // namespace veruvu::HallConstants
