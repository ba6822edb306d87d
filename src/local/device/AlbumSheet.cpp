#include "local/device/AlbumSheet.h"

#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"

#include <fmt/format.h>

namespace veruvu::local {

namespace {

constexpr std::string_view kLayout = "ui/device/album_sheet";
constexpr Color kDimming{0, 0, 0, 120};
/// Where the device's own sheets stand, in front of the waiting indicator and the message box.
constexpr int kOverlayZOrder = 1200;

} // namespace

void AlbumSheet::show(std::vector<std::string> pictures, Answer answer) {
    theDirector->overlay().addChild(make<AlbumSheet>(std::move(pictures), std::move(answer)), kOverlayZOrder);
}

AlbumSheet::AlbumSheet(std::vector<std::string> pictures, Answer answer)
    : Layer(kDimming), _pictures(std::move(pictures)), _answer(std::move(answer)) {
    setName("AlbumSheet");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void AlbumSheet::onCreate() {
    auto& ui = loadLayout(kLayout);
    for (std::size_t slot = 0; auto& picture : _pictures) {
        auto* button = dynamic_cast<Button*>(ui.seek(fmt::format("album_photo_{}", ++slot)));
        if (!button)
            break;
        button->loadTextureNormal(picture);
        button->onTap([this, picture] { answer(picture); });
    }
    ui.find<Button>("album_cancel_btn").onTap([this] { answer(std::nullopt); });
}

void AlbumSheet::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    answer(std::nullopt);
}

void AlbumSheet::answer(std::optional<std::string> picture) {
    auto answer = std::exchange(_answer, {});
    if (!answer)
        return;
    removeFromParent();
    answer(std::move(picture));
}

} // namespace veruvu::local
