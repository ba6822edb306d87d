/*
 * Shows the detail of one prize and passes the press of its button on to the opener. The
 * constructor puts the ids into theHallDataMgr, and after the enter animation askForDetail reads
 * them back and requests either a won prize or a template, depending on _templateMode. The answer
 * comes as an event, and the handler for the other mode ignores it. showWithAward must be called
 * after onCreate and before the animation ends, because it changes layout nodes and selects the
 * request.
 */
#include "hall/ui/prize/PrizeDetailLayer.h"

#include "base/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/prize/PrizeLook.h"

namespace veruvu {

using namespace HallEventType;

namespace {

// Stands in the date field when a won prize has no ExpireTime.
constexpr std::string_view kNoExpiry = "无";
/// Hidden until an answer fills them.
constexpr std::string_view kAnswerFields[] = {"name_text",   "number_text", "date_text",
                                              "detail_text", "stock_text",  "prize_img"};

} // namespace

PrizeDetailLayer::PrizeDetailLayer(std::optional<int> prizeId, int templateId) {
    auto& data = *theHallDataMgr;
    data.PrizeId = prizeId;
    data.PrizeTempId = templateId;
    // The detail of a prize shown earlier must not be claimed from this dialog.
    data.PrizeDetail.reset();
}

void PrizeDetailLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("prize_bg_img");
    _tipBubble = &ui.find("tip_border");
    _tipBubble->setVisible(false);
    // Until an answer succeeds these stay hidden, so the layout's sample contents are not taken
    // for the prize's data.
    for (const auto name : kAnswerFields)
        ui.find(name).setVisible(false);
    ui.find("stock_label").setVisible(false);
    _exchange = &ui.find<Button>("exchange_btn");
    _exchange->onTap([this] { exchange(); });
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("tip_btn").onTap([this] { _tipBubble->setVisible(!_tipBubble->isVisible()); });
}

// Swaps the won-prize labels for the stock label. The mode set here also decides which answer is
// accepted and which event the button sends.
void PrizeDetailLayer::showWithAward() {
    _templateMode = true;
    find("stock_label").setVisible(true);
    find("expiration_date_label").setVisible(false);
    find("tip_btn").setVisible(false);
}

void PrizeDetailLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(EVENT_PRIZE_DETAIL, *this,
                          [this](const ApiAnswer<PrizeDetailAnswer>& answer) { onPrizeDetail(answer); });
    bus.registerUiHandler(EVENT_EXCHANGE_AWARD_DETAIL, *this,
                          [this](const ApiAnswer<PrizeTemplateDetail>& answer) { onTemplateDetail(answer); });
    showEnterAnimation(*_panel, [this] { askForDetail(); });
}

void PrizeDetailLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

// Unregisters first, so that an answer arriving during the close animation is not applied.
void PrizeDetailLayer::onClose() {
    theAudioMgr->playClick();
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

void PrizeDetailLayer::onTouchEnded(const Touch& touch) {
    if (tipBubbleTakes(*_tipBubble, touch.location))
        return;
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

// A template is requested even without an id, as 0, whereas a won prize without an id sends no
// request and leaves the fields hidden.
void PrizeDetailLayer::askForDetail() {
    const auto& data = *theHallDataMgr;
    if (_templateMode)
        theVqApiRequest->requestAwardDetail(data.PrizeTempId.value_or(0));
    else if (data.PrizeId)
        theVqApiRequest->requestPrizeDetail(*data.PrizeId);
}

// Fills the fields that both modes share. A missing detail text or picture hides its node, while
// name and number become visible in any case.
void PrizeDetailLayer::showCommon(std::string_view name, std::string_view number,
                                  const std::optional<std::string>& detail,
                                  const std::optional<std::string>& picture) {
    auto& nameText = find<Label>("name_text");
    nameText.setText(name);
    nameText.setVisible(true);
    auto& numberText = find<Label>("number_text");
    numberText.setText(number);
    numberText.setVisible(true);
    auto& detailText = find<Label>("detail_text");
    detailText.setText(detail.value_or(""));
    detailText.setVisible(detail.has_value());
    auto& image = find<ImageView>("prize_img");
    image.setVisible(picture.has_value());
    if (picture) {
        image.loadTexture(*picture);
        image.setSizing(ImageView::Sizing::Natural);
    }
}

void PrizeDetailLayer::onPrizeDetail(const ApiAnswer<PrizeDetailAnswer>& answer) {
    if (_templateMode || !answer.succeeded())
        return;
    const auto& detail = *answer.data;
    // Keeping the answer is what enables a claim: exchange does nothing for a won prize until this
    // is set.
    theHallDataMgr->PrizeDetail = detail;
    showCommon(detail.PrizeName, std::to_string(detail.PrizeNum.value_or(0)), detail.PrizeDetail,
               wonPrizePicture(theHallDataMgr->PrizeTempId));
    auto& date = find<Label>("date_text");
    date.setText(detail.ExpireTime ? formatLocalTime(*detail.ExpireTime, "%Y.%m.%d")
                                   : std::string(kNoExpiry));
    date.setVisible(true);
    // A prize whose expiry lies before the current time gets a red date and a disabled button.
    // With no ExpireTime the test is skipped and the button stays as it was.
    if (detail.ExpireTime && *detail.ExpireTime < theClock->now()) {
        date.setTextColor(kExpiredColor);
        _exchange->setEnabled(false);
    }
}

void PrizeDetailLayer::onTemplateDetail(const ApiAnswer<PrizeTemplateDetail>& answer) {
    if (!_templateMode || !answer.succeeded())
        return;
    const auto& detail = *answer.data;
    const auto templateId = theHallDataMgr->PrizeTempId;
    // The number is fixed at 1 for a template. No kind is passed and the default is switched off,
    // so a template without its own configured picture shows none.
    showCommon(detail.PrizeName, "1", detail.PrizeDetail, awardPicture(templateId, std::nullopt, false));
    auto& stock = find<Label>("stock_text");
    stock.setNumber(detail.StockQty.value_or(0));
    stock.setVisible(true);
    // A missing stock counts as 0 and disables the button, just as a stock of 0 does; from 1
    // upwards it is enabled.
    _exchange->setEnabled(detail.StockQty.value_or(0) > 0);
}

// Sends the event for the current mode, then removes the dialog without the close animation. A won
// prize needs both its id and its loaded detail; without them the press only plays the click and
// the dialog stays open.
void PrizeDetailLayer::exchange() {
    theAudioMgr->playClick();
    const auto& data = *theHallDataMgr;
    if (_templateMode) {
        theHallEventMgr->sendUiHandler(EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED,
                                       data.PrizeTempId.value_or(0));
    } else {
        if (!data.PrizeDetail || !data.PrizeId)
            return;
        theHallEventMgr->sendUiHandler(EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED);
    }
    removeFromParent();
}

} // namespace veruvu
