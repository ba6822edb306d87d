#pragma once

#include <cstdint>

namespace veruvu::vaz {

/// One mahjong tile: the suit in the high four bits, the value in the low four.
using MjCode = std::uint16_t;

namespace MjCard {
inline constexpr MjCode COLOR_NULL = 0x00;
inline constexpr MjCode COLOR_WAN = 0x10;
inline constexpr MjCode COLOR_TONG = 0x20;
inline constexpr MjCode COLOR_TIAO = 0x30;
/// Honours: the winds, then the dragons.
inline constexpr MjCode COLOR_ZI = 0x40;
inline constexpr MjCode COLOR_HUA = 0x50;
inline constexpr MjCode COLOR_MASK = 0xF0;
inline constexpr MjCode VALUE_MASK = 0x0F;

inline constexpr MjCode VALUE_NULL = 0;
inline constexpr MjCode VALUE_DONG = 1;
inline constexpr MjCode VALUE_NAN = 2;
inline constexpr MjCode VALUE_XI = 3;
inline constexpr MjCode VALUE_BEI = 4;
inline constexpr MjCode VALUE_ZHONG = 5;
inline constexpr MjCode VALUE_FA = 6;
inline constexpr MjCode VALUE_BAI = 7;
inline constexpr MjCode FLOWER1 = 1;
inline constexpr MjCode FLOWER8 = 8;

/// No tile: the sprite hides its face.
inline constexpr MjCode MJCARD_NULL = 0;
inline constexpr MjCode MJCARD_VALUE_NULL = 65535;

inline constexpr int MJCARD_COUNT_NOFLOWER = 136;
inline constexpr int MJCARD_COUNT_FLOWER = 144;
inline constexpr int MJCARD_HAND_COUNT_START = 13;
inline constexpr int MJCARD_MAX_HAND_COUNT = 14;

constexpr MjCode makeCard(MjCode color, MjCode value) {
    return color | value;
}
constexpr MjCode getColor(MjCode code) {
    return code & COLOR_MASK;
}
constexpr bool isNoTile(MjCode code) {
    return code == MJCARD_NULL || code == MJCARD_VALUE_NULL;
}
} // namespace MjCard

/// How a tile lies and where its view belongs.
namespace MjCardDef {
enum Face : int { FRONT = 1, BACK = 2 };
/// The side of the table.
enum Dir : int { BOTTOM = 1, RIGHT = 2, TOP = 3, LEFT = 4 };
/// Standing or lying, upright or across.
enum Stand : int { STAND_VER = 1, STAND_HOR = 2, FALL_VER = 3, FALL_HOR = 4 };
enum PengMode : int { PENG_NORMAL = 0, PENG_HOR = 1 };
enum GangMode : int {
    GANG_NORMAL = 0,
    GANG_HOR1 = 1,
    GANG_DOUBLE1 = 2,
    GANG_DOUBLE2 = 3,
    GANG_DOUBLE3 = 4,
    GANG_DOUBLE4 = 5,
    GANG_HOR2 = 6,
    GANG_HOR3 = 7,
    GANG_HOR4 = 8,
};
enum FallType : int { NULL_TYPE = 0, CHI = 1, PENG = 2, MINGGANG = 3, ANGANG = 4 };
} // namespace MjCardDef

} // namespace veruvu::vaz
