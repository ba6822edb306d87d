/*
 * Declares the events that link the event centre to its listeners, each a string name with the
 * payload types in its template arguments. A listener's parameters follow those types in order, so
 * a change to a payload has to be made at the post and in every handler together.
 */
#pragma once

#include "base/Event.h"
#include "host/RoomRecords.h"

#include <string>

namespace veruvu::vaz {

/// The named events that the event centre posts from the host's callbacks. Views listen to them by name.
namespace EventDefine {
// Posted for success as well as failure, so a listener has to test the code; 0 is success.
inline constexpr NamedEvent<int /*code*/> E_SIT_RESULT{"room_user_sit"};
inline constexpr NamedEvent<> E_DISMISS_BOX{"room_box_dismiss"};
inline constexpr NamedEvent<> E_TABLE_UPDATE{"room_table_update"};
// The flags arrive unmasked; apply _MSG_FLAG_SHOWMASK before comparing the display kind.
inline constexpr NamedEvent<int /*type*/, int /*flags*/, std::string> E_ROOM_MSG{"room_msg"};
inline constexpr NamedEvent<> E_FRAME_INIT{"gameframe_init"};
inline constexpr NamedEvent<> E_FRAME_RESET{"gameframe_reset"};
inline constexpr NamedEvent<> E_FRAME_REINIT{"gameframe_reinit"};
inline constexpr NamedEvent<int> E_GAME_DISMISS{"gameframe_game_dismiss"};
inline constexpr NamedEvent<RoomUser, int, int /*secondsLeft*/, int /*agreementMask*/> E_GAME_STANDUP_REQ{
    "gameframe_standup_req"};
inline constexpr NamedEvent<bool /*agrees*/, RoomUser> E_GAME_STANDUP_ANS{"gameframe_standup_ans"};
inline constexpr NamedEvent<int> E_SAFE_STANDUP{"gameframe_safe_standup"};
inline constexpr NamedEvent<> E_UPDATE_ROUND{"gameframe_update_round"};
inline constexpr NamedEvent<RoomUser> E_USER_COME{"gameframe_user_come"};
inline constexpr NamedEvent<RoomUser> E_USER_LEFT{"gameframe_user_left"};
inline constexpr NamedEvent<RoomUser> E_USER_SIT{"gameframe_user_sit"};
inline constexpr NamedEvent<RoomUser> E_USER_READY{"gameframe_user_ready"};
inline constexpr NamedEvent<RoomUser> E_USER_PLAY{"gameframe_user_play"};
inline constexpr NamedEvent<RoomUser> E_USER_OFFLINE{"gameframe_user_offline"};
inline constexpr NamedEvent<RoomUser> E_USER_RECONNECT{"gameframe_user_reconnect"};
inline constexpr NamedEvent<RoomUser> E_USER_UPDATE{"gameframe_user_update"};
// The sender comes first, then the message text.
inline constexpr NamedEvent<RoomUser, std::string> E_USER_CHAT{"gameframe_user_chat"};
inline constexpr NamedEvent<> E_USE_ITEM{"gameframe_use_item"};
// Carries the finished message, not a reason code, and is posted for other players' kicks too,
// with false.
inline constexpr NamedEvent<std::string, bool /*isMe*/> E_USER_KICKED{"gameframe_user_kicked"};
// This and the two events below come from the app shell and are posted even while the event centre
// ignores events.
inline constexpr NamedEvent<> E_APP_FACE_DOWNLOADED{"E_APP_FACE_DOWNLOADED"};
inline constexpr NamedEvent<> E_APP_DID_ENTER_BACKGROUND{"E_APP_DID_ENTER_BACKGROUND"};
inline constexpr NamedEvent<> E_APP_WILL_ENTER_FOREGROUND{"E_APP_WILL_ENTER_FOREGROUND"};
} // namespace EventDefine

} // namespace veruvu::vaz
