// The exchange of a template and the claim of a won prize, from the detail dialog's button to the answer.

#include "base/Text.h"
#include "hall/common/RewardEntry.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/BindMobileLayer.h"
#include "hall/ui/account/BindTipLayer.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/prize/AddresseeInfoLayer.h"
#include "hall/ui/prize/ExchangeLayer.h"
#include "hall/ui/prize/PrizeDetailLayer.h"
#include "hall/ui/prize/PrizeLook.h"
#include "host/Myself.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallEventType;

namespace {

/// The account says so, or a binding of this run has told the number.
bool hasBoundMobile() {
    // An empty number counts as not bound.
    const auto& known = theHallDataMgr->mobilePhone;
    return theMyself->IsBindMobile() || (known && !known->empty());
}

} // namespace

void ExchangeLayer::openTemplate(const PrizeTemplate& prize) {
    theAudioMgr->playClick();
    // Remembered for the steps that follow, which take no argument. A missing price counts as 0. A
    // missing id stays missing, and confirmExchange() stops there, although the dialog itself is
    // given 0.
    _chosen = ChosenTemplate{prize.PrizeTemplateId, prize.PrizeName, prize.ExchangePrice.value_or(0),
                             prize.PrizeType};
    auto detail = make<PrizeDetailLayer>(std::nullopt, prize.PrizeTemplateId.value_or(0));
    detail->showWithAward();
    addChild(detail);
}

void ExchangeLayer::exchangeTemplate() {
    if (!_chosen)
        return;
    // Checked before the binding, so nobody is sent to bind a number for a prize they cannot pay
    // for.
    if (theMyself->GetAwardTicket() < _chosen->price)
        return ToastLayer::show(ClientString::STRING_AWARD_TICKET_NOT_ENOUGH);
    const int kind = _chosen->kind.value_or(-1);
    // Goods and phone credit need a bound mobile number. The exchange then pauses in
    // askForBinding() and goes on in confirmExchange() once the number is bound.
    if ((kind == PRIZE_TYPE_GOODS || kind == PRIZE_TYPE_PHONE_CREDIT) && !hasBoundMobile())
        return askForBinding(Binding::TemplateExchange);
    confirmExchange();
}

void ExchangeLayer::confirmExchange() {
    if (!_chosen || !_chosen->id)
        return;
    const auto question =
        fill(ClientString::STRING_WHETHER_EXCHANGE_AWARD,
             {{"$awardCount$", std::to_string(_chosen->price)}, {"$awardName$", _chosen->name}});
    // The choice is copied into the handler, so the player's yes applies to the template named in
    // the question, whatever _chosen holds by then. The id was checked above.
    theMessageBoxLayer->confirm(question, whileAlive([this, chosen = *_chosen] {
                                    // Goods need a receiver first; the address form sends the
                                    // request itself. Other kinds are requested at once.
                                    if (chosen.kind == PRIZE_TYPE_GOODS)
                                        addChild(make<AddresseeInfoLayer>(*chosen.id));
                                    else
                                        theVqApiRequest->requestAwardTicket2(*chosen.id);
                                }));
}

void ExchangeLayer::onExchanged(const ApiAnswer<Envelope>& answer) {
    if (!answer.succeeded())
        return ToastLayer::show(answer.messageOr(ClientString::STRING_REQUEST_AWARD_FAID));
    ToastLayer::show(ClientString::STRING_EXCHANGE_SUCCEED);
    // The success message stands in any case; the reward window needs an id for the picture and a
    // name for the caption.
    if (!_chosen || !_chosen->id || _chosen->name.empty())
        return;
    RewardList rewards;
    rewardConfig(rewards, 1, awardPicture(_chosen->id, _chosen->kind, true).value_or(""), _chosen->name);
    addChild(make<ReceiveRewardsLayer>(std::move(rewards)));
}

void ExchangeLayer::openWonPrize(const PrizeRecord& prize) {
    theAudioMgr->playClick();
    if (!prize.PrizeId)
        return;
    // claimPrize() takes the kind from here but the prize's id from theHallDataMgr.
    _prizeKind = prize.PrizeType;
    addChild(make<PrizeDetailLayer>(prize.PrizeId, prize.PrizeTemplateId.value_or(0)));
}

// Picks the path by kind: goods open the address form in claim mode, phone credit asks for a
// binding or shows the confirm panel, and the rest is claimed directly. With no number bound,
// phone credit passes through here twice, the second time from onBound().
void ExchangeLayer::claimPrize() {
    const auto& data = *theHallDataMgr;
    if (!data.PrizeId)
        return;
    const int kind = _prizeKind.value_or(-1);
    if (kind == PRIZE_TYPE_GOODS) {
        auto form = make<AddresseeInfoLayer>(*data.PrizeId);
        // Called before the form is added, so it is in claim mode and listening before the player
        // can save.
        form->showWithPrize();
        addChild(form);
    } else if (kind == PRIZE_TYPE_PHONE_CREDIT && !hasBoundMobile()) {
        askForBinding(Binding::PrizeClaim);
    } else if (kind == PRIZE_TYPE_PHONE_CREDIT) {
        auto panels = make<BindTipLayer>(data.PrizeDetail.value_or(PrizeDetailAnswer{}), data.PrizeId);
        panels->showConfirmPanel();
        addChild(panels);
    } else {
        theVqApiRequest->requestPrizeExchange(*data.PrizeId);
    }
}

void ExchangeLayer::onClaimed(const ApiAnswer<Envelope>& answer) {
    // An answer without data is no success, whatever its status.
    if (answer.succeeded())
        ToastLayer::show(ClientString::STRING_EXCHANGE_SUCCEED);
    else
        ToastLayer::show(answer.messageOr(ClientString::STRING_REQUEST_AWARD_FAID));
}

void ExchangeLayer::askForBinding(Binding purpose) {
    auto binding = make<BindMobileLayer>();
    binding->showWithExchange();
    addToRunningScene(binding);
    // Tells onBound() which of the two waiting steps to resume; a later call replaces an earlier
    // purpose.
    _binding = purpose;
    theHallEventMgr->registerUiHandler(EVENT_BINGD_MOBILE_SUCCESS, *this, [this] { onBound(); });
}

void ExchangeLayer::onBound() {
    // Only this event is dropped, and before the step resumes: claimPrize() may ask for a binding
    // again, and its new registration must survive.
    theHallEventMgr->removeUiHandler(*this, EVENT_BINGD_MOBILE_SUCCESS.id);
    // The number is bound now: the exchange or claim that waited for it goes on where it stopped.
    switch (std::exchange(_binding, Binding::None)) {
    case Binding::TemplateExchange:
        return confirmExchange();
    case Binding::PrizeClaim:
        return claimPrize();
    case Binding::None:
        return;
    }
}

} // namespace veruvu
