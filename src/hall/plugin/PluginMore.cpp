/*
 * Shows the bottom bar's overflow entries as a row of buttons over the running scene. The more
 * button builds a new row for each opening and keeps only a weak pointer to it, while the scene
 * owns it. The row goes on a second tap, a touch outside, the back key, the timer or the click
 * event from a button inside it, and the more button forgets it on each of these paths. The row
 * measures itself in onCreate, which must have run before placeAt.
 */
#include "hall/plugin/PluginMore.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/plugin/PluginBarPlan.h"
#include "hall/plugin/PluginModules.h"

namespace veruvu {

using HallEventType::EVENT_MORE_BOTTOM_BTN_CLICK;

namespace {

/// The space between a cell and a separator, and the row's distance from the screen's edges.
constexpr double kCellGap = 10;
constexpr double kScreenMargin = 8;

} // namespace

void PluginMoreLayer::onCreate() {
    setName("PluginMoreLayer");
    auto& ui = loadLayout(kLayout);
    setSize(ui.size());
    ui.setPosition({ui.size().width / 2, ui.size().height / 2});
    auto& btn = ui.find<Button>("btn");
    btn.setName("more_btn");
    btn.loadTextureNormal(kPicture);
    btn.onTap([this] { toggle(); });
    _btn = &btn;
}

void PluginMoreLayer::onEnter() {
    // The row closes itself on this event; the button only lets go of it.
    theHallEventMgr->registerUiHandler(EVENT_MORE_BOTTOM_BTN_CLICK, *this, [this] { _popup.reset(); });
}

void PluginMoreLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void PluginMoreLayer::toggle() {
    theAudioMgr->playClick();
    if (isPopupOpen())
        closePopup();
    else
        openPopup();
}

void PluginMoreLayer::openPopup() {
    auto popup = make<PluginBottomMoreLayer>(_entries, _hall);
    // The button's position is in its parent's coordinates, so the parent converts it, with the
    // offset already added.
    const Vec2 at = _btn->parent()->convertToWorld(_btn->position() + kPopupOffset);
    popup->placeAt(at);
    popup->onDismissed(whileAlive([this] { closePopup(); }));
    // The weak pointer is taken before the move below, which leaves the local pointer empty.
    _popup = popup;
    addToRunningScene(std::move(popup));
    if (!_closeTimer.active())
        _closeTimer = theScheduler->after(kCloseSeconds, whileAlive([this] {
                                              _closeTimer.cancel();
                                              if (auto open = _popup.lock())
                                                  open->removeFromParent();
                                              _popup.reset();
                                          }));
}

// May be called when the row has already gone: the pointer then fails to lock and the removal is
// skipped. Cancelling the timer keeps an old countdown from cutting short the next row.
void PluginMoreLayer::closePopup() {
    if (auto open = _popup.lock())
        open->removeFromParent();
    _popup.reset();
    _closeTimer.cancel();
}

void PluginBottomMoreLayer::onCreate() {
    setName("PluginBottomMoreLayer");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    auto& ui = loadLayout(kLayout);
    _root = &ui;
    ui.setAnchor({0, 0});
    _bg = &ui.find<Widget>("bg");
    auto& scroll = ui.find<ScrollView>("scrollView");
    scroll.setScrollBarEnabled(false);
    auto& cell = ui.find("btn");
    auto& separator = ui.find("seperator");
    // Clones, sizes and positions are all taken before the two models are removed, since the
    // references may dangle after that.
    _cell = cell.clone();
    _separator = separator.clone();
    const double cellWidth = cell.size().width, separatorWidth = separator.size().width;
    double x = cell.boundingBox().x + kCellGap;
    const double row = cell.position().y;
    cell.removeFromParent();
    separator.removeFromParent();

    // Each entry is asked again through a fresh button, because what is offered can change after
    // the bar was built. _shown can therefore end up below the number of entries, even at 0.
    for (const auto& entry : _entries) {
        auto button = instantiatePlugin(entry);
        if (!button || !isOffered(entry, _hall, *button))
            continue;
        // The separator is placed before a cell rather than after it, so a skipped entry leaves no
        // stray line. With cells of 80, a separator of 2 and a start at 10, the cells stand at 10
        // and 112 with the line at 100. Each step is 80 + 2 + two gaps of 10, which is the padding
        // overflowWidth counts per cell; change them together.
        if (_shown++ > 0) {
            auto& line = scroll.addChild(_separator->clone());
            line.setPlacement({});
            line.setAnchor({0, 0.5});
            line.setPosition({x, row});
            x += separatorWidth + kCellGap;
        }
        auto& slot = scroll.addChild(_cell->clone());
        slot.setPlacement({});
        slot.setAnchor({0, 0.5});
        slot.setPosition({x, row});
        button->setPosition({cellWidth / 2, slot.size().height / 2});
        slot.addChild(std::move(button));
        x += cellWidth + kCellGap;
    }
    const double width = overflowWidth(_shown, cellWidth, separatorWidth);
    // It grows from its left edge.
    const double left = _bg->boundingBox().x;
    _bg->setPlacement({});
    _bg->setSize({width, _bg->size().height});
    // The position refers to the anchor, so the kept left edge is converted back: left 30, anchor
    // 0.5 and width 300 give x = 180.
    _bg->setX(left + _bg->anchor().x * width);
    scroll.setInnerSize({width, scroll.size().height});
}

void PluginBottomMoreLayer::placeAt(Vec2 worldPoint) {
    const Size screen = theDirector->screenSize();
    const Rect box = _bg->boundingBox();
    // The box is measured relative to the root, so its offset is taken out of both limits. On a
    // screen of 1000, a box at -20 that is 300 wide may have its root between 28 and 712, which
    // puts its right edge at 992 at most. For a row wider than the screen the inner max keeps the
    // limits in order, as std::clamp requires, and the row is held at the left margin.
    const double lowest = kScreenMargin - box.x;
    const double highest = screen.width - kScreenMargin - box.x - box.width;
    _root->setPosition({std::clamp(worldPoint.x, lowest, std::max(lowest, highest)), worldPoint.y});
}

void PluginBottomMoreLayer::onEnter() {
    theHallEventMgr->registerUiHandler(EVENT_MORE_BOTTOM_BTN_CLICK, *this, [this] { removeFromParent(); });
}

void PluginBottomMoreLayer::onExit() {
    _cell.reset();
    _separator.reset();
    theHallEventMgr->removeUiHandler(*this);
}

void PluginBottomMoreLayer::onTouchEnded(const Touch& touch) {
    // The test uses the background's area, not the whole layer, so a touch between two buttons
    // keeps the row open.
    if (!_bg->containsWorldPoint(touch.location))
        dismiss();
}

void PluginBottomMoreLayer::onKeyBack(KeyEvent& event) {
    // Stopped here so that one press closes the row without also acting on what lies beneath.
    event.stopPropagation();
    dismiss();
}

// The way out for a touch or the back key, which the more button learns of through the callback.
// The click event removes the row without it, as the more button listens to that event itself.
void PluginBottomMoreLayer::dismiss() {
    removeFromParent();
    if (_dismissed)
        _dismissed();
}

} // namespace veruvu
