/*
 * Shows message boxes and reports each answer once. `show` queues a request and opens it when no
 * box is up; when a box is answered, it tells its caller and then its `onGone` callback, which
 * opens the next in the queue. Boxes from `create` stay outside that queue, and the caller has to
 * place them.
 */
#include "local/widgets/MessageBox.h"

#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"

namespace veruvu {

namespace {

constexpr std::string_view kLayout = "ui/common/message_box";
constexpr Color kDimming{0, 0, 0, 160};
/// In front of the waiting indicator, so that a question can be answered while something runs.
constexpr int kOverlayZOrder = 1100;

} // namespace

MessageBox::MessageBox(std::string text, int flags, MessageBoxLayer::ResultCallback closed)
    : Layer(flags & HallConstants::MSGBOX_NO_LAYER_COLOR ? kTransparent : kDimming), _text(std::move(text)),
      _flags(flags), _closed(std::move(closed)) {
    setName("MessageBoxLayer");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

bool MessageBox::hasCancel() const {
    // The type is a value within the masked bits, so it is compared whole; other flags, such as
    // the one for no dimming, may be set beside it.
    return (_flags & HallConstants::MSGBOX_TYPE_MASK) == HallConstants::MSGBOX_TYPE_OK_CANCEL;
}

void MessageBox::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("msgbox_frame");
    ui.find<Label>("msgbox_text").setText(_text);
    ui.find<Button>("msgbox_ok_btn").onTap([this] { answer(HallConstants::MSGBOX_RESULT_OK); });
    auto& cancel = ui.find<Button>("msgbox_cancel_btn");
    cancel.onTap([this] { answer(HallConstants::MSGBOX_RESULT_CANCEL); });
    cancel.setVisible(hasCancel());
    // A lone OK button moves to the middle of the panel: at x 200 on a panel 400 wide.
    if (!hasCancel())
        ui.find("msgbox_ok_btn").setX(_panel->size().width / 2);
}

void MessageBox::onEnter() {
    // Starts from nothing, overshoots to 1.04, dips to 0.98 and settles at full size, 0.24 seconds
    // in all.
    _panel->setScale(0);
    _panel->runAction(
        act::sequence({act::scaleTo(0.168, 1.04), act::scaleTo(0.048, 0.98), act::scaleTo(0.024, 1.0)}));
}

void MessageBox::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    answer(hasCancel() ? HallConstants::MSGBOX_RESULT_CANCEL : HallConstants::MSGBOX_RESULT_OK);
}

void MessageBox::answer(HallConstants::MessageBoxResult result) {
    // A second tap or a back key after the first answer ends here, so the callbacks cannot run
    // twice.
    if (std::exchange(_answered, true))
        return;
    removeFromParent();
    // The caller hears its result before `_gone` lets the queue move on. Each callback is taken
    // out of its member before it runs.
    if (auto closed = std::exchange(_closed, {}))
        closed(result);
    if (auto gone = std::exchange(_gone, {}))
        gone();
}

void LocalMessageBoxLayer::show(std::string_view text, int flags, ResultCallback closed) {
    // Queued even when nothing is open, so that boxes appear in the order they were asked for.
    _waiting.push_back({std::string(text), flags, std::move(closed)});
    if (!_open.lock())
        showNext();
}

std::shared_ptr<Node> LocalMessageBoxLayer::create(std::string_view text, int flags, ResultCallback closed) {
    return make<MessageBox>(std::string(text), flags, std::move(closed));
}

void LocalMessageBoxLayer::showNext() {
    if (_waiting.empty())
        return;
    auto next = std::move(_waiting.front());
    _waiting.pop_front();
    auto box = make<MessageBox>(std::move(next.text), next.flags, std::move(next.closed));
    box->onGone(whileAlive([this] { showNext(); }));
    // A weak reference: the layer does not keep the box alive, it only sees whether one is still
    // there.
    _open = box;
    theDirector->overlay().addChild(box, kOverlayZOrder);
}

} // namespace veruvu
