/*
 * Holds the constants of the rules and the wire format: chair limits, waiting times, phases,
 * ranks, play types and end reasons. Many of them travel as plain numbers in the messages, so
 * client and referee must agree on each value.
 */
#pragma once

#include <cstdint>

namespace veruvu::vaz {

/// The game's constants shared by client and referee.
namespace GameShare {
inline constexpr int GAME_ID = 299;
inline constexpr const char* GAME_NAME = "VAZ";
inline constexpr const char* GAME_CN_NAME = "挤黑五";
inline constexpr std::uint16_t GAME_PLAYER = 5;
/// Per-chair state covers this many chairs, the most a table seats.
inline constexpr std::uint16_t MAX_PLAYER = 6;

// The largest 16-bit value lies above any chair number, so a range check against the player count
// rejects it too.
inline constexpr std::uint16_t INVALID_CHAIR_ID = 65535;
inline constexpr std::uint16_t INVALID_VIEW_ID = 65535;
inline constexpr std::uint16_t INVALID_INDEX_ID = 65535;

inline constexpr std::uint16_t TIME_WAIT_START = 30;
inline constexpr std::uint16_t TIME_WAIT_OUT_CARD = 30;
inline constexpr std::uint16_t TIME_WAIT_LIANG_5 = 30;

inline constexpr std::uint16_t GAME_SCENE_FREE = 0;
inline constexpr std::uint16_t GAME_SCENE_LIANG_5 = 100;
inline constexpr std::uint16_t GAME_SCENE_OUT_CARD = 101;

// Zero means that the player has no rank yet; `GameState::onTurn` requires it before the local
// player may act.
inline constexpr std::uint8_t USER_RANK_NULL = 0;
inline constexpr std::uint8_t USER_RANK_FIRST = 1;
inline constexpr std::uint8_t USER_RANK_SECOND = 2;
inline constexpr std::uint8_t USER_RANK_THREE = 3;
inline constexpr std::uint8_t USER_RANK_FOUR = 4;
inline constexpr std::uint8_t USER_RANK_TAIL = 5;

inline constexpr std::uint8_t CARD_TYPE_NULL = 0;
inline constexpr std::uint8_t CARD_TYPE_SINGLE = 1;
inline constexpr std::uint8_t CARD_TYPE_PAIRS = 2;
inline constexpr std::uint8_t CARD_TYPE_LINK = 3;
inline constexpr std::uint8_t CARD_TYPE_DOUBLE_LINK = 4;
inline constexpr std::uint8_t CARD_TYPE_BOMB = 5;
inline constexpr std::uint8_t CARD_TYPE_HONG_CARD = 6;

// `decodeScene` takes `USER_OUT_CARD_OUT` as the upper limit, so it must stay the highest of
// these.
inline constexpr std::uint8_t USER_OUT_CARD_NULL = 0;
inline constexpr std::uint8_t USER_OUT_CARD_PASS = 1;
inline constexpr std::uint8_t USER_OUT_CARD_OUT = 2;

enum GameEndReason : std::uint8_t { GER_NORMAL = 0, GER_DISMISS = 1, GER_USER_LEFT = 2 };
enum ProtocolVersion : std::uint8_t { MOBILE_PROTO_GAME_VER_0 = 1, PC_PROTO_GAME_VER_0 = 100 };
} // namespace GameShare

} // namespace veruvu::vaz
