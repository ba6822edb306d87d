#pragma once

#include "vaz/core/ModuleRegist.h"

#include <array>
#include <string_view>

namespace veruvu::vaz {

/// Names the classes that the game instance builds and the device modules that the play scene starts.
struct GameConfig final : Module {
    static constexpr std::string_view Version = "1.0.0";
    static constexpr std::string_view DataCenterClassName = "game.control.GameDataCenter";
    static constexpr std::string_view EventCenterClassName = "game.control.GameEventCenter";
    static constexpr std::string_view GameRootViewClassName = "game.views.RootLayer";
    static constexpr std::array<std::string_view, 4> Modules{"AudioModule", "ApiModule", "LocationModule",
                                                             "VoiceModule"};
};

} // namespace veruvu::vaz
