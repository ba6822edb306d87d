#include "vaz/game/view/TableLayers.h"

#include "base/Log.h"
#include "vaz/game/view/DeskOperateLayer.h"
#include "vaz/game/view/GameCardLayer.h"
#include "vaz/game/view/GameClockNode.h"
#include "vaz/game/view/GameMainLayer.h"
#include "vaz/game/view/GameOperateLayer.h"
#include "vaz/game/view/PlayerStateLayer.h"
#include "vaz/game/view/RootLayer.h"
#include "vaz/game/view/box/BoxViews.h"

namespace veruvu::vaz {

std::shared_ptr<Node> TableLayers::create(std::string_view name) {
    if (!theVq || !theVq->provides(theVq->gameName + "." + std::string(name))) {
        cclog("the table has no layer {}", name);
        return nullptr;
    }
    return registModuleAs<ClassModule<Node>>(name)->createInstance();
}

void provideTableViews(GameNamespace& vq, std::string_view gameFolder) {
    const auto provide = [&]<class T>(std::string_view name, std::type_identity<T>) {
        vq.provide(std::string(gameFolder) + "." + std::string(name), classModule<Node, T>());
    };
    provide("game.views.RootLayer", std::type_identity<RootLayer>{});
    provide(TableLayers::GameCardLayer, std::type_identity<GameCardLayer>{});
    provide(TableLayers::PlayerStateLayer, std::type_identity<PlayerStateLayer>{});
    provide(TableLayers::GameMainLayer, std::type_identity<GameMainLayer>{});
    provide(TableLayers::GameOperateLayer, std::type_identity<GameOperateLayer>{});
    provide(TableLayers::GameClockNode, std::type_identity<GameClockNode>{});
    provide(TableLayers::DeskOperateLayer, std::type_identity<DeskOperateLayer>{});
    provideBoxViews(vq, gameFolder);
}

} // namespace veruvu::vaz
