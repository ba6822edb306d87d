/*
 * Loads one list page by page. open clears the shared paging and requests page 1; scrolling to the
 * end requests the next page, and apply in the header feeds each answer through takePaging and
 * layOut. _next blocks a second request while one is pending.
 */
#include "hall/ui/prize/ExchangePage.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/prize/PrizeLook.h"

namespace veruvu {

// The shared pointer to the example row is taken before the row leaves the panel, so the node
// survives as the source for clones.
ExchangePage::ExchangePage(Node& dialog, Look look, OwnWaiting& waiting, Request request)
    : _look(look), _waiting(waiting), _request(std::move(request)), _panel(dialog.find(look.panel)),
      _list(_panel.find<ScrollView>("item_list")), _emptyTip(_panel.find(look.emptyTip)),
      _template(_panel.find("item_example").shared()) {
    _template->removeFromParent();
    _emptyTip.setVisible(false);
    _panel.setVisible(false);
    _list.onScrolledToEnd([this] { askForNextPage(); });
}

void ExchangePage::open() {
    auto& data = *theHallDataMgr;
    data.TotalPageIndex.reset();
    data.CurPageIndex.reset();
    data.BefPageIndex.reset();
    _next = NextPage::None;
    _waiting.show(_panel);
    _request(1);
}

void ExchangePage::askForNextPage() {
    const auto& data = *theHallDataMgr;
    // Before any page has come both indices are unset, and so equal.
    if (!isShown() || data.BefPageIndex == data.CurPageIndex || _next == NextPage::Pending ||
        data.CurPageIndex.value_or(0) >= data.TotalPageIndex.value_or(0))
        return;
    _waiting.show(_panel);
    _next = NextPage::Pending;
    _request(*data.CurPageIndex + 1);
}

void ExchangePage::fail(std::string_view text) {
    // A later page that failed stays pending, so that this page asks for no more until it is opened again.
    ToastLayer::show(text);
}

// Before page 2 arrives the current index is 1; afterwards the previous is 1 and the current 2. If
// the answer repeats index 1, both are equal and askForNextPage stops.
void ExchangePage::takePaging(int pages, std::optional<int> current, bool later) {
    auto& data = *theHallDataMgr;
    if (later) {
        data.BefPageIndex = data.CurPageIndex;
        _next = NextPage::Arrived;
    } else {
        data.TotalPageIndex = pages;
    }
    data.CurPageIndex = current;
}

void ExchangePage::layOut(std::size_t rows) {
    if (!_template)
        return;
    alignItemsWithAverage(_list, *_template, GridDirection::Horizontally, _look.perLine, _look.rowGap,
                          _look.heightFactor);
    // The percentage becomes an offset: 50 percent of a scroll range of 800 is 400.
    if (_look.jumps)
        _list.jumpTo(pageScrollPercent(static_cast<int>(rows), theHallDataMgr->CurPageIndex.value_or(1)) /
                     100 * _list.scrollRange());
}

} // namespace veruvu
