#pragma once

#include <cstdint>
#include <vector>

namespace veruvu::vaz {

/// One card on the wire: the suit in the high four bits, the face in the low four.
using CardCode = std::uint8_t;
using Cards = std::vector<CardCode>;

/// The card codes' suits, faces and masks.
namespace Card {
inline constexpr CardCode COLOR_NULL = 0x00;
inline constexpr CardCode COLOR_FANG_KUAI = 0x10;
inline constexpr CardCode COLOR_MEI_HUA = 0x20;
inline constexpr CardCode COLOR_HONG_TAO = 0x30;
inline constexpr CardCode COLOR_HEI_TAO = 0x40;
inline constexpr CardCode COLOR_JOKER = 0x50;

inline constexpr int VALUE_NULL = 0;
inline constexpr int VALUE_A = 1;
inline constexpr int VALUE_2 = 2;
inline constexpr int VALUE_3 = 3;
inline constexpr int VALUE_4 = 4;
inline constexpr int VALUE_5 = 5;
inline constexpr int VALUE_10 = 10;
inline constexpr int VALUE_J = 11;
inline constexpr int VALUE_Q = 12;
inline constexpr int VALUE_K = 13;
inline constexpr int VALUE_BJOKE = 14;
inline constexpr int VALUE_RJOKE = 15;

inline constexpr CardCode COLOR_MASK = 0xF0;
inline constexpr CardCode VALUE_MASK = 0x0F;

/// The five of spades, whose holder partners the banker.
inline constexpr CardCode BLACK_FIVE = 0x45;

constexpr CardCode color(CardCode code) {
    return code & COLOR_MASK;
}
constexpr int value(CardCode code) {
    return code & VALUE_MASK;
}
constexpr CardCode make(CardCode suit, int face) {
    return static_cast<CardCode>(suit | face);
}

/// Whether a byte of a message names a card: one of the four suits' thirteen, a joker, or none (a card face
/// down).
constexpr bool isCard(CardCode code) {
    if (code == COLOR_NULL)
        return true;
    if (color(code) == COLOR_JOKER)
        return value(code) == VALUE_BJOKE || value(code) == VALUE_RJOKE;
    return color(code) >= COLOR_FANG_KUAI && color(code) <= COLOR_HEI_TAO && value(code) >= VALUE_A &&
           value(code) <= VALUE_K;
}

/// The 52 cards that the tables deal, in suit order; jokers are never dealt.
Cards deck();
} // namespace Card

} // namespace veruvu::vaz
