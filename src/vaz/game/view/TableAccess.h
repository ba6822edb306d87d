#pragma once

#include "vaz/GameApp.h"
#include "vaz/game/control/GameDataCenter.h"

namespace veruvu::vaz {

/// The running game's data centre, for the table's layers; null without a game.
inline GameDataCenter* tableData() {
    if (!theVq || !theVq->gameInstance)
        return nullptr;
    return dynamic_cast<GameDataCenter*>(theVq->gameInstance->getDataInstance());
}

} // namespace veruvu::vaz
