#include "vaz/game/view/TableLayers.h"

#include "vaz/game/module/GameSound.h"
#include "vaz/game/module/SettingModule.h"
#include "vaz/game/view/chat/ChatConfig.h"

namespace veruvu::vaz {

void provideTableModules(GameNamespace& vq) {
    constexpr std::string_view kAudioModule = "vaz.core.module.AudioModule";
    vq.provide(std::string(kAudioModule), [] { return std::make_shared<GameSound>(); });
    vq.provide(std::string(GameSound::kFullName),
               [kAudioModule] { return registModule(kAudioModule, true); });
    vq.provide(std::string(SettingModule::kFullName), [] { return std::make_shared<SettingModule>(); });
    vq.provide(std::string(ChatConfig::kFullName), [] { return std::make_shared<ChatConfig>(); });
}

} // namespace veruvu::vaz
