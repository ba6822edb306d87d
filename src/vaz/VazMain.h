#pragma once

#include "base/Service.h"
#include "vaz/core/ModuleRegist.h"

namespace veruvu::vaz {

inline constexpr std::string_view kGameFolder = "vaz";

/// The game's entry, which the host runtime runs at each start: it releases the previous game instance,
/// makes a fresh one and starts it. A start that fails is logged, released, and ends the game app, so that
/// the runtime is not left started. Throws nothing.
void runGameEntry();

/// Gives the namespace the modules that the game is built with, by their full names.
void provideGameModules(GameNamespace& vq);

/// Makes the game's namespace for the app's lifetime and registers the entry with the host runtime.
void startGameModule(ServiceScope& services);

} // namespace veruvu::vaz
