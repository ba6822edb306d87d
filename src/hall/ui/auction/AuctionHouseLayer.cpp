/*
 * Runs a three-page auction dialog in which a page sends a request, shows its busy indicator and
 * gets the answer back as a hall event. onCreate binds the widgets and opens the search page,
 * onEnter subscribes to the answer events, and both onClose and onExit unsubscribe. The answer
 * handlers take the indicator away, keep the records and rebuild their list from them. Row buttons
 * open child dialogs with a copy of the lot or item; those dialogs reach back through parent() to
 * onPaySuccessCallback and refreshMinePackage.
 */
#include "hall/ui/auction/AuctionHouseLayer.h"

#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqAppHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/auction/AuctionOrderInfoLayer.h"
#include "hall/ui/auction/AuctionPurchaseLayer.h"
#include "hall/ui/auction/AuctionSellOptionLayer.h"
#include "hall/ui/auction/AuctionText.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

// Both name tables follow the order of Page, because a page becomes an index by a plain cast:
// Page::Mine is 1, which gives "mine_auction_page" and "mine_auction". A new page has to go at the
// same position in all three, and the arrays of size 3 in the class grow with it.
constexpr std::array<std::string_view, 3> kPageNames{"auction_house_page", "mine_auction_page",
                                                     "mine_package_page"};
constexpr std::array<std::string_view, 3> kTabNames{"auction_house", "mine_auction", "mine_package"};
constexpr int kCellsPerLine = 4;
constexpr int kCollectionLottery = 1;

/// The parts of a row that a lot fills in both lists.
void fillLotRow(Node& row, const AuctionListing& lot) {
    // The tag is how onPaySuccessCallback and onRevoked find the row again, and they apply the
    // same cast to int. A lot without an id gets tag 0.
    row.setTag(static_cast<int>(lot.ItemAuctionId.value_or(0)));
    row.setName(fmt::format("lot_{}", lot.ItemAuctionId.value_or(0)));
    row.find<Label>("order_num_text").setText(lot.ItemAuctionCode);
    row.find<Label>("prop_text").setText(lot.ItemAuctionName);
    row.find<Label>("count_text").setNumber(lot.AuctionCount.value_or(0));
    row.find<Label>("price_text").setText(rowPriceText(lot.AuctionPrice.value_or(0)));
}

// The opener is tested first because goToLottery calls it without a test of its own; hiding the
// button is what keeps an unset opener from being called.
bool offersCollectionLottery() {
    return theScreenOpeners->lotteryLayer &&
           theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_COLLECTION_LOTTERY_SHOW) &&
           theConfigMgr->isPluginBtnDeploy("CollectionLottery");
}

} // namespace

void AuctionHouseLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    for (std::size_t at = 0; at < kPageNames.size(); ++at) {
        _pages[at] = &ui.find(kPageNames[at]);
        // A tab has two nodes, for instance "mine_auction_btn" for the selected look and
        // "mine_auction_label" for the button that can be tapped.
        _looks[at] = &ui.find(fmt::format("{}_btn", kTabNames[at]));
        auto& label = ui.find<Button>(fmt::format("{}_label", kTabNames[at]));
        label.onTap([this, page = static_cast<Page>(at)] { selectPage(page); });
        _labels[at] = &label;
    }
    ui.find<Button>("back_btn").onTap([this] { onClose(); });
    bindSearchPage(ui);
    _mine = &ui.find<ListView>("mine_auction_list");
    // The first row of the layout is the model from which pushBackDefaultItem makes the rows, so
    // it is set before the first rebuild.
    _mine->setItemModel(_mine->item(0));
    bindPackagePage(ui);
    selectPage(Page::Search);
}

void AuctionHouseLayer::bindSearchPage(Node& ui) {
    _code = &ui.find<EditBox>("order_number_textfield");
    _guard.watch(*_code);
    ui.find<Button>("search_btn").onTap([this] { search(_code->text()); });
    ui.find<Button>("paste_btn").onTap([this] { paste(); });
    _found = &ui.find<ListView>("auction_list");
    _found->setItemModel(_found->item(0));
    _foundTip = &ui.find("auction_house_tip");
    _foundTip->setVisible(true);
}

void AuctionHouseLayer::bindPackagePage(Node& ui) {
    _items = &ui.find<ScrollView>("item_list");
    auto& cell = ui.find("item_example");
    // The cell is cloned before the example leaves the layout, so the template stays available
    // while the example itself is never shown among the items.
    _cellTemplate = cell.clone();
    cell.removeFromParent();
    _packageTip = &ui.find("tip");
    _packageTip->setVisible(false);
    auto& go = ui.find<Button>("goto_get_btn");
    go.setVisible(offersCollectionLottery());
    go.onTap([this] { goToLottery(); });
}

void AuctionHouseLayer::onEnter() {
    auto& hub = *theHallEventMgr;
    // The handlers are registered under this layer, so a single removeUiHandler call takes them
    // all away.
    hub.registerUiHandler(HallEventType::EVENT_AUCTION_SEARCH, *this,
                          [this](const ApiAnswer<AuctionListings>& answer) { onSearch(answer); });
    hub.registerUiHandler(HallEventType::EVENT_AUCTION_MINE_LIST, *this,
                          [this](const ApiAnswer<AuctionListings>& answer) { onMine(answer); });
    hub.registerUiHandler(HallEventType::EVENT_AUCTION_PACKAGE, *this,
                          [this](const ApiAnswer<AuctionPackage>& answer) { onPackage(answer); });
    showEnterAnimation(*_panel);
}

void AuctionHouseLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    // From here on rebuildPackage has no template to clone and stops after setting the tip.
    _cellTemplate.reset();
}

void AuctionHouseLayer::onTouchEnded(const Touch& touch) {
    // A touch that ends outside the panel closes the dialog, unless the guard watching the code
    // box objects.
    if (!_panel->containsWorldPoint(touch.location) && _guard.allowsClose())
        onClose();
}

void AuctionHouseLayer::onClose() {
    // A second request to close while the close animation runs is ignored, so neither the click
    // sound nor the animation starts twice.
    if (isClosing())
        return;
    // Done here and not left to onExit, because the layer lives on during the close animation and
    // a late answer would still rebuild its lists.
    theHallEventMgr->removeUiHandler(*this);
    // No answer will come to take the indicators away.
    for (std::size_t at = 0; at < _pages.size(); ++at)
        _busy[at].show(*_pages[at], false);
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

// The player's lots and the package are fetched on each visit, while the search page keeps what it
// last found. The fetch only sends the request, so the page is shown at once with its earlier rows
// under the indicator.
void AuctionHouseLayer::selectPage(Page page) {
    if (page == Page::Mine)
        fetchMine();
    else if (page == Page::Package)
        refreshMinePackage();
    // The selected tab shows its look and hides its button. For Page::Mine only index 1 is
    // selected, so labels 0 and 2 remain to be tapped.
    for (std::size_t at = 0; at < _pages.size(); ++at) {
        const bool selected = static_cast<Page>(at) == page;
        _labels[at]->setVisible(!selected);
        _looks[at]->setVisible(selected);
        _pages[at]->setVisible(selected);
    }
}

void AuctionHouseLayer::showBusy(Page page, bool busy) {
    _busy.at(static_cast<std::size_t>(page)).show(pageOf(page), busy);
}

void AuctionHouseLayer::search(const std::string& code) {
    showBusy(Page::Search, true);
    theVqApiRequest->requestAuctionItemsOrder(code);
}

// Searches at once for the code found in the clipboard text. Without a code there, the edit box
// and the list stay as they are.
void AuctionHouseLayer::paste() {
    const auto code = findAuctionCode(theVqAppHelper->getStringFromClipboard());
    if (!code)
        return;
    _code->setText(*code);
    search(*code);
}

void AuctionHouseLayer::onSearch(const ApiAnswer<AuctionListings>& answer) {
    showBusy(Page::Search, false);
    // A successful answer without records counts as nothing found: it ends in the toast, and the
    // rows and _orderInfo of the previous search stay.
    if (answer.succeeded() && !answer.data->Records.empty()) {
        _orderInfo = answer.data->Records;
        return rebuildSearchList();
    }
    ToastLayer::show(answer.messageOr(ClientString::STRING_AUCTION_SEARCH_NO_ITEM));
}

void AuctionHouseLayer::rebuildSearchList() {
    _found->removeAllChildren();
    for (const auto& lot : _orderInfo) {
        auto& row = _found->pushBackDefaultItem();
        fillLotRow(row, lot);
        row.find<Label>("seller_id_text").setNumber(lot.AuctioneerId.value_or(0));
        // The lot is captured by value, since _orderInfo may be replaced or shortened while the
        // row still exists.
        row.find<Button>("buy_btn").onTap([this, lot] {
            // Noted before the dialog opens, as onPaySuccessCallback gets no argument and relies
            // on it. A lot without an id clears the value, and the callback then does nothing.
            _buyingId = lot.ItemAuctionId;
            addChild(AuctionPurchaseLayer::createWithData(lot));
        });
    }
    _foundTip->setVisible(_found->itemCount() == 0);
}

void AuctionHouseLayer::onPaySuccessCallback() {
    if (!_buyingId)
        return;
    if (auto* row = _found->childByTag(static_cast<int>(*_buyingId)))
        row->removeFromParent();
    // The record goes along with the row, so that _orderInfo matches what the list shows.
    std::erase_if(_orderInfo, [this](const AuctionListing& lot) { return lot.ItemAuctionId == _buyingId; });
}

void AuctionHouseLayer::fetchMine() {
    showBusy(Page::Mine, true);
    theVqApiRequest->requestMineAuctionList();
}

void AuctionHouseLayer::onMine(const ApiAnswer<AuctionListings>& answer) {
    showBusy(Page::Mine, false);
    // A failed fetch gives no message and leaves the rows of the last successful one.
    if (!answer.succeeded())
        return;
    _mineAuction = answer.data->Records;
    rebuildMineList();
}

void AuctionHouseLayer::rebuildMineList() {
    _mine->removeAllChildren();
    // Time and player id are read once, so all rows are judged at the same moment. A lot that
    // expires while the list is open keeps its marks until the next rebuild.
    const auto now = theClock->now();
    const auto me = theMyself->GetId();
    for (const auto& lot : _mineAuction) {
        auto& row = _mine->pushBackDefaultItem();
        fillLotRow(row, lot);
        const auto marks = lotMarks(lot, now, me);
        row.find("state_selling").setVisible(marks.selling);
        row.find("state_overdue").setVisible(marks.overdue);
        row.find("state_sold").setVisible(marks.sold);
        row.find("state_purchase").setVisible(marks.purchase);
        auto& details = row.find<Button>("details_btn");
        details.setVisible(marks.details);
        // The handlers are bound on every row, and visibility alone decides which of them can be
        // used: details for sold lots, revoke for lots still running.
        details.onTap([this, lot] { addChild(AuctionOrderInfoLayer::createWithData(lot)); });
        auto& revokeButton = row.find<Button>("revoke_btn");
        revokeButton.setVisible(marks.revoke);
        revokeButton.onTap([this, id = lot.ItemAuctionId.value_or(0)] { revoke(id); });
    }
}

// Asks first and sends the request only after the player confirms. Both callbacks go through
// whileAlive, because the dialog can be closed during either wait, and lotId travels along so that
// the answer finds its row.
void AuctionHouseLayer::revoke(std::int64_t lotId) {
    theMessageBoxLayer->confirm(ClientString::STRING_AUCTION_REVOKE_MSG, whileAlive([this, lotId] {
                                    theVqApiRequest->requestRevokeAuctionItem(
                                        lotId, whileAlive([this, lotId](const ApiAnswer<Envelope>& answer) {
                                            onRevoked(lotId, answer);
                                        }));
                                }));
}

void AuctionHouseLayer::onRevoked(std::int64_t lotId, const ApiAnswer<Envelope>& answer) {
    // Each answer marks the row of its own request, however many are under way.
    if (!answer.succeeded())
        return ToastLayer::show(answer.messageOr(ClientString::STRING_AUCTION_REVOKE_FAIL_MSG));
    ToastLayer::show(ClientString::STRING_AUCTION_REVOKE_SUCCESS_MSG);
    // The list may have been rebuilt since the request was sent, so the row can be gone.
    auto* row = _mine->childByTag(static_cast<int>(lotId));
    if (!row)
        return;
    // Sets by hand the marks that lotMarks gives a cancelled lot, which spares a new fetch:
    // selling and revoke off, overdue on.
    row->find("state_selling").setVisible(false);
    row->find("revoke_btn").setVisible(false);
    row->find("state_overdue").setVisible(true);
}

void AuctionHouseLayer::refreshMinePackage() {
    showBusy(Page::Package, true);
    theVqApiRequest->requestAuctionItemsPackage();
}

void AuctionHouseLayer::onPackage(const ApiAnswer<AuctionPackage>& answer) {
    showBusy(Page::Package, false);
    if (!answer.succeeded())
        return;
    _minePackage = answer.data->Records;
    rebuildPackage();
}

void AuctionHouseLayer::rebuildPackage() {
    _items->removeAllChildren();
    // Set ahead of the template test, so the tip is right even when no cells can be built.
    _packageTip->setVisible(_minePackage.empty());
    if (!_cellTemplate)
        return;
    for (const auto& item : _minePackage) {
        auto cell = _cellTemplate->clone();
        cell->setName(fmt::format("item_{}", item.ItemId.value_or(0)));
        cell->find<Label>("name_text").setText(item.ItemName);
        cell->find<Label>("count").setNumber(item.ItemCount.value_or(0));
        const auto picture = packagePicture(item.ItemId.value_or(0));
        // An item without a picture file keeps the icon of the template.
        if (theResources->exists(picture))
            cell->find<ImageView>("icon").loadTexture(picture);
        cell->find<Button>("auction_btn").onTap([this, item] { sell(item); });
        _items->addChild(cell);
    }
    // Runs after the loop because it places the cells already added, four to a line, with the
    // template as the model cell.
    alignItemsWithAverage(*_items, *_cellTemplate, GridDirection::Horizontally, kCellsPerLine);
}

// A missing count is read as 0 and refused like an empty stock, so the sell dialog opened here has
// at least one item to offer.
void AuctionHouseLayer::sell(const AuctionPackageItem& item) {
    if (item.ItemCount.value_or(0) <= 0)
        return ToastLayer::show(ClientString::STRING_AUCTION_PACKAGE_ITEM_NO_ENOUGH);
    addChild(AuctionSellOptionLayer::createWithData(item));
}

void AuctionHouseLayer::goToLottery() {
    // The lottery goes into the running scene and not under this layer, so it stays when the
    // auction house is removed.
    addToRunningScene(theScreenOpeners->lotteryLayer(kCollectionLottery));
    onClose();
}

} // namespace veruvu
