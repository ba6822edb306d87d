/*
 * Shows shortened amounts and a waiting indicator for the auction dialogs, working on nodes that
 * the caller passes in.
 */
#include "hall/ui/auction/AuctionWidgets.h"

#include "engine/widget/Widgets.h"
#include "hall/common/TextHelpers.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr int kBusyZOrder = 10;

} // namespace

void showShortAmount(Node& ui, std::string_view label, std::int64_t amount) {
    const auto shortened = wealthConvertion(amount);
    ui.find<Label>(label).setText(shortened.text);
    // At most one unit picture shows; an amount shortened to neither unit hides both.
    ui.find("wan_img").setVisible(shortened.unit == WealthUnit::TenThousands);
    ui.find("yi_img").setVisible(shortened.unit == WealthUnit::HundredMillions);
}

void BusyIndicator::show(Node& panel, bool busy) {
    // The panel's tree keeps the indicator alive. If the panel drops it, the lock gives null and a
    // later busy call makes a new one.
    auto shown = _shown.lock();
    if (shown && !busy) {
        shown->removeFromParent();
        _shown.reset();
    } else if (!shown && busy) {
        auto indicator = theWaitingLayer->create();
        indicator->setKeyboardEnabled(false);
        indicator->setAnchor({0, 0});
        // The world origin in the panel's own coordinates, so the panel's place does not shift the
        // indicator.
        indicator->setPosition(panel.convertToNode({0, 0}));
        panel.addChild(indicator, kBusyZOrder);
        _shown = indicator;
    }
}

} // namespace veruvu
