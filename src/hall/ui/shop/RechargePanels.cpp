/*
 * Builds the shop's list panels and fills the one for items. `onCreate` loads the layout, takes
 * its example cell out as a template, lets the subclass add clones through `addCell`, and then
 * arranges them in a grid. That order matters: `fill` needs the list and the template, and the
 * arrangement needs the finished cells. An item cell sells nothing itself but opens the details
 * dialog.
 */
#include "hall/ui/shop/RechargePanels.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/shop/PackTexts.h"
#include "hall/ui/shop/PropDetailsLayer.h"
#include "hall/ui/shop/ShopCells.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"

namespace veruvu {

void RechargeListPanel::onCreate() {
    setSize(_frame);
    // The panel fills its place on the page, which follows the window.
    setPlacement(Placement::filling());
    auto& ui = loadLayout(kLayout);
    _ui = &ui;
    _list = &ui.find<ScrollView>("item_list");
    // The shared pointer is taken before the removal, so the example outlives its place in the
    // list and does not show among the real cells.
    _template = ui.find("item_example").shared();
    _template->removeFromParent();
    fill();
    layOut();
}

// Removes whatever handlers a subclass registered for this panel. The template goes too, so no
// cell can be added afterwards.
void RechargeListPanel::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    _template.reset();
}

Node& RechargeListPanel::addCell(std::string_view name) {
    auto cell = _template->clone<Node>();
    cell->setName(name);
    return _list->addChild(cell);
}

void RechargeListPanel::layOut() {
    alignItemsWithAverage(*_list, *_template, GridDirection::Horizontally, kPerRow);
}

void RechargePropPanel::fill() {
    for (const auto* item : itemsOnSale()) {
        auto& cell = addCell(fmt::format("item_{}", item->itemId));
        cell.find<Label>("item_title").setText(item->name);
        cell.find<ImageView>("icon_img").loadTexture(itemPicture(*item, "images/Package3/default.png"));
        cell.find("label_img").setVisible(item->hotFlag);
        cell.find("extra_label").setVisible(false);
        // A positive `price` means the item costs wealth; otherwise `vbPrice` counts. An item with
        // `price` 0 and `vbPrice` 50 shows 50 with the VB picture.
        const bool wealth = item->price > 0;
        cell.find<ImageView>("vb_img").loadTexture(wealth ? "images/Misc3/wealth_img.png"
                                                          : "images/Misc3/vb_img.png");
        const auto price = wealthAsNumber(wealth ? item->price : item->vbPrice);
        cell.find<Label>("price_text").setText(price.text);
        // The unit is a picture beside the number, so it is hidden when the amount has no unit.
        auto& unit = cell.find<ImageView>("wan_img");
        unit.setVisible(price.unit != WealthUnit::None);
        if (price.unit != WealthUnit::None)
            unit.loadTexture(price.unit == WealthUnit::TenThousands ? "images/RechargeFull3/wan.png"
                                                                    : "images/RechargeFull3/yi.png");
        auto& buyButton = cell.find<Button>("buy_btn");
        buyButton.setName(fmt::format("buy_item_{}", item->itemId));
        // The item itself is copied, not the pointer, so the tap does not depend on the record
        // behind it.
        buyButton.onTap([item = *item] {
            theAudioMgr->playClick();
            theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_BUY_ITEM_BTN_CLICKED,
                                      {{"ItemId", std::to_string(item.itemId)}, {"ItemName", item.name}},
                                      kLabel);
            addToRunningScene(make<PropDetailsLayer>(item));
        });
    }
}

} // namespace veruvu
