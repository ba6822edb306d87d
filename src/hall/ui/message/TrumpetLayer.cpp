/*
 * Plays plaza messages one at a time in the hall's bar. onPlazaMessage() puts each accepted
 * message into both the play queue and the login's log, and starts showTrumpet() only when nothing
 * is playing. From then on the chain feeds itself: the end of one line's action calls
 * showTrumpet() for the next, until the queue is empty and the idle text returns. onEnter() must
 * have read the template's position, anchor and font size before a line is built.
 */
#include "hall/ui/message/TrumpetLayer.h"

#include "engine/action/Action.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/message/HornText.h"
#include "host/AppShell.h"
#include "host/ServiceString.h"

#include <cmath>

namespace veruvu {

namespace {

constexpr std::string_view kScreenLabel = "trump_layer";

} // namespace

void TrumpetLayer::onCreate() {
    setName("TrumpetLayer");
    setAnchor({0, 0});
    setPlacement(Placement::filling());
    auto& ui = loadLayout(kLayout);
    _showPanel = &ui.find("showPanel");
    _showPanel->find("trumpet_context").setVisible(false);
    _idleText = &ui.find("idle_text");
    ui.find<Button>("edit_btn").onTap([this] { openHorn(); });
    if (auto* area = dynamic_cast<Widget*>(_showPanel))
        area->onTap([this] { openHorn(); });
}

// On a later entry the template is already gone, so the values read the first time stay in use.
void TrumpetLayer::onEnter() {
    // The template serves once the bar has its size, that is once the ticker stands in the hall.
    if (auto* text = dynamic_cast<Label*>(_showPanel->seek("trumpet_context"))) {
        _templatePosition = text->position();
        _templateAnchor = text->anchor();
        _fontSize = static_cast<int>(text->style().fontSize);
        _showPanel->removeAllChildren();
    }
    theHallEventMgr->registerUiHandler(
        HallEventType::EVENT_PLAZA_MESSAGE, *this,
        [this](int type, int flags, const std::string& text) { onPlazaMessage(type, flags, text); });
}

void TrumpetLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void TrumpetLayer::openHorn() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_TRUMPET_BTN_CLICKED, kScreenLabel);
    if (const auto& open = theScreenOpeners->plazaMessageLayer)
        addToRunningScene(open());
}

void TrumpetLayer::onPlazaMessage(int type, int flags, const std::string& text) {
    using ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER;
    if ((flags & MSG_FLAG_SHOW_SCROLLER) != MSG_FLAG_SHOW_SCROLLER)
        return;
    // The queue takes a copy first, because the entry is then moved into the log.
    PlazaMessageLogEntry entry{type, text};
    _queue.push_back(entry);
    theHallDataMgr->plazaMessageLog.push_back(std::move(entry));
    // While a line plays, or waits unpainted below a page, new ones only queue up; a second start
    // would run two chains at once.
    if (!_playing)
        showTrumpet(nullptr);
}

// `previous` is the node whose run has just ended, or null when the bar was idle.
void TrumpetLayer::showTrumpet(Node* previous) {
    if (_queue.empty()) {
        // Also removes the last line, which has no successor to send it upwards.
        _showPanel->removeAllChildren();
        _playing = false;
        _idleText->setVisible(true);
        return;
    }
    _playing = true;
    _idleText->setVisible(false);
    // Taken out before the pop, which destroys the queue's front element.
    const auto entry = std::move(_queue.front());
    _queue.pop_front();
    auto node = make<Node>();
    node->setName("trumpet_message");
    node->setSize(_showPanel->size());
    node->setAnchor(_templateAnchor);
    // Starts at height 0 and rises to the template's height in the first step of the sequence.
    node->setPosition({_templatePosition.x, 0});
    auto label = make<RichText>();
    label->setName("trumpet_text");
    label->setText(tickerMarkup(entry.context, _fontSize));
    label->setAnchor(_templateAnchor);
    label->setPosition(_templatePosition);
    // Read before the label is moved into the node, after which the pointer is empty.
    const double labelRight = label->position().x + label->size().width;
    node->addChild(std::move(label));
    auto& shown = _showPanel->addChild(std::move(node));

    const Vec2 rest = _templatePosition;
    const Vec2 away{-labelRight, _templatePosition.y};
    // The speed is constant, so long lines take longer. With the template at x 10 and a label 490
    // wide, away.x is -500, the way is 510 points and the scroll takes 5.1 seconds.
    const double scrollSeconds = std::abs(away.x - rest.x) / kScrollSpeed;
    // Not an ornament: a line sent from a dialog plays in the ticker below its dimming. Below a page, where
    // nothing of it is painted, the line waits where it stands, and the lines after it wait their turn.
    shown.runWhilePainted(act::sequence({act::moveTo(kRiseSeconds, rest), act::delay(kRestSeconds),
                                         act::moveTo(scrollSeconds, away),
                                         act::call(whileAlive([this, &shown] { showTrumpet(&shown); }))}));
    // The old node has already scrolled out; it is lifted above the bar and then removes itself.
    if (previous) {
        const Vec2 up{previous->position().x, _showPanel->size().height + previous->size().height};
        previous->runWhilePainted(act::sequence(
            {act::moveTo(kRiseSeconds, up), act::call([previous] { previous->removeFromParent(); })}));
    }
}

} // namespace veruvu
