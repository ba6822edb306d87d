#pragma once

#include "vaz/GameApp.h"
#include "vaz/core/ModuleRegist.h"

namespace veruvu::vaz {

/// The running game's module of that full name, loaded through the registry; null without a game or when
/// the game is not built with it.
template <class T>
T* runningModule(std::string_view fullName) {
    if (!theVq || !theVq->gameInstance || !theVq->provides(fullName))
        return nullptr;
    return dynamic_cast<T*>(registModule(fullName, true).get());
}

} // namespace veruvu::vaz
