#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/ImageView.h"

namespace veruvu {

/// The hall's backdrop alone: where a login lands while no hall scene is registered.
class HallBackdropScene final : public Scene {
    void onCreate() override {
        setName("hall_backdrop_scene");
        auto& backdrop = add<ImageView>("images/Hall3/bg.png");
        backdrop.setSizing(ImageView::Sizing::Cover);
        backdrop.setPlacement(Placement::filling());
    }
};

} // namespace veruvu
