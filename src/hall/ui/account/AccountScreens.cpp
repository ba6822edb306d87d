/*
 * Connects the hall's opener slots to the account dialogs, so that callers can open them without
 * knowing their classes. Each call makes a new dialog and leaves it to the caller to add it to a
 * scene.
 */
#include "hall/controller/Openers.h"
#include "hall/ui/account/BindMobileLayer.h"
#include "hall/ui/account/GuestGuideLayer.h"
#include "hall/ui/account/InviteCodeLayer.h"
#include "hall/ui/account/UserInfoLayer.h"

namespace veruvu {

void registerAccountScreens() {
    auto& openers = *theScreenOpeners;
    openers.guestGuideLayer = [] { return make<GuestGuideLayer>(); };
    openers.userInfoLayer = [](bool packagePage) {
        auto centre = make<UserInfoLayer>();
        if (packagePage)
            centre->showPackagePage();
        return centre;
    };
    openers.inviteCodeLayer = [] { return make<InvateCodeLayer>(); };
    openers.bindMobileLayer = [] { return make<BindMobileLayer>(); };
    // These two can also be opened by name.
    openers.registerLayer("GuestGuideLayer", [] { return make<GuestGuideLayer>(); });
    openers.registerLayer("InviteCodeLayer", [] { return make<InvateCodeLayer>(); });
}

} // namespace veruvu
