/*
 * Wires the quit prompt: ok_btn ends the app with exit code 0, while close_btn and cancel_btn only
 * animate the panel away, which is why onCreate looks the panel up before anything else uses it.
 */
#include "hall/ui/login/CloseLayer.h"

#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"

namespace veruvu {

namespace {
constexpr std::string_view kLayout = "ui/close_layer";
}

void CloseLayer::onCreate() {
    setName("CloseLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _panel->find<Button>("ok_btn").onTap([] { theShell->quit(0); });
    for (std::string_view name : {"close_btn", "cancel_btn"})
        _panel->find<Button>(name).onTap([this] { onClose(); });
}

void CloseLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void CloseLayer::onClose() {
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
