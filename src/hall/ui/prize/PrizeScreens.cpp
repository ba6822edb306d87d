/*
 * Puts five factories into the shared opener table, so that a caller can open a prize screen
 * without including its class. Each call builds a new layer.
 */
#include "hall/ui/prize/PrizeScreens.h"

#include "hall/controller/Openers.h"
#include "hall/ui/prize/AddresseeInfoLayer.h"
#include "hall/ui/prize/ExchangeLayer.h"
#include "hall/ui/prize/PrizeDetailLayer.h"

namespace veruvu {

namespace {

// The page to show is a template argument, so each instance is a plain function without captures,
// and the page is chosen before the layer is returned.
template <void (ExchangeLayer::*show)()>
NodePtr exchangeOn() {
    auto exchange = make<ExchangeLayer>();
    ((*exchange).*show)();
    return exchange;
}

} // namespace

void registerPrizeScreens() {
    auto& openers = *theScreenOpeners;
    openers.exchangeAwardLayer = exchangeOn<&ExchangeLayer::showWithAward>;
    openers.exchangeRecordLayer = exchangeOn<&ExchangeLayer::showWithRecord>;
    openers.exchangePrizeLayer = exchangeOn<&ExchangeLayer::showWithPrize>;
    openers.prizeDetailLayer = [](int prizeId, int templateId) {
        return make<PrizeDetailLayer>(prizeId, templateId);
    };
    openers.addresseeInfoLayer = [](int prizeId) {
        auto form = make<AddresseeInfoLayer>(prizeId);
        form->showWithPrize();
        return form;
    };
}

} // namespace veruvu
