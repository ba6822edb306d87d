/*
 * Fills a grid with the items the user holds and then with prizes that arrive page by page, and
 * shows the chosen cell in one shared detail panel. build starts the list afresh and resets the
 * page marks in theHallDataMgr; onPrizePage appends cells and advances those marks, and reaching
 * the end of the list asks for the next page. Claiming starts from an event, may first take the
 * user through binding a mobile number, and then branches by the type of the prize whose detail
 * was shown last. Handlers are registered in the dialog's name, since the panel is not a node
 * itself.
 */
#include "hall/ui/account/PackagePanel.h"

#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/account/BindMobileLayer.h"
#include "hall/ui/account/BindTipLayer.h"
#include "hall/ui/account/RenameLayer.h"
#include "hall/ui/account/UserInfoLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr std::string_view kDefaultPicture = "images/Package3/default.png";
/// The counts' atlas draws the times sign where the text has "/"; this label is plain text.
constexpr std::string_view kTimesSign = "×";
constexpr int kGoods = 0;
constexpr int kPhoneCredit = 5;

std::string existingOr(const std::string& path) {
    return theResources->exists(path) ? path : std::string(kDefaultPicture);
}

std::string itemPicture(int itemId) {
    const auto* prototype = theObjectMgr->FindItemPrototype(itemId);
    // The id is padded to at least three digits: imageId 7 gives items/img/007.png. An item
    // without a prototype is looked up by its own id, and a missing file gives the default
    // picture.
    return existingOr(fmt::format("items/img/{:03d}.png", prototype ? prototype->imageId : itemId));
}

void showExpiry(Label& line, std::optional<UnixTime> expiry) {
    const auto days = expiry ? daysLeft(*expiry, theClock->now()) : std::nullopt;
    // days has a value only if expiry has one, so the dereference after && is never reached with
    // an empty expiry. An expiry of 0 hides the line whatever daysLeft returns.
    line.setVisible(days.has_value() && *expiry != 0);
    if (days)
        line.setText(fill(ClientString::STRING_PACKAGE_EXPIREDTIME_D, {{"$d$", std::to_string(*days)}}));
}

} // namespace

// The first configured entry with this id wins. A missing id, an unknown one and an entry whose
// file does not exist all end at the default picture.
std::string prizePicture(std::optional<int> templateId) {
    if (templateId)
        for (const auto& entry : theConfigMgr->getPrizeJson())
            if (entry.prizeId == *templateId)
                return existingOr(entry.img);
    return std::string(kDefaultPicture);
}

PackagePanel::PackagePanel(UserInfoLayer& dialog, Node& page)
    : _dialog(dialog), _page(page), _list(page.find<ScrollView>("item_list")),
      _details(page.find("details_panel")), _tip(page.find("tip_text")),
      _template(page.find("item_example").shared()) {
    // _template already shares ownership of the example cell, so it outlives this removal and can
    // be cloned for each new cell.
    _template->removeFromParent();
    _tip.setVisible(false);
    _list.onScrolledToEnd([this] { requestNextPage(); });
}

void PackagePanel::subscribe() {
    using namespace HallEventType;
    auto& bus = *theHallEventMgr;
    using Page = ApiAnswer<PagedAnswer<PrizeRecord>>;
    bus.registerUiHandler(EVENT_PRIZE_LIST, _dialog, [this](const Page& page) { onPrizePage(page, false); });
    // Both page events use one handler; the flag tells a follow-up page, which ends the running
    // request and moves the previous page mark, from the first.
    bus.registerUiHandler(EVENT_PRIZE_LIST_NEXT_LIST, _dialog,
                          [this](const Page& page) { onPrizePage(page, true); });
    bus.registerUiHandler(EVENT_PRIZE_DETAIL, _dialog,
                          [this](const ApiAnswer<PrizeDetailAnswer>& answer) { onPrizeDetail(answer); });
    bus.registerUiHandler(EVENT_PRIZE_ECHANGE, _dialog,
                          [this](const ApiAnswer<Envelope>& answer) { onExchange(answer); });
    bus.registerUiHandler(EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED, _dialog, [this] { claim(); });
}

void PackagePanel::release() {
    // layOut does nothing from here on, but newCell still needs the template, so no cells may be
    // built after this.
    _template.reset();
}

void PackagePanel::build() {
    // Must be cleared along with the cells: highlight would otherwise reach into a removed cell to
    // hide its mark.
    _selected = nullptr;
    _entries.clear();
    _list.removeAllChildren();
    auto& data = *theHallDataMgr;
    data.TotalPageIndex.reset();
    // While this is unset, requestNextPage returns at once, so scrolling asks for nothing until a
    // first prize page has arrived.
    data.CurPageIndex.reset();
    data.BefPageIndex.reset();
    _requesting = false;
    for (const auto& [itemId, prototype] : theObjectMgr->GetItemPrototypeMap()) {
        const auto* held = theMyself->GetItemByID(itemId);
        if (!held || held->count <= 0)
            continue;
        const bool timed = thePlazaController->formatTimeToString(held->timeExpired) != "0";
        // An item with an expiry is listed as one piece whatever its count: 3 held with an expiry
        // show as ×1 with a date, 3 without one as ×3 and expiry 0.
        _entries.push_back({itemId, timed ? 1 : held->count, timed ? held->timeExpired : 0});
        addItemCell(_entries.back());
    }
    // Counts the item cells alone. At 0 the detail panel has nothing to show, and onPrizePage
    // fills it from a prize instead.
    _heldCells = _entries.size();
    if (_entries.empty()) {
        _details.setVisible(false);
        _list.setVisible(false);
        _tip.setVisible(true);
        return;
    }
    selectItem(0, nullptr);
    // selectItem got no cell and so marked none; the mark is set here, without a click sound.
    highlight(_list.children().front().get());
    _details.setVisible(true);
    _list.setVisible(true);
    _tip.setVisible(false);
    layOut();
}

std::shared_ptr<Node> PackagePanel::newCell(std::string_view picture, bool naturalSize, Amount count) {
    auto cell = _template->clone();
    auto& icon = cell->find<ImageView>("icon_img");
    icon.loadTexture(picture);
    if (naturalSize)
        icon.setSizing(ImageView::Sizing::Natural);
    cell->find<Label>("item_number").setText(std::string(kTimesSign) + std::to_string(count));
    cell->find("item_select").setVisible(false);
    return cell;
}

void PackagePanel::addItemCell(const Entry& entry) {
    auto cell = newCell(itemPicture(entry.itemId), false, entry.count);
    auto& widget = cell->find<Widget>("item_cell");
    // The index is that of the last entry, so build has to push the entry before it calls
    // addItemCell. The cell is captured as a plain pointer because its own widget keeps the
    // handler; a shared one would keep the cell alive through itself.
    widget.onTap([this, index = _entries.size() - 1, cell = cell.get()] { selectItem(index, cell); });
    _list.addChild(cell);
}

void PackagePanel::highlight(Node* cell) {
    if (_selected)
        _selected->find("item_select").setVisible(false);
    _selected = cell;
    if (cell)
        cell->find("item_select").setVisible(true);
}

void PackagePanel::selectItem(std::size_t index, Node* cell) {
    // The first item is chosen as the page opens, whose own click is heard then; a tapped cell clicks.
    if (cell) {
        theAudioMgr->playClick();
        highlight(cell);
    }
    // at throws if the index does not fit, so indices held by cells are good only as long as
    // _entries is not rebuilt without them.
    const auto& entry = _entries.at(index);
    const auto* prototype = theObjectMgr->FindItemPrototype(entry.itemId);
    _details.find<ImageView>("icon_img").loadTexture(itemPicture(entry.itemId));
    _details.find<Label>("name_text").setText(prototype ? prototype->name : "");
    _details.find<Label>("item_desc").setText(prototype ? prototype->intro : "");
    showExpiry(_details.find<Label>("item_time"),
               entry.expiry ? std::optional<UnixTime>(entry.expiry) : std::nullopt);
    _details.find<Label>("number_image").setText(std::to_string(entry.count));
    auto& use = _details.find<Button>("use_btn");
    use.setVisible(prototype && prototype->canUse);
    use.onTap([this, itemId = entry.itemId] {
        if (itemId == HallConstants::ITEM_BIG_HORN) {
            if (const auto& open = theScreenOpeners->plazaMessageLayer)
                addToRunningScene(open());
        } else if (itemId == HallConstants::ITEM_RENAME_CARD) {
            addToRunningScene(make<RenameLayer>());
        }
        // Using an item closes the user centre, also for a usable item that opens no screen of its
        // own. It comes last, since the handler belongs to a button inside that dialog.
        _dialog.removeFromParent();
    });
}

void PackagePanel::onPrizePage(const ApiAnswer<PagedAnswer<PrizeRecord>>& answer, bool later) {
    auto& data = *theHallDataMgr;
    if (later)
        _requesting = false; // a failed page must not block the next one
    // Leaves the list and the page marks as they were, so the held items stay on show.
    if (!answer.ok || !answer.data || !answer.data->TotalNum)
        return;
    data.TotalPageIndex = answer.data->pageCount(kPageSize);
    // If a follow-up answer repeats the current page, both marks become equal and requestNextPage
    // stops. Asking for page 3 from page 2 and getting 2 again leaves 2 and 2, which ends the
    // paging rather than looping.
    if (later)
        data.BefPageIndex = data.CurPageIndex;
    data.CurPageIndex = answer.data->CurrentPageIndex;
    bool first = true;
    for (const auto& prize : answer.data->Items) {
        auto cell = newCell(prizePicture(prize.PrizeTemplateId), true, prize.PrizeNum.value_or(0));
        cell->setName(fmt::format("prize_{}", prize.PrizeId.value_or(0)));
        // The prize is copied into the handler because the answer is only borrowed for this call.
        cell->find<Widget>("item_cell").onTap([this, prize, cell = cell.get()] { selectPrize(prize, cell); });
        _list.addChild(cell);
        // With no item held, the first prize fills the detail panel. No cell is passed, so none is
        // marked.
        if (first && _heldCells == 0)
            selectPrize(prize, nullptr);
        first = false;
    }
    if (answer.data->Items.empty())
        return;
    _details.setVisible(true);
    _list.setVisible(true);
    _tip.setVisible(false);
    layOut();
}

void PackagePanel::requestNextPage() {
    const auto& data = *theHallDataMgr;
    // Asks only when a page is known, none is on its way and pages remain: with 3 pages in all,
    // page 2 leads to a request for page 3, and page 3 to none.
    if (!data.CurPageIndex || _requesting || data.BefPageIndex == data.CurPageIndex ||
        *data.CurPageIndex >= data.TotalPageIndex.value_or(0))
        return;
    _requesting = true;
    theVqApiRequest->requestPrizeList(*data.CurPageIndex + 1, kPageSize);
}

void PackagePanel::selectPrize(const PrizeRecord& prize, Node* cell) {
    theAudioMgr->playClick();
    if (cell)
        highlight(cell);
    auto& icon = _details.find<ImageView>("icon_img");
    icon.loadTexture(prizePicture(prize.PrizeTemplateId));
    // Remembered for onPrizeDetail, which takes the template id and type from here and not from
    // the answer.
    _prize = prize;
    theWaitingLayer->show(true);
    theVqApiRequest->requestPrizeDetail(prize.PrizeId.value_or(0));
}

void PackagePanel::onPrizeDetail(const ApiAnswer<PrizeDetailAnswer>& answer) {
    theWaitingLayer->show(false);
    if (!answer.succeeded() || !_prize)
        return;
    const auto& detail = *answer.data;
    _details.find<Label>("name_text").setText(detail.PrizeName);
    _details.find<Label>("number_image").setText(std::to_string(detail.PrizeNum.value_or(0)));
    showExpiry(_details.find<Label>("item_time"), detail.ExpireTime);
    _details.find<Label>("item_desc").setText(detail.PrizeDetail.value_or(""));
    auto& use = _details.find<Button>("use_btn");
    use.setVisible(true);
    // Copies the prize, as _prize is overwritten by the next choice while this button may still be
    // tapped.
    use.onTap([this, prize = *_prize] {
        if (const auto& open = theScreenOpeners->prizeDetailLayer)
            if (auto shown = open(prize.PrizeId.value_or(0), prize.PrizeTemplateId.value_or(0)))
                _dialog.addChild(shown);
    });
    // claim and continueClaim branch on this, so the type changes only once a detail has arrived,
    // not when a cell is tapped.
    _prizeType = _prize->PrizeType;
}

// Goods and phone credit need a bound mobile number, known either to theMyself or to
// theHallDataMgr. Without one the claim is parked: the binding dialog opens, and its success event
// resumes at continueClaim. Other types, and an unset type read as -1, go straight on.
void PackagePanel::claim() {
    const int type = _prizeType.value_or(-1);
    if ((type == kGoods || type == kPhoneCredit) && !theMyself->IsBindMobile() &&
        !theHallDataMgr->mobilePhone) {
        auto binding = make<BindMobileLayer>();
        binding->showWithExchange();
        addToRunningScene(binding);
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_BINGD_MOBILE_SUCCESS, _dialog,
                                           [this] { continueClaim(); });
        // A binding that is closed without success leaves no claim waiting.
        binding->onClosed(_dialog.whileAlive([this] {
            theHallEventMgr->removeUiHandler(_dialog, HallEventType::EVENT_BINGD_MOBILE_SUCCESS.id);
        }));
        return;
    }
    continueClaim();
}

void PackagePanel::continueClaim() {
    // Taken off first so that one binding resumes one claim; a later binding event must not claim
    // again.
    theHallEventMgr->removeUiHandler(_dialog, HallEventType::EVENT_BINGD_MOBILE_SUCCESS.id);
    const auto& data = *theHallDataMgr;
    const int prizeId = data.PrizeId.value_or(0);
    const int type = _prizeType.value_or(-1);
    if (type == kGoods) {
        if (const auto& open = theScreenOpeners->addresseeInfoLayer)
            if (auto shown = open(prizeId))
                _dialog.addChild(shown);
    } else if (type == kPhoneCredit) {
        auto panels = make<BindTipLayer>(data.PrizeDetail.value_or(PrizeDetailAnswer{}), data.PrizeId);
        panels->showConfirmPanel();
        _dialog.addChild(panels);
    } else {
        // The only branch that sends the exchange from here; the other two open a further screen
        // with the prize.
        theVqApiRequest->requestPrizeExchange(prizeId);
    }
}

void PackagePanel::onExchange(const ApiAnswer<Envelope>& answer) {
    theWaitingLayer->show(false);
    if (!answer.ok)
        ToastLayer::show(ClientString::STRING_REQUEST_AWARD_FAID);
    else if (!answer.succeeded())
        ToastLayer::show(answer.message().value_or(std::string(ClientString::STRING_REQUEST_AWARD_FAID)));
    else {
        ToastLayer::show(ClientString::STRING_EXCHANGE_SUCCEED);
        auto panels = make<BindTipLayer>(theHallDataMgr->PrizeDetail.value_or(PrizeDetailAnswer{}),
                                         theHallDataMgr->PrizeId);
        panels->showSuccessPanel();
        // Goes to the running scene and not to the dialog, which is removed below in every outcome
        // and would take the panel with it.
        addToRunningScene(panels);
    }
    _dialog.removeFromParent();
}

void PackagePanel::layOut() {
    if (_template)
        alignItemsWithAverage(_list, *_template, GridDirection::Horizontally, kPerRow);
}

} // namespace veruvu
