#include "app/Wiring.h"
#include "engine/scene/Director.h"
#include "engine/widget/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/common/ToastLayer.h"

namespace veruvu {

namespace {

/// The backdrop of the hall, the same at every window shape.
class BackdropScene final : public Scene {
    void onCreate() override {
        auto& backdrop = add<ImageView>("images/Hall3/bg.png");
        backdrop.setSizing(ImageView::Sizing::Cover);
        backdrop.setPlacement(Placement::filling());
    }
};

} // namespace

void startHall(ServiceScope& services, const Options&) {
    services.add<GameClientLibUtil>(theGameClientLibUtil);
    services.add<AudioMgr>(theAudioMgr).init();
    services.add<ToastState>(theToastState);
    theDirector->replaceScene(make<BackdropScene>());
}

} // namespace veruvu
