#include "app/Wiring.h"
#include "base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widget/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/controller/Openers.h"
#include "hall/core/AppShare.h"
#include "hall/core/VqAppHelper.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/GuestGuideLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/web/ShareSelectLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Rooms.h"

namespace veruvu {

namespace {

/// The hall's backdrop, shown when no login scene is registered.
class BackdropScene final : public Scene {
    void onCreate() override {
        auto& backdrop = add<ImageView>("images/Hall3/bg.png");
        backdrop.setSizing(ImageView::Sizing::Cover);
        backdrop.setPlacement(Placement::filling());
    }
};

bool hostIsPresent() {
    return theAppDelegateBase && thePlazaSession && thePlazaController && theRoomController &&
           theGameAppRuntime;
}

void showFirstScene() {
    if (!switchToLoginScene(false))
        theDirector->replaceScene(make<BackdropScene>());
}

} // namespace

void startHall(ServiceScope& services, const Options&) {
    // Each service may use those made before it while it is made.
    services.add<ScreenOpeners>(theScreenOpeners);
    services.add<VqClientLogic>(theVqClientLogic);
    services.add<HallDataMgr>(theHallDataMgr);
    services.add<GameClientLibUtil>(theGameClientLibUtil);
    services.add<AudioMgr>(theAudioMgr).init();
    auto& hub = services.add<HallEventMgr>(theHallEventMgr);
    if (hostIsPresent())
        hub.registPlazaHandler();
    else
        logWarning("the hall starts without a host layer; no host event reaches it");
    services.add<VqAppHelper>(theVqAppHelper);
    services.add<ToastState>(theToastState);
    services.add<AppShare>(theAppShare);
    registerAccountScreens();
    registerWebScreens();

    if (!guarded("showing the first scene", showFirstScene))
        cclog("the hall shows no scene of its own");
}

} // namespace veruvu
