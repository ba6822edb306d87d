/*
 * Lets the player choose count and price for one package item and sends it to auction. The two
 * labels hold the current values, with no separate field behind them: buttons and edit boxes write
 * to them and sell reads them back. The edit boxes only collect typing and are emptied when it
 * ends. After a successful sale the layer adds the success dialog to its own parent and closes.
 */
#include "hall/ui/auction/AuctionSellOptionLayer.h"

#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/auction/AuctionSellSuccessLayer.h"
#include "hall/ui/auction/AuctionText.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Popups.h"

#include <array>

namespace veruvu {

namespace {

constexpr int kCountLength = 2;
// Ten digits allow 9999999999, more than a 32-bit integer holds, so prices have to stay in Amount.
constexpr int kPriceLength = 10;
constexpr double kPriceBoxLift = 40;
// The position plus one names the button: price_btn_1 adds 500000 and price_btn_3 adds 5000000.
constexpr std::array<Amount, 3> kPriceSteps{500000, 1000000, 5000000};

} // namespace

std::shared_ptr<AuctionSellOptionLayer> AuctionSellOptionLayer::createWithData(AuctionPackageItem item) {
    return make<AuctionSellOptionLayer>(std::move(item));
}

void AuctionSellOptionLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("confirm_btn").onTap([this] { sell(); });
    ui.find<Label>("item_name").setText(_item.ItemName);
    const auto picture = packagePicture(_item.ItemId.value_or(0));
    if (theResources->exists(picture))
        ui.find<ImageView>("item_icon").loadTexture(picture);
    bindCount(ui);
    bindPrice(ui);
}

void AuctionSellOptionLayer::bindCount(Node& ui) {
    _count = &ui.find<Label>("count_text");
    _add = &ui.find<Button>("add_btn");
    _reduce = &ui.find<Button>("reduce_btn");
    // Neither button checks a limit itself, as setCount clamps the result.
    _add->onTap([this] { setCount(shownCount() + 1); });
    _reduce->onTap([this] { setCount(shownCount() - 1); });
    _countBox = &ui.find<EditBox>("count_edit");
    _countBox->setMaxLength(kCountLength);
    _countBox->setNumeric(true);
    _countBox->onEdit([this](EditEvent event) {
        if (event == EditEvent::Began) {
            _count->setText("");
        } else if (event == EditEvent::Ended) {
            // The text is taken before the box is emptied; from then on the label shows the
            // number. With 8 held, "15" becomes 8, and "0" or nothing becomes 1.
            const auto typed = _countBox->text();
            _countBox->setText("");
            setCount(sellCountOf(typed, held()));
        }
    });
    // Comes last because it needs the label and both buttons. It also sets their first state: with
    // one item held, both are disabled.
    setCount(1);
}

void AuctionSellOptionLayer::bindPrice(Node& ui) {
    _price = &ui.find<Label>("price_text");
    _price->setNumber(kDefaultSellPrice);
    for (std::size_t at = 0; at < kPriceSteps.size(); ++at)
        ui.find<Button>(fmt::format("price_btn_{}", at + 1)).onTap([this, step = kPriceSteps[at]] {
            raisePrice(step);
        });
    _priceBox = &ui.find<EditBox>("price_edit");
    _priceBox->setMaxLength(kPriceLength);
    _priceBox->setNumeric(true);
    _priceBox->onEdit([this](EditEvent event) {
        if (event == EditEvent::Began) {
            _price->setText("");
        } else if (event == EditEvent::Ended) {
            const auto typed = _priceBox->text();
            _priceBox->setText("");
            // Anything typed is shown unchecked, even "0"; sell is where such a price is refused.
            if (typed.empty())
                _price->setNumber(kDefaultSellPrice);
            else
                _price->setText(typed);
        }
    });
    liftWhileEditing(*_priceBox, *_panel, kPriceBoxLift);
}

void AuctionSellOptionLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void AuctionSellOptionLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

Amount AuctionSellOptionLayer::shownCount() const {
    return shownNumberOr(_count->text(), 1);
}

void AuctionSellOptionLayer::setCount(Amount count) {
    // The upper bound is raised to at least 1 because std::clamp needs a lower bound no greater
    // than the upper one. With nothing held the range is 1 to 1.
    const auto clamped = std::clamp<Amount>(count, 1, std::max<Amount>(1, std::min(held(), kMaxSellCount)));
    _count->setNumber(clamped);
    _add->setEnabled(canAddToSellCount(clamped, held()));
    _reduce->setEnabled(canReduceSellCount(clamped));
}

void AuctionSellOptionLayer::raisePrice(Amount step) {
    // A price label emptied for typing counts as the default price.
    _price->setNumber(shownNumberOr(_price->text(), kDefaultSellPrice) + step);
}

void AuctionSellOptionLayer::sell() {
    // Parsed without the fallbacks used by shownCount and raisePrice, so a label emptied for
    // typing is refused here and not sold as one item or at the default price.
    const auto price = parseInteger(_price->text());
    const auto count = parseInteger(_count->text());
    if (!price || !count || *price <= 0 || *count <= 0)
        return ToastLayer::show(ClientString::STRING_AUCTION_WRONG_PARAM);
    theWaitingLayer->show(true);
    theVqApiRequest->requestAuctionItem(_item.ItemId.value_or(0), *price, *count,
                                        whileAlive(&AuctionSellOptionLayer::onSold));
}

void AuctionSellOptionLayer::onSold(const ApiAnswer<AuctionSaleAnswer>& answer) {
    theWaitingLayer->show(false);
    // A failed request or a refusal leaves the dialog open with its values, so the player can try
    // again; only the refusal brings a message.
    if (!answer.ok || !answer.data)
        return;
    if (!answer.data->IsSuccess)
        return theMessageBoxLayer->show(answer.data->Message);
    // The success dialog goes to the parent because this layer is about to be removed, and because
    // its onClose looks for the auction house as its own parent.
    if (auto* house = parent())
        house->addChild(AuctionSellSuccessLayer::createWithData(answer.data->ItemAuctionCode));
    // Started directly and not through onClose, which would add a click sound.
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
