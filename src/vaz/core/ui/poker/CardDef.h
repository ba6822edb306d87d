#pragma once

#include <cstdint>

namespace veruvu::vaz {

/// One card on the wire: the suit in the high four bits, the face in the low four.
using CardCode = std::uint8_t;

/// The card codes as the card views see them: the suits and faces of the rules, and the two codes that
/// show the back.
namespace CardDef {
inline constexpr CardCode COLOR_DIAMOND = 0x10;
inline constexpr CardCode COLOR_CLUB = 0x20;
inline constexpr CardCode COLOR_HEART = 0x30;
inline constexpr CardCode COLOR_SPADE = 0x40;
inline constexpr CardCode COLOR_JOKER = 0x50;
inline constexpr CardCode COLOR_MASK = 0xF0;
inline constexpr CardCode VALUE_MASK = 0x0F;

inline constexpr int VALUE_A = 1;
inline constexpr int VALUE_K = 13;
inline constexpr int VALUE_SMALL_JOKER = 14;
inline constexpr int VALUE_BIG_JOKER = 15;

/// Both are drawn as the back of a card.
inline constexpr CardCode CARD_NULL = 0;
inline constexpr CardCode CARD_INVALID = 255;

constexpr bool showsBack(CardCode code) {
    return code == CARD_NULL || code == CARD_INVALID;
}
} // namespace CardDef

} // namespace veruvu::vaz
