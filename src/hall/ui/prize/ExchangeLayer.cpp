/*
 * Drives the prize exchange dialog from layout to answers. onCreate binds the layout's nodes and
 * builds one ExchangePage for each list; onEnter registers the event handlers and, once the pop-in
 * animation is over, opens the page chosen beforehand. Opening a page sends a request through
 * theVqApiRequest; its answer arrives as an event on theHallEventMgr, and the matching page builds
 * rows from it with the fill methods here. The three pages share one waiting indicator and one set
 * of paging indices in theHallDataMgr, so switching pages starts the list again from page 1.
 */
#include "hall/ui/prize/ExchangeLayer.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/RewardEntry.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/BindMobileLayer.h"
#include "hall/ui/account/BindTipLayer.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/prize/AddresseeInfoLayer.h"
#include "hall/ui/prize/PrizeDetailLayer.h"
#include "hall/ui/prize/PrizeLook.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

using namespace HallEventType;

namespace {

// Replaces the result image of a record whose PrizeStatus is 1.
constexpr std::string_view kGrantedMark = "images/Exchange/grant.png";
/// How the pages lay their rows out.
constexpr ExchangePage::Look kAwardLook{.panel = "award_panel",
                                        .perLine = 4,
                                        .rowGap = 10,
                                        .jumps = true,
                                        .failure = ClientString::STRING_REQUEST_PRIZE_DETAIL_FAID};
// jumps stays false here, so layOut leaves the scroll position alone after aligning the rows. The
// notice for an empty list has its own node name in this panel, hence emptyTip.
constexpr ExchangePage::Look kPrizeLook{.panel = "prize_panel",
                                        .perLine = 4,
                                        .rowGap = 1,
                                        .failure = ClientString::STRING_REQUEST_PRIZE_DETAIL_FAID,
                                        .emptyTip = "tip_text"};
// One record per line, with a heightFactor of 1 in place of the default 1.05.
constexpr ExchangePage::Look kRecordLook{.panel = "record_panel",
                                         .perLine = 1,
                                         .rowGap = 0,
                                         .heightFactor = 1,
                                         .jumps = true,
                                         .failure = ClientString::STRING_REQUEST_AWARD_RECORD_FAID};

// Without a picture the icon is hidden, so the image that a cloned row brings from its template
// does not show. With one, the sizing is set after the texture is loaded.
void showPicture(ImageView& icon, const std::optional<std::string>& picture) {
    icon.setVisible(picture.has_value());
    if (!picture)
        return;
    icon.loadTexture(*picture);
    icon.setSizing(ImageView::Sizing::Natural);
}

} // namespace

void ExchangeLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _tabBar = &ui.find("btn_bg_img");
    _tipBubble = &ui.find("tip_border");
    _tipBubble->setVisible(false);
    _awardTab = &ui.find<Widget>("award_label");
    _recordTab = &ui.find<Widget>("exchange_record_label");
    _awardHighlight = &ui.find("award_btn");
    _recordHighlight = &ui.find("exchange_record_btn");
    _ticketCount = &ui.find<Label>("ticket_count");
    // The tip node is shown on iOS and hidden on other platforms.
    ui.find("tip").setVisible(theShell->is(Platform::Ios));
    // The pages keep references to layout nodes and to _waiting, so they can be built only after
    // loadLayout. emplace constructs each in its final place, which matters because the page's
    // scroll callback captures its own address.
    _award.emplace(ui, kAwardLook, _waiting,
                   [](int page) { theVqApiRequest->requestAwardTicketList(page, kPrizePageSize); });
    _prizes.emplace(ui, kPrizeLook, _waiting,
                    [](int page) { theVqApiRequest->requestPrizeList(page, kPrizePageSize); });
    _records.emplace(ui, kRecordLook, _waiting,
                     [](int page) { theVqApiRequest->requestAwardRecord(page, kPrizePageSize); });
    // ExchangePage::open clears these as well; doing it here covers a dialog that opens without a
    // first page.
    auto& data = *theHallDataMgr;
    data.TotalPageIndex.reset();
    data.CurPageIndex.reset();
    data.BefPageIndex.reset();
    showTicketCount();
    // The number is asked for when the account has a bound mobile and the session record does not
    // hold it yet.
    if (theMyself->IsBindMobile() && !data.mobilePhone)
        theVqApiRequest->requestGetBindMobile();

    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    _awardTab->onTap([this] { openPage(Page::Award); });
    _recordTab->onTap([this] { openPage(Page::Records); });
    ui.find<Button>("tip_btn").onTap([this] { _tipBubble->setVisible(!_tipBubble->isVisible()); });
}

// Remembers the page for onEnter and sets the tab highlights at once, ahead of the animation. It
// writes to nodes found in onCreate, so it must run after that, and before the animation ends if
// the choice is to count. Prizes has no tab, so choosing it turns both highlights off.
void ExchangeLayer::chooseFirstPage(Page page) {
    _firstPage = page;
    _awardHighlight->setVisible(page == Page::Award);
    _recordHighlight->setVisible(page == Page::Records);
}

void ExchangeLayer::onEnter() {
    subscribe();
    // The first request waits for the animation's callback. With Page::None nothing is asked for
    // until the player taps a tab.
    showEnterAnimation(*_panel, [this] {
        if (_firstPage != Page::None)
            openPage(_firstPage);
    });
}

// Ties answers to pages. Each list has two events, one for its first page and one for later pages;
// the boolean passed on decides whether the rows replace the list or follow it. The handlers
// capture this, so they must be removed before the dialog goes away.
void ExchangeLayer::subscribe() {
    auto& bus = *theHallEventMgr;
    using Awards = ApiAnswer<PagedAnswer<PrizeTemplate>>;
    using Prizes = ApiAnswer<PagedAnswer<PrizeRecord>>;
    using Records = ApiAnswer<PagedAnswer<ExchangeRecord>>;
    // Both row lambdas are copied into their handlers, because the handlers outlive the locals of
    // this method.
    const auto awardRow = [this](Node& row, const PrizeTemplate& prize, std::size_t) {
        fillAwardRow(row, prize);
    };
    const auto recordRow = [this](Node& row, const ExchangeRecord& record, std::size_t index) {
        fillRecordRow(row, record, index);
    };
    bus.registerUiHandler(EVENT_AWARD_TICKET_LIST, *this, [this, awardRow](const Awards& page) {
        _award->apply<PrizeTemplate>(page, false, awardRow);
    });
    bus.registerUiHandler(EVENT_AWARD_TICKET_NEXT_LIST, *this, [this, awardRow](const Awards& page) {
        _award->apply<PrizeTemplate>(page, true, awardRow);
    });
    bus.registerUiHandler(EVENT_PRIZE_LIST, *this, [this](const Prizes& page) { onPrizePage(page, false); });
    bus.registerUiHandler(EVENT_PRIZE_LIST_NEXT_LIST, *this,
                          [this](const Prizes& page) { onPrizePage(page, true); });
    bus.registerUiHandler(EVENT_PRIZE_RECORD_LIST, *this, [this, recordRow](const Records& page) {
        _records->apply<ExchangeRecord>(page, false, recordRow);
    });
    bus.registerUiHandler(EVENT_PRIZE_RECORD_NEXT_LIST, *this, [this, recordRow](const Records& page) {
        _records->apply<ExchangeRecord>(page, true, recordRow);
    });
    // The template id that comes with this event is dropped here; exchangeTemplate takes no
    // argument.
    bus.registerUiHandler(EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED, *this,
                          [this](int) { exchangeTemplate(); });
    bus.registerUiHandler(EVENT_AWARD_TICKET_EXCHANGE, *this,
                          [this](const ApiAnswer<Envelope>& answer) { onExchanged(answer); });
    bus.registerUiHandler(EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED, *this, [this] { claimPrize(); });
    bus.registerUiHandler(EVENT_PRIZE_ECHANGE, *this,
                          [this](const ApiAnswer<Envelope>& answer) { onClaimed(answer); });
    // A claim reached the address form or the phone-credit panel: the won prizes on show are asked for
    // again, so that a claimed one leaves the list. The sender goes on with its own toast and close.
    bus.registerUiHandler(EVENT_EXCHANGE_PRIZE_SUCCEED, *this, [this] {
        if (_shown == Page::Prizes)
            _prizes->open();
    });
    // User updates cover many fields, so the label is rewritten only when the award ticket field
    // is among the changed ones.
    bus.registerUiHandler(EVENT_USER_UPDATE, *this, [this] {
        if (theMyself->IsFieldUpdate(ServiceString::UpdateDefine::USER_FIELD_AWARD_TICKET))
            showTicketCount();
    });
}

// Removes the handlers for an exit that did not go through onClose, then drops the row templates.
// The page objects stay alive, but without a template they add no more rows. The pages are
// dereferenced unchecked, so onCreate must have run.
void ExchangeLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    _award->release();
    _prizes->release();
    _records->release();
}

// The handlers go before the animation starts, so that an answer arriving while it plays no longer
// changes the dialog.
void ExchangeLayer::onClose() {
    theAudioMgr->playClick();
    theHallEventMgr->removeUiHandler(*this);
    _waiting.hide();
    runCloseAnimationAndRemove(*_panel);
}

// While the tip bubble is open it takes the touch, so a tap outside closes the bubble and leaves
// the dialog up. The tab bar is tested separately from the panel, so a tap on it does not count as
// outside.
void ExchangeLayer::onTouchEnded(const Touch& touch) {
    if (tipBubbleTakes(*_tipBubble, touch.location))
        return;
    if (!_panel->containsWorldPoint(touch.location) && !_tabBar->containsWorldPoint(touch.location))
        onClose();
}

// Whatever is neither Award nor Prizes ends at the records page, None included, so openPage turns
// None away first.
ExchangePage& ExchangeLayer::pageOf(Page page) {
    return page == Page::Award ? *_award : page == Page::Prizes ? *_prizes : *_records;
}

// Shows one page, hides the other two and loads the shown one from its start. The tab of the page
// on show takes no touches, so tapping it again does not reload the list; on Prizes both tabs stay
// active.
void ExchangeLayer::openPage(Page page) {
    if (page == Page::None)
        return;
    _awardTab->setTouchEnabled(page != Page::Award);
    _recordTab->setTouchEnabled(page != Page::Records);
    // Visibility has to be settled before open, since a page ignores answers while its panel is
    // hidden. That also discards a late answer for the page just left.
    for (const Page each : {Page::Award, Page::Prizes, Page::Records})
        pageOf(each).panel().setVisible(each == page);
    _awardHighlight->setVisible(page == Page::Award);
    _recordHighlight->setVisible(page == Page::Records);
    _tipBubble->setVisible(false);
    _shown = page;
    pageOf(page).open();
}

void ExchangeLayer::showTicketCount() {
    _ticketCount->setNumber(theMyself->GetAwardTicket());
}

// Rows.

void ExchangeLayer::fillAwardRow(Node& row, const PrizeTemplate& prize) {
    row.find<Label>("name_text").setText(prize.PrizeName);
    // The last argument allows a picture chosen by PrizeType when the template has none of its
    // own.
    showPicture(row.find<ImageView>("icon_img"), awardPicture(prize.PrizeTemplateId, prize.PrizeType, true));
    row.find("label_img").setVisible(showsHotMark(prize.PrizeTemplateId));
    // A missing price counts as 0. The text and the unit belong together: at most one of the two
    // unit images is visible, and neither is for any other unit.
    const auto price = wealthConvertion(prize.ExchangePrice.value_or(0));
    row.find<Label>("price_text").setText(price.text);
    row.find("wan_img").setVisible(price.unit == WealthUnit::TenThousands);
    row.find("yi_img").setVisible(price.unit == WealthUnit::HundredMillions);
    row.setName(fmt::format("award_{}", prize.PrizeTemplateId.value_or(0)));
    // The prize is captured by value, because the reference points into the answer, which need not
    // live as long as the row. The button and the row's background share the same action.
    const auto open = [this, prize] { openTemplate(prize); };
    row.find<Button>("buy_btn").onTap(open);
    row.find<Widget>("item_bg").onTap(open);
}

void ExchangeLayer::fillPrizeRow(Node& row, const PrizeRecord& prize) {
    row.find<Label>("name_text").setText(prize.PrizeName);
    // "/" is the atlas's times sign.
    row.find<AtlasLabel>("number_text").setText("/" + std::to_string(prize.PrizeNum.value_or(0)));
    // The picture is looked up by template id, while the row is named after the id of the prize
    // itself. A template with no configured picture hides the icon.
    showPicture(row.find<ImageView>("icon_img"), wonPrizePicture(prize.PrizeTemplateId));
    row.setName(fmt::format("prize_{}", prize.PrizeId.value_or(0)));
    const auto open = [this, prize] { openWonPrize(prize); };
    row.find<Button>("exchange_btn").onTap(open);
    row.find<Widget>("item_bg").onTap(open);
}

void ExchangeLayer::fillRecordRow(Node& row, const ExchangeRecord& record, std::size_t index) {
    row.find<Label>("prize_name_text").setText(record.PrizeName);
    row.find<Label>("exchange_time_text")
        .setText(record.PrizeExchangeTime ? formatLocalTime(*record.PrizeExchangeTime, "%Y-%m-%d %X") : "");
    // With another status, or none, the row keeps the image its template came with.
    if (record.PrizeStatus == 1) {
        auto& mark = row.find<ImageView>("examine_result_img");
        mark.loadTexture(kGrantedMark);
        mark.setSizing(ImageView::Sizing::Natural);
    }
    // Odd rows lose their background, which gives stripes. The index restarts at 0 with each page:
    // after a page of 20 rows the last index is 19, without background, and the next page begins
    // at 0, with one, so the stripes go on unbroken.
    if (index % 2 == 1)
        row.find("item_bg").setOpacity(0);
}

// Serves both prize events; later is false for the first page and true for those that follow.
void ExchangeLayer::onPrizePage(const ApiAnswer<PagedAnswer<PrizeRecord>>& answer, bool later) {
    _prizes->apply<PrizeRecord>(answer, later, [this](Node& row, const PrizeRecord& prize, std::size_t) {
        fillPrizeRow(row, prize);
    });
}

} // namespace veruvu
