#pragma once

#include "vaz/core/ModuleRegist.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/control/GameDataCenter.h"
#include "vaz/game/control/GameEvent.h"
#include "vaz/share/GameLogic.h"

#include <string_view>

namespace veruvu {
class Layout;
}

namespace veruvu::vaz {

/// What every layer of the card table shares: the running game's data centre, its sounds and the
/// small timeline helpers of the layout animations.
namespace TableView {

inline constexpr int kNoChair = GameShare::INVALID_CHAIR_ID;

namespace Sound = GameDefine::Sound;

/// The data centre of the running game; throws when none runs, which only a broken start allows.
GameDataCenter& data();
/// An effect through the game's audio module; silence without one.
void playEffect(std::string_view path);
void playClick();
void playMusic(std::string_view path);
/// The game's spoken calls, when the game's sound module is built in under `kVoicesModule`.
class TableVoices : public Module {
public:
    virtual void playCardEffect(std::uint8_t type, const Cards& cards, int gender) = 0;
    virtual void playPass(int gender) = 0;
};
inline constexpr std::string_view kVoicesModule = "game.GameSound";
void playCardEffect(const Play& play, int gender);
void playPass(int gender);

/// The layout files of the views, under the game folder.
std::string viewLayout(std::string_view className);

/// Shows a sub-layout and plays its timeline from the first frame.
void playTimeline(Layout& node, bool loop);
/// Hides a sub-layout and stops its timeline at the first frame.
void stopTimeline(Layout& node);

} // namespace TableView

} // namespace veruvu::vaz
