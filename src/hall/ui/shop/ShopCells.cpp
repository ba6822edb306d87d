/*
 * Fills labels and pictures inside cells handed in by the caller, and picks the item prototypes
 * that the shop lists. Nothing is kept between calls: bonusFigure and wealthConvertion turn raw
 * values into a text and a unit, and the unit's picture is shown or hidden to agree with that
 * text.
 */
#include "hall/ui/shop/ShopCells.h"

#include "engine/core/Shell.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ConfigMgr.h"
#include "hall/ui/shop/PackTexts.h"
#include "host/Phone.h"
#include "host/Plaza.h"

#include <fmt/core.h>

namespace veruvu {

namespace {

constexpr std::string_view kChatAppPlugin = "Weixin";

// False on Windows whatever the login type, and false while there is no plugin agent or no user
// plugin.
bool isChatAppLogin() {
    const auto* user = thePluginAgent ? thePluginAgent->userPlugin : nullptr;
    return !theShell->is(Platform::Windows) && user && user->getPluginName() == kChatAppPlugin &&
           thePlazaController->getLoginType() == ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM;
}

} // namespace

void showBonus(Node& cell, const RechargePack& pack, bool zeroShows) {
    auto& label = cell.find("extra_label");
    const bool shown = !pack.extraCount2.empty() && (zeroShows || pack.extraCount2 != "0");
    // The label also hides when bonusFigure yields no figure; the cell's other children are then
    // left untouched.
    const auto figure = shown ? bonusFigure(pack.extraCount2) : std::nullopt;
    label.setVisible(figure.has_value());
    if (!figure)
        return;
    cell.find<Label>("extra_count").setText(figure->text);
    // The unit stands in for the type label where a cell has one.
    if (auto* type = cell.seek("extral_type"))
        type->setVisible(false);
    auto& unit = cell.find<ImageView>("extral_unit");
    unit.setVisible(figure->unit != BonusUnit::None);
    if (figure->unit != BonusUnit::None)
        unit.loadTexture(bonusUnitPicture(figure->unit));
}

std::string itemPicture(const ItemPrototype& item, std::string_view fallback) {
    // The id is padded to at least three digits: 7 gives items/img/007.png, 1234 gives
    // items/img/1234.png.
    auto path = fmt::format("items/img/{:03d}.png", item.imageId);
    return theResources->exists(path) ? path : std::string(fallback);
}

void showAmount(Label& label, Node* wan, Node* yi, Amount amount) {
    const auto shown = wealthConvertion(amount);
    label.setText(shown.text);
    if (wan)
        wan->setVisible(shown.unit == WealthUnit::TenThousands);
    if (yi)
        yi->setVisible(shown.unit == WealthUnit::HundredMillions);
}

std::vector<const ItemPrototype*> itemsOnSale() {
    const bool hideRename =
        isChatAppLogin() && !theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_RENAMW_HIDE);
    // Holds addresses of the map's entries, not copies, so the list must not outlive them.
    std::vector<const ItemPrototype*> items;
    for (const auto& [id, item] : theObjectMgr->GetItemPrototypeMap())
        if (item.onsale && !(hideRename && id == HallConstants::ITEM_RENAME_CARD))
            items.push_back(&item);
    return items;
}

} // namespace veruvu
