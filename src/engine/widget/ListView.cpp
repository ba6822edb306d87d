/*
 * Lines children up as items along the scroll axis, and builds pages on top of that. Items keep
 * their order through their z-order, and arrange derives the inner size and the positions from
 * them, so it runs after an insertion and before a jump to an item. Pages take the size of the
 * view, which makes the scrolled distance divided by the view's length the page number.
 */
#include "engine/widget/ListView.h"

namespace veruvu {

void ListView::setItemModel(Node& model) {
    // Holding the model first keeps it alive once its parent lets go.
    _model = model.shared();
    model.removeFromParent();
    model.setVisible(true);
}

void ListView::insertAt(const NodePtr& item, int index) {
    // The items' order is their z-order: those from `index` on step back by one.
    const auto items = children();
    // Inserting at 1 among three items gives them 0, 2 and 3 and leaves 1 for the new one.
    for (int at = itemCount() - 1; at >= 0; --at)
        items[at]->setZOrder(at < index ? at : at + 1);
    addChild(item, std::min(index, itemCount()));
    arrange();
}

void ListView::jumpToItem(int index) {
    arrange();
    if (itemCount() == 0)
        return;
    const Rect box = item(std::clamp(index, 0, itemCount() - 1)).boundingBox();
    // y grows upwards, so a vertical distance is counted from the top: 1000 high with a box top at
    // 700 scrolls 300.
    jumpTo(axis() == Axis::Vertical ? innerSize().height - box.top() : box.x);
}

void ListView::arrange() {
    const double length = along(lineExtent(*this, axis(), _margin));
    setInnerSize(axis() == Axis::Vertical ? Size{0, length} : Size{length, 0});
    lineUp(*this, axis(), _margin, Rect::of(innerSize()), _across);
}

PageView::PageView() {
    setAxis(Axis::Horizontal);
    setScrollBarEnabled(false);
}

int PageView::currentPage() const {
    return size().empty() ? 0 : static_cast<int>(std::lround(scrolled() / along(size())));
}

void PageView::scrollToPage(int page) {
    constexpr double kTurnSeconds = 0.35;
    glideTo(std::clamp(page, 0, std::max(itemCount() - 1, 0)) * along(size()), kTurnSeconds, [this] {
        if (const auto handler = _onPageTurned)
            handler(currentPage());
    });
}

void PageView::arrange() {
    for (const auto& page : children())
        page->setSize(size());
    ListView::arrange();
}

TouchClaim PageView::onTouchBegan(const Touch& touch) {
    const auto claim = ListView::onTouchBegan(touch);
    reportHeld(true);
    return claim;
}

void PageView::onTouchEnded(const Touch& touch) {
    ListView::onTouchEnded(touch);
    reportHeld(false);
}

void PageView::onTouchCancelled(const Touch& touch) {
    ListView::onTouchCancelled(touch);
    reportHeld(false);
}

void PageView::reportHeld(bool held) const {
    // A handler may replace itself, so a copy is called.
    if (const auto handler = _onHeld)
        handler(held);
}

void PageView::released(double speed) {
    constexpr double kFlickSpeed = 200;
    const double place = scrolled() / along(size());
    // At 1.25 pages a flick forward goes to 2, a flick back or a slow release to 1.
    const double page = speed > kFlickSpeed    ? std::ceil(place)
                        : speed < -kFlickSpeed ? std::floor(place)
                                               : std::round(place);
    // A release without speed on a resting page starts no glide and so reports no page turn.
    if (page != place || speed != 0)
        scrollToPage(static_cast<int>(page));
}

} // namespace veruvu
