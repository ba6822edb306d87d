#include "hall/ui/login/LoginScreens.h"

#include "hall/controller/Openers.h"
#include "hall/ui/login/CloseLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/LoginScene.h"

namespace veruvu {

void registerLoginScreens() {
    auto& openers = *theScreenOpeners;
    openers.loginScene = [](bool switchAccount) { return make<LoginScene>(switchAccount); };
    openers.loginLayer = [] { return make<LoginLayer>(); };
    openers.closeLayer = [] { return make<CloseLayer>(); };
}

} // namespace veruvu
