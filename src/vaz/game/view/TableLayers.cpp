/*
 * Registers the table's layers and service modules under dotted string names and builds a layer
 * from such a name on request. provideTableViews and provideTableModules fill the GameNamespace
 * with factories; TableLayers::create later looks a name up and makes a new instance. Views go in
 * under the game folder plus a short name, so the folder passed at registration has to equal
 * theVq->gameName for create to find them.
 */
#include "vaz/game/view/TableLayers.h"

#include "base/Log.h"
#include "vaz/game/module/GameSound.h"
#include "vaz/game/module/SettingModule.h"
#include "vaz/game/view/DeskOperateLayer.h"
#include "vaz/game/view/GameCardLayer.h"
#include "vaz/game/view/GameClockNode.h"
#include "vaz/game/view/GameMainLayer.h"
#include "vaz/game/view/GameOperateLayer.h"
#include "vaz/game/view/GameResultLayer.h"
#include "vaz/game/view/GameRuleLayer.h"
#include "vaz/game/view/GameSettingLayer.h"
#include "vaz/game/view/PersonInfoLayer.h"
#include "vaz/game/view/PlayerStateLayer.h"
#include "vaz/game/view/RootLayer.h"
#include "vaz/game/view/box/BoxViews.h"
#include "vaz/game/view/chat/ChatConfig.h"
#include "vaz/game/view/chat/GameChatLayer.h"
#include "vaz/game/view/chat/HandleChatLayer.h"

namespace veruvu::vaz {

std::shared_ptr<Node> TableLayers::create(std::string_view name) {
    // The check needs the full name with the game's prefix, while registModuleAs below is given
    // the short one. An unknown name is logged and gives null, so callers have to test the result.
    if (!theVq || !theVq->provides(theVq->gameName + "." + std::string(name))) {
        cclog("the table has no layer {}", name);
        return nullptr;
    }
    return registModuleAs<ClassModule<Node>>(name)->createInstance();
}

void provideTableViews(GameNamespace& vq, std::string_view gameFolder) {
    // The class travels as an empty type_identity value from which T is deduced, since a lambda's
    // template argument is awkward to spell out in a call.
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
    provide(TableLayers::HandleChatLayer, std::type_identity<HandleChatLayer>{});
    provide(TableLayers::GameResultLayer, std::type_identity<GameResultLayer>{});
    provide(TableLayers::GameRuleLayer, std::type_identity<GameRuleLayer>{});
    provide(TableLayers::NormalPersonInfoLayer, std::type_identity<PersonInfoLayer>{});
    provide(TableLayers::GameSettingLayer, std::type_identity<GameSettingLayer>{});
    provide(TableLayers::GameChatLayer, std::type_identity<GameChatLayer>{});
}

void provideTableModules(GameNamespace& vq) {
    constexpr std::string_view kAudioModule = "vaz.core.module.AudioModule";
    vq.provide(std::string(kAudioModule), [] { return std::make_shared<GameSound>(); });
    // This factory makes no GameSound of its own: it passes on the module registered under
    // kAudioModule, so both names lead to one object. The captured string_view points at a literal
    // and stays valid after this function returns.
    vq.provide(std::string(GameSound::kFullName),
               [kAudioModule] { return registModule(kAudioModule, true); });
    vq.provide(std::string(SettingModule::kFullName), [] { return std::make_shared<SettingModule>(); });
    vq.provide(std::string(ChatConfig::kFullName), [] { return std::make_shared<ChatConfig>(); });
}

} // namespace veruvu::vaz
