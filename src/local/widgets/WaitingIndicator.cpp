#include "local/widgets/WaitingIndicator.h"

#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"

namespace veruvu {

namespace {

constexpr std::string_view kLayout = "ui/common/waiting_layer";
constexpr Color kDimming{0, 0, 0, 110};
/// In front of every scene; a message box stands in front of it.
constexpr int kOverlayZOrder = 1000;
constexpr double kTurnSeconds = 1.2;
constexpr int kTimeOutTag = 1;
/// How much taller the plate grows to hold its cancel button.
constexpr double kCancelRowHeight = 84;

} // namespace

WaitingIndicator::WaitingIndicator(Options options)
    : Layer(options.dimmed ? kDimming : kTransparent), _options(options) {
    setName("WaitingLayer");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void WaitingIndicator::onCreate() {
    auto& ui = loadLayout(kLayout);
    ui.find("waiting_ring").runWhileSeen(act::forever(act::rotateBy(kTurnSeconds, 360)));
    // The plate holds the ring, so it shows also on the indicators that dialogs place on their panels.
    auto& panel = ui.find("waiting_panel");
    if (_options.cancellable) {
        const Size plate = panel.size();
        panel.setSize({plate.width, plate.height + kCancelRowHeight});
    }
    auto& cancel = ui.find<Button>("waiting_cancel_btn");
    cancel.setVisible(_options.cancellable);
    cancel.onTap([this] {
        if (_cancel)
            _cancel();
    });
}

void WaitingIndicator::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    if (_options.cancellable && _cancel)
        _cancel();
}

void LocalWaitingLayer::show(bool shown) {
    if (shown)
        open(false);
    else
        end(HallConstants::WAITINGLAYER_RESULT_OK);
}

void LocalWaitingLayer::showCancellable(double seconds, EndCallback ended) {
    // Whoever waited on an earlier indicator hears that it was closed.
    end(HallConstants::WAITINGLAYER_RESULT_CLOSE);
    _ended = std::move(ended);
    open(true);
    auto indicator = _shown.lock();
    indicator->onCancel(whileAlive([this] { end(HallConstants::WAITINGLAYER_RESULT_CANCEL); }));
    if (seconds > 0)
        indicator->runAction(
            act::after(seconds, whileAlive([this] { end(HallConstants::WAITINGLAYER_RESULT_TIMEOUT); })),
            kTimeOutTag);
}

std::shared_ptr<Node> LocalWaitingLayer::create() {
    return make<WaitingIndicator>(WaitingIndicator::Options{.dimmed = false});
}

void LocalWaitingLayer::open(bool cancellable) {
    if (_shown.lock())
        return;
    auto indicator = make<WaitingIndicator>(WaitingIndicator::Options{.cancellable = cancellable});
    _shown = indicator;
    theDirector->overlay().addChild(indicator, kOverlayZOrder);
}

void LocalWaitingLayer::end(HallConstants::WaitingResult result) {
    if (auto indicator = _shown.lock())
        indicator->removeFromParent();
    _shown.reset();
    if (auto ended = std::exchange(_ended, {}))
        ended(result);
}

} // namespace veruvu
