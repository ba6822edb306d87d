#pragma once

#include <cstdint>

namespace veruvu::vaz {

/// The sub-opcodes of the game's messages.
enum GameOpcode : std::uint16_t {
    SUB_C_SHORT_MSG = 1,
    SUB_C_TUO_GUAN = 2,
    SUB_C_OUT_CARD = 3,
    SUB_C_PASS = 4,
    SUB_C_SHOW_BLACK5 = 5,

    SUB_S_GAME_START = 201,
    SUB_S_SHORT_MSG = 202,
    SUB_S_TUO_GUAN = 203,
    SUB_S_SHOW_BLACK5 = 204,
    SUB_S_OUT_CARD = 205,
    SUB_S_PASS = 206,
    SUB_S_UPDATE_BLACK5 = 207,
    SUB_S_UPDATE_RANK = 208,
    SUB_S_GAME_END = 209,

    /// The frame initialisation, answered by the scene message.
    SUB_C_FRAME_INIT = 1000,
};

} // namespace veruvu::vaz
