/*
 * Registers the makers of the private-table hall and its small hall dialog, which is built for one
 * game id, and then the rule screens.
 */
#include "hall/ui/box/BoxScreens.h"

#include "hall/controller/Openers.h"
#include "hall/rules/GameBoxRuleLayer.h"
#include "hall/ui/box/GameBoxHallScene.h"
#include "hall/ui/box/GameBoxMiniHallLayer.h"

namespace veruvu {

void registerBoxScreens() {
    auto& openers = *theScreenOpeners;
    openers.gameBoxHallScene = [] { return make<GameBoxHallScene>(); };
    openers.gameBoxMiniHallLayer = [](int gameId) { return GameBoxMiniHallLayer::createWithData(gameId); };
    registerGameBoxRules();
}

} // namespace veruvu
