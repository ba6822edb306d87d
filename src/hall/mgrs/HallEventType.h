/*
 * Defines the hall's events as typed constants, each pairing a number with the payload that its
 * handlers receive. The host's callbacks and the hall's own code publish them on the bus of
 * HallEventMgr, whose relay takes the payload types from the constant. The numbers fall into
 * separate blocks: from 0 for the hall and plaza, from 1001 and 2001 for web answers, and from
 * 3001 for match rooms. A new event needs a number that is still free, and a changed payload
 * affects its senders and handlers alike.
 */
#pragma once

#include "base/Event.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/EconomyAnswers.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/core/SocialAnswers.h"
#include "host/Records.h"
#include "host/RoomRecords.h"

namespace veruvu::HallEventType {

// The hall and the plaza session.
inline constexpr Event<> EVENT_LOGIN_SUCCESS{0};
// Sent before the pop-up queue handles the same init, so dialogs that handlers clear now are not
// the new pop-ups.
inline constexpr Event<> EVENT_PLAZA_INIT_FINISHED{1};
inline constexpr Event<> EVENT_USER_UPDATE{2};
inline constexpr Event<GameBoxInfo, bool /*updated*/> EVENT_UPDATE_GAMEBOXINFO{3};
inline constexpr Event<int /*result*/> EVENT_MODIFY_PASSWORD{4};
// The main and sub game lists are already empty when this arrives.
inline constexpr Event<> EVENT_RECEIVE_GAME_TREE_BEFORE{5};
inline constexpr Event<> EVENT_RECEIVE_GAME_TREE{6};
inline constexpr Event<bool /*isSet*/> EVENT_CHECK_BANK_PASS_INIT{7};
// Sent for every result, after BankWealth has taken the balance and after the bank or the
// wrong-password message has been requested. A handler must therefore check the result before it
// treats the balance as that of an opened bank.
inline constexpr Event<int /*result*/, std::int64_t /*balance*/> EVENT_LOGIN_BANK{8};
inline constexpr Event<int /*result*/> EVENT_DEPOSIT_WEALTH{9};
inline constexpr Event<int /*result*/> EVENT_WITHDRAW_WEALTH{10};
inline constexpr Event<int /*result*/> EVENT_MODIFY_BANK_PASS{11};
inline constexpr Event<std::string> EVENT_CUSTOM_FACE_DOWNLOADED{12};
inline constexpr Event<int /*code*/, std::string> EVENT_ENTER_GAMEBOX_ERROR{13};
inline constexpr Event<GameBoxInfo> EVENT_QUERY_GAMEBOXINFO{14};
// Passes a raw pointer, not a copy. The event does not keep the record alive, so a handler that
// stores the pointer depends on its owner.
inline constexpr Event<const GameAppInfo*> EVENT_GAMEAPP_UPDATE_STATUS_CHANGED{15};
// The message may be absent, which differs from an empty text; test it before use.
inline constexpr Event<int /*result*/, std::optional<std::string> /*message*/> EVENT_IAP_PLUGIN_CALL_BACK{16};
// System messages do not come this way from HallEventMgr: they go into the plazaSysMessage queue,
// and the other types are sent here at once.
inline constexpr Event<int /*type*/, int /*flags*/, std::string> EVENT_PLAZA_MESSAGE{17};
inline constexpr Event<int /*result*/> EVENT_BUY_ITEM{18};
inline constexpr Event<> EVENT_BINDED_MOBILE{19};
inline constexpr Event<int /*result*/> EVENT_MODIFY_NICKNAME{20};
inline constexpr Event<> EVENT_EXCHANGE_PRIZE_SUCCEED{21};
inline constexpr Event<> EVENT_RECEIVE_REWARD_BTN_CLICK{22};
inline constexpr Event<int /*itemId*/> EVENT_ITEM_UPDATE{23};
// Follows the attempt to enter the room, and is sent even if the room or the game was not found.
// It is no proof that the player got in.
inline constexpr Event<GameBoxInfo, int /*roomId*/, int /*gameId*/> EVENT_USER_JOIN_BOX{24};
inline constexpr Event<> EVENT_NEW_LETTER{25};
// Carries no number; handlers read unreadLetterCount from the user configuration. A new letter
// sends it unconditionally, a full count only when CONFIG_BOOL_SHOW_MESSAGE is on.
inline constexpr Event<> EVENT_UNREAD_LETTER_COUNT{26};
inline constexpr Event<> EVENT_REFRESH_FIRST_RECHARGE{27};
inline constexpr Event<> EVENT_MORE_BOTTOM_BTN_CLICK{28};
inline constexpr Event<> EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE{29};
inline constexpr Event<int, std::string> EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK{30};
inline constexpr Event<std::string /*path*/> EVENT_GAME_REPLAY_DOWNLOADED{31};
// Both values are non-zero, so compare with the number; a plain truth test would take 1, left, for
// entered.
inline constexpr Event<int /*2 entered, 1 left*/> EVENT_ROOM_BACK_HALL{32};
inline constexpr Event<> EVENT_ACTIVITY_ITEM_CHANGED{33};
inline constexpr Event<> EVENT_SIGN_MATCH_SUCCESS{34};
inline constexpr Event<> EVENT_SIGN_MATCH_ERROR{35};
inline constexpr Event<> EVNET_MATCHER_CHANGED{36};
inline constexpr Event<> EVENT_MATCH_CLOSED{37};
inline constexpr Event<bool> EVENT_MATCH_CAN_SIGN{38};
// Does not say which room changed. EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO is a separate event that
// passes the room.
inline constexpr Event<> EVENT_ROOM_INFO_UPDATED{39};
inline constexpr Event<> EVENT_MATCH_SIGN_ERROR{40};
// Unlike EVENT_SIGN_MATCH_SUCCESS, which has no payload, this one passes the room, so a screen can
// tell whether its own room is meant.
inline constexpr Event<const RoomInfo*> EVENT_MATCH_SIGN_SUCCESS{41};
inline constexpr Event<> EVENT_MATCH_SIGN_FAILED{42};
inline constexpr Event<> EVENT_UNREGIST{43};
inline constexpr Event<> EVENT_APP_RESET{44};
// Marks the end of a game module, not the closing of the hall: onExitGameApp sends it once the
// hall's sound is restored, while onClose sends nothing.
inline constexpr Event<> EVENT_EXIT_APP{45};
inline constexpr Event<bool /*started*/, int /*roomId*/, int> EVENT_START_APP{46};
// By now the signed rooms have their daemons and the reconnects have been requested.
// matchRoomsSigned has been taken over by then, so it is not the place to look for the ids.
inline constexpr Event<> EVENT_USER_MATCH_ROOM_SIGNED{47};
inline constexpr Event<const RoomInfo*> EVENT_MATCH_QUIT_SUCCESS{48};
inline constexpr Event<> EVENT_SWITCH_HALL_SCENE{49};
inline constexpr Event<const RoomInfo*> EVENT_MATCH_LOGIN_SUCCESS{50};
inline constexpr Event<const RoomInfo*, int> EVENT_MATCHER_COUNT_CHANGED{51};
inline constexpr Event<const RoomInfo*> EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO{52};
inline constexpr Event<> EVENT_EXCHANGE_RECORD_TEXT_CLICKED{53};
inline constexpr Event<int /*templateId*/> EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED{54};
inline constexpr Event<ApiAnswer<PrizeTemplateDetail>> EVENT_EXCHANGE_AWARD_DETAIL{55};
inline constexpr Event<> EVENT_MAIL_DETAIL_CLOSED{56};
inline constexpr Event<std::string> EVENT_VERIFY_CODE_CALL_BACK{57};
inline constexpr Event<const RoomInfo*> EVENT_CONNECT_CLOSED{58};
inline constexpr Event<> EVENT_BINGD_MOBILE_SUCCESS{59};
inline constexpr Event<> EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED{60};
inline constexpr Event<> EVENT_QUERY_ROOMS_OPENED{61};
// Tells only that QuestCount was written, by a full count or by a difference. The field already
// holds the new value.
inline constexpr Event<> EVENT_QUEST_AWARD_COUNT_CHANGED{62};
inline constexpr Event<> EVENT_USER_AGREED_AGREEMENT{63};
inline constexpr Event<UnixTime> EVENT_SERVER_TIME{64};
inline constexpr Event<int /*result*/> EVENT_BUY_MALL{65};
inline constexpr Event<> EVENT_CLOSE_PAY_LAYER{66};

// Answers of the web API.
inline constexpr Event<ApiAnswer<std::string>> EVENT_RANDOM_NICK_NAME{1001};
inline constexpr Event<ApiAnswer<LoginUserInfo>> EVENT_USER_LOGIN_INFO{1002};
inline constexpr Event<ApiAnswer<LotteryDrawResults>> EVENT_LOTTERY_DRAW_RESULT{1003};
inline constexpr Event<ApiAnswer<LotteryDrawAnswer>> EVENT_LOTTERY_BTN_CLICK{1004};
inline constexpr Event<ApiAnswer<BoundMobileAnswer>> EVENT_GET_BIND_MOBILE{1005};
inline constexpr Event<ApiAnswer<PrizeDetailAnswer>> EVENT_PRIZE_DETAIL{1006};
inline constexpr Event<ApiAnswer<PagedAnswer<PrizeTemplate>>> EVENT_AWARD_TICKET_LIST{1007};
// The category id tells which list of taskInfo is concerned, as that map is keyed by it. It is
// optional, so check it before using it as a key.
inline constexpr Event<ApiAnswer<QuestList>, std::optional<int> /*categoryId*/> EVENT_TASK{1008};
inline constexpr Event<ApiAnswer<RankBoardAnswer>> EVENT_USER_VIP_RANK{1009};
// Has the same payload type as EVENT_USER_VIP_RANK, so the compiler does not notice a handler
// bound to the wrong one. The hall data keeps two boards, rankActiveList and rankWinnerList.
inline constexpr Event<ApiAnswer<RankBoardAnswer>> EVENT_GAME_WIN_ROUND_RANK{1010};
// IsSuccess in the record is false once the user has bound a code, so false there need not mean
// that the request failed.
inline constexpr Event<ApiAnswer<InviteCodeInfo>> EVENT_CHECK_BIND_INVITE_CODE{1011};
inline constexpr Event<ApiAnswer<PagedAnswer<ExchangeRecord>>> EVENT_PRIZE_RECORD_LIST{1012};
// Shares its payload type with EVENT_PRIZE_RECORD_LIST; only the number tells the two apart.
inline constexpr Event<ApiAnswer<PagedAnswer<ExchangeRecord>>> EVENT_PRIZE_RECORD_NEXT_LIST{1013};
inline constexpr Event<ApiAnswer<PagedAnswer<PrizeRecord>>> EVENT_PRIZE_LIST{1014};
inline constexpr Event<ApiAnswer<PagedAnswer<PrizeRecord>>> EVENT_PRIZE_LIST_NEXT_LIST{1015};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_PRIZE_ECHANGE{1016};
inline constexpr Event<ApiAnswer<TaskRewardAnswer>, TaskRewardContext> EVENT_TASK_REWARD{1017};
inline constexpr Event<ApiAnswer<SignInInfo>> EVENT_SIGNININFO{1018};
inline constexpr Event<ApiAnswer<SignInResult>> EVENT_SIGNIN{1019};
inline constexpr Event<ApiAnswer<AuctionListings>> EVENT_AUCTION_SEARCH{1020};
inline constexpr Event<ApiAnswer<AuctionListings>> EVENT_AUCTION_MINE_LIST{1021};
inline constexpr Event<ApiAnswer<AuctionPackage>> EVENT_AUCTION_PACKAGE{1022};
inline constexpr Event<ApiAnswer<LotteryFeeAnswer>> EVENT_LOTTERY_FEE_TYPE{1023};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_CHECK_VIRGIN_RECHARGE{1024};
// Reports only success or failure. The records are in gameBoxRecordList, which gathers every batch
// since the login, so a handler that appends the whole list again would show rows twice.
inline constexpr Event<bool /*ok*/> EVENT_BOX_RECORD_LIST{1025};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_AWARD_TICKET_EXCHANGE{1026};
inline constexpr Event<ApiAnswer<CaptchaImageAnswer>> EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE{1027};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE{1028};
inline constexpr Event<ApiAnswer<SmsLoginAnswer>> EVENT_LOGIN_CHECK_SMS_VERIFY_CODE{1029};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_MAIL_ID_DETAIL{1030};
inline constexpr Event<ApiAnswer<std::vector<MailRecord>>> EVENT_MAIL_LIST_DETAIL{1031};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_MAIL_ID_DELETE{1032};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_MAIL_LIST_DELETE{1033};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_MAIL_ID_RECEIVE{1034};
inline constexpr Event<ApiAnswer<MailAttachmentsAnswer>> EVENT_MAIL_LIST_RECEIVE{1035};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_MAIL_ID_READ{1036};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_MAIL_LIST_READ{1037};
inline constexpr Event<ApiAnswer<PagedAnswer<PrizeTemplate>>> EVENT_AWARD_TICKET_NEXT_LIST{1038};
inline constexpr Event<ApiAnswer<CaptchaImageAnswer>> EVENT_GET_VERIFY_CODE{1039};
inline constexpr Event<ApiAnswer<GuestRegisterAnswer>> EVENT_GUEST_REGISTER{1040};
inline constexpr Event<ApiAnswer<ReliefWealthInfo>> EVENT_GET_RELIEF_WEALTH_INFO{1041};
inline constexpr Event<ApiAnswer<ReliefWealthInfo>> EVENT_GET_RELIEF_WEALTH{1042};
inline constexpr Event<ApiAnswer<SmsLoginAnswer>> EVENT_LOGIN_GET_USERIDS_WITH_TOKEN{1043};
// HallKeptData::updateJson holds the last positive check, so after a negative answer it can differ
// from this payload.
inline constexpr Event<ApiAnswer<UpdateCheckAnswer>> EVENT_CHECK_UPDATE{1044};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_TASK_ONE_KEY_COLLECTION{1045};
inline constexpr Event<ApiAnswer<IsRechargedAnswer>> EVENT_CHECK_IS_RECHARGED{1046};
// activeTaskInfo holds nothing after a failed request, so a handler must not count on a list
// there.
inline constexpr Event<ApiAnswer<QuestList>> EVENT_TASK_ACITVE{1047};
inline constexpr Event<ApiAnswer<QuestRecord>> EVENT_TASK_GIFT{1048};
inline constexpr Event<ApiAnswer<Envelope>> EVENT_ACTIVITY_API_1{2001};
inline constexpr Event<ApiAnswer<ExchangeCheckAnswer>> EVENT_ACTIVITY_API_1_WHETHER_EXCHANGE{2002};

// The connections to match rooms.
inline constexpr Event<int /*roomId*/> EVENT_ROOM_CONNECT_SUCCESS{3001};
// The room id is the last payload value of each event in this block. Every daemon keeps its own
// session and several can be connected at once, so a handler compares the id before it acts.
inline constexpr Event<int /*roomId*/> EVENT_ROOM_CONNECT_CLOSED{3002};
inline constexpr Event<int, std::string, int /*roomId*/> EVENT_ROOM_CONNECT_FAILED{3003};
inline constexpr Event<int /*roomId*/> EVENT_ROOM_LOGIN_SUCCESS{3004};
inline constexpr Event<int /*code*/, std::string, int, int /*roomId*/> EVENT_ROOM_LOGIN_ERROR{3005};
inline constexpr Event<int /*roomId*/> EVENT_ROOM_INFO_INIT_FINISHED{3006};
// lastMatchInstance in the hall data notes, by room id, the run whose countdown was last started;
// comparing with it keeps a repeated status from starting that countdown twice.
inline constexpr Event<MatchInstance, int /*roomId*/> EVENT_ROOM_MATCH_STATUS{3007};
inline constexpr Event<int /*result*/, int /*roomId*/> EVENT_ROOM_SIGN_MATCH{3008};
inline constexpr Event<int /*result*/, int /*roomId*/> EVENT_ROOM_QUIT_MATCH{3009};
inline constexpr Event<RoomUser, int /*roomId*/> EVENT_ROOM_USER_UPDATE{3010};
inline constexpr Event<int /*roomId*/> EVENT_ROOM_LOGIN_OTHER_WHERE{3011};
// Same leading values as EVENT_PLAZA_MESSAGE, with the room id added at the end.
inline constexpr Event<int /*type*/, int /*flags*/, std::string, int /*roomId*/> EVENT_ROOM_MSG{3012};
inline constexpr Event<int, int /*roomId*/> EVENT_ROOM_MATCH_ENDED{3013};

} // namespace veruvu::HallEventType
