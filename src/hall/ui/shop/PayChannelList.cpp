#include "hall/ui/shop/PayChannelList.h"

#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/shop/PackTexts.h"

#include <fmt/core.h>

namespace veruvu {

std::string exchangeTip(std::string_view text, const RechargePack& pack) {
    return fill(text, {{"$VBCount$", std::to_string(pack.vb.value_or(0))}, {"$itemName$", pack.name}});
}

void PayChannelList::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("pay_bg");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Label>("name_info_text")
        .setText(_pack.vb ? std::to_string(*_pack.vb) + std::string(ClientString::STRING_VB) : _pack.name);
    ui.find<Label>("price_num_atlas").setText(priceText(_pack.price));
    if (_showTip && _tipPack)
        ui.find<Label>("tip").setText(
            "（" + exchangeTip(ClientString::STRING_QUICK_RECHARGE_TIP_RECHARGE, *_tipPack) + "）");
    _list = &ui.find<ListView>("pay_listview");
    _template = _list->item(0).shared();
    _template->removeFromParent();
    addChannels();
    fitList();
}

Button& PayChannelList::addChannelButton(std::string_view name) {
    auto& item = _list->insertItem(_template->clone<Node>(), _list->itemCount());
    auto& button = item.find<Button>("default_btn");
    auto& picture = button.find<ImageView>("btn_img");
    auto& title = button.find<ImageView>("title");
    const auto folder = fmt::format("plugins/{}/", name);
    const bool hasPicture = theResources->exists(folder + "btn_img.png");
    const bool hasTitle = theResources->exists(folder + "btn_title.png");
    button.setName(fmt::format("pay_{}_btn", name));
    if (!hasPicture && !hasTitle) {
        button.setTitle(name);
        picture.setVisible(false);
        title.setVisible(false);
        return button;
    }
    button.setTitle("");
    picture.setVisible(hasPicture);
    title.setVisible(hasTitle);
    if (hasPicture)
        picture.loadTexture(folder + "btn_img.png");
    if (hasTitle)
        title.loadTexture(folder + "btn_title.png");
    return button;
}

void PayChannelList::fitList() {
    const int count = _list->itemCount();
    if (count == 0 || count > 2)
        return;
    const double width = _template->size().width * count + _list->itemsMargin() * (count - 1);
    _list->setSize({width, _list->size().height});
}

void PayChannelList::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void PayChannelList::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
