#include "local/device/DeviceSheet.h"

#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"

namespace veruvu::local {

namespace {

constexpr std::string_view kLayout = "ui/device/device_sheet";
constexpr Color kDimming{0, 0, 0, 120};
/// In front of the waiting indicator that a plug-in's caller shows, and of the message box.
constexpr int kOverlayZOrder = 1200;
constexpr double kRiseSeconds = 0.2;
constexpr double kRise = 60;

} // namespace

std::weak_ptr<DeviceSheet> DeviceSheet::show(Content content, Answer answer) {
    auto sheet = make<DeviceSheet>(std::move(content), std::move(answer));
    theDirector->overlay().addChild(sheet, kOverlayZOrder);
    return sheet;
}

DeviceSheet::DeviceSheet(Content content, Answer answer)
    : Layer(kDimming), _content(std::move(content)), _answer(std::move(answer)) {
    setName("DeviceSheet");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void DeviceSheet::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("sheet_panel");
    ui.find<Label>("sheet_title").setText(_content.title);
    ui.find<Label>("sheet_text").setText(_content.text);
    auto& succeed = ui.find<Button>("sheet_succeed_btn");
    succeed.setTitle(_content.succeedText);
    succeed.onTap([this] { answer(true); });
    ui.find<Button>("sheet_cancel_btn").onTap([this] { answer(false); });
}

void DeviceSheet::onEnter() {
    // The sheet rises from below, as the device's own sheets do.
    _panel->setY(_panel->position().y - kRise);
    _panel->runAction(act::eased(ease::cubicOut, act::moveBy(kRiseSeconds, {0, kRise})));
}

void DeviceSheet::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    answer(false);
}

void DeviceSheet::answer(bool succeeded) {
    auto answer = std::exchange(_answer, {});
    if (!answer)
        return;
    removeFromParent();
    answer(succeeded);
}

} // namespace veruvu::local
