/*
 * Registers the private-table layers as modules and holds two small helpers for them, the pop-up
 * animation and the toast after a share. A layer can be found by name only after provideBoxViews
 * has run for its game folder.
 */
#include "vaz/game/view/box/BoxViews.h"

#include "engine/action/Action.h"
#include "hall/ui/common/ToastLayer.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/view/TableLayers.h"
#include "vaz/game/view/box/BoxInfoLayer.h"
#include "vaz/game/view/box/BoxMainLayer.h"
#include "vaz/game/view/box/BoxResultLayer.h"
#include "vaz/game/view/box/BoxRuleLayer.h"
#include "vaz/game/view/box/DismissLayer.h"
#include "vaz/game/view/box/LocationLayer.h"
#include "vaz/game/view/box/PersonInfoLayer.h"

namespace veruvu::vaz {

namespace {

constexpr double kPopStartScale = 0.6;
constexpr double kPopOvershoot = 1.05;
constexpr double kPopGrowSeconds = 0.15;
constexpr double kPopSettleSeconds = 0.08;

} // namespace

void provideBoxViews(GameNamespace& vq, std::string_view gameFolder) {
    // The empty type_identity argument carries the layer type, so the lambda deduces T without an
    // explicit template call. The key is the folder, a dot and the layer's name.
    const auto provide = [&]<class T>(std::string_view name, std::type_identity<T>) {
        vq.provide(std::string(gameFolder) + "." + std::string(name), classModule<Node, T>());
    };
    provide(TableLayers::BoxInfoLayer, std::type_identity<BoxInfoLayer>{});
    provide(TableLayers::BoxMainLayer, std::type_identity<BoxMainLayer>{});
    provide(TableLayers::BoxRuleLayer, std::type_identity<BoxRuleLayer>{});
    provide(TableLayers::BoxPersonInfoLayer, std::type_identity<BoxPersonInfoLayer>{});
    provide(TableLayers::DismissLayer, std::type_identity<DismissLayer>{});
    provide(TableLayers::LocationLayer, std::type_identity<LocationLayer>{});
    provide(TableLayers::BoxResultLayer, std::type_identity<BoxResultLayer>{});
}

void playPopAnim(Node& panel) {
    // The start scale is set before the action so that the panel is not first drawn at full size.
    // It grows from 0.6 to 1.05 in 0.15 s and settles at 1 in 0.08 s; the end scale is absolute,
    // whatever the panel had before.
    panel.setScale(kPopStartScale);
    panel.runAction(act::sequence({act::eased(ease::cubicOut, act::scaleTo(kPopGrowSeconds, kPopOvershoot)),
                                   act::scaleTo(kPopSettleSeconds, 1)}));
}

void toastShareResult(int code) {
    if (code == GameDefine::kShareSuccess)
        ToastLayer::show("分享成功!");
    else if (code == GameDefine::kShareFail || code == GameDefine::kShareTimeOut)
        ToastLayer::show("分享失败!");
}

} // namespace veruvu::vaz
