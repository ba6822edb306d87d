/*
 * Holds the numeric values that the game compares with the host's sit-down results, room message
 * flags, user fields and room options.
 */
#pragma once

#include <cstdint>

namespace veruvu::vaz::CommonDefine {

// Selects the low four bits of a message's flags; the _MSG_FLAG_SHOW_ values below are compared
// after this mask, as plain numbers and not as separate bits.
inline constexpr int _MSG_FLAG_SHOWMASK = 15;
inline constexpr int _MSG_FLAG_SHOW_INFO = 0;
inline constexpr int _MSG_FLAG_SHOW_POPUP = 1;
inline constexpr int _MSG_FLAG_SHOW_GAME = 2;
inline constexpr int _MSG_FLAG_SHOW_TIP = 3;
inline constexpr int _MSG_FLAG_SHOW_SCROLLER = 4;

namespace SitDownResult {
inline constexpr int SIT_DOWN_ERR_FAILED = -1;
inline constexpr int SIT_DOWN_ERR_SUCCESS = 0;
inline constexpr int SIT_DOWN_ERR_NO_CHAIR = 2;
inline constexpr int SIT_DOWN_ERR_TABLE_PLAYER_FULL = 4;
} // namespace SitDownResult

namespace UserGameFields {
inline constexpr int USER_GAME_FIELD_GENDER = 4;
inline constexpr int USER_GAME_FIELD_WEALTH = 13;
inline constexpr int USER_GAME_FIELD_LATITUDE = 68;
inline constexpr int USER_GAME_FIELD_LONGITUDE = 69;
} // namespace UserGameFields

inline constexpr std::uint32_t ROOM_OPT_GAMEBOX_TABLE = 0x08000000;

} // namespace veruvu::vaz::CommonDefine
