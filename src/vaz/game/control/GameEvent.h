#pragma once

#include "vaz/core/control/EventDefine.h"
#include "vaz/share/Card.h"

namespace veruvu::vaz {

/// The named events of this game: those the event centre posts from the client's game events, and those
/// that views post to each other.
namespace GameEvent {
inline constexpr NamedEvent<> E_GAME_START{"game_start"};
inline constexpr NamedEvent<std::uint16_t /*chair*/, bool /*on*/> E_GAME_DELEGATE{"game_delegate"};
inline constexpr NamedEvent<std::uint16_t /*chair*/, std::uint8_t /*phrase*/> E_GAME_SHORT_MSG{
    "game_short_msg"};
inline constexpr NamedEvent<Cards, std::uint16_t /*outChair*/, std::uint8_t /*type*/, bool /*flag*/>
    E_GAME_OUT_CARD{"game_out_card"};
inline constexpr NamedEvent<std::uint16_t /*current*/, std::uint16_t /*passer*/> E_GAME_PASS{"game_pass"};
inline constexpr NamedEvent<> E_GAME_UPDATE_RANK{"game_update_rank"};
inline constexpr NamedEvent<std::uint16_t /*black5Chair*/, bool /*shown*/> E_GAME_SHOW_BLACK{
    "game_show_black"};
inline constexpr NamedEvent<std::uint16_t /*black5Chair*/> E_GAME_UPDATE_BLACK{"game_update_black"};
inline constexpr NamedEvent<> E_GAME_END{"game_end"};

inline constexpr NamedEvent<> E_GAME_RESET{"game_reset"};
inline constexpr NamedEvent<> E_GAME_CONTINUE{"game_continue"};
inline constexpr NamedEvent<> E_TIMER_CLOSE{"E_TIMER_CLOSE"};
inline constexpr NamedEvent<> E_OPEN_LOCATION_LAYER{"E_OPEN_LOCATION_LAYER"};
inline constexpr NamedEvent<> E_OPEN_SETTING_LAYER{"E_OPEN_SETTING_LAYER"};
inline constexpr NamedEvent<> E_OPEN_RULE_LAYER{"E_OPEN_RULE_LAYER"};
inline constexpr NamedEvent<> E_OPEN_CHAT_LAYER{"E_OPEN_CHAT_LAYER"};
inline constexpr NamedEvent<int /*view*/> E_PERSONAL_INFO{"E_PERSONAL_INFO"};
inline constexpr NamedEvent<> E_OUTCARD_ENABLE{"E_OUTCARD_ENABLE"};
inline constexpr NamedEvent<> E_OUTCARD_DISABLE{"E_OUTCARD_DISABLE"};
inline constexpr NamedEvent<> E_PROMPT_CLICKED{"E_PROMPT_CLICKED"};
inline constexpr NamedEvent<> E_OURCARD_CLICKED{"E_OURCARD_CLICKED"};
} // namespace GameEvent

} // namespace veruvu::vaz
