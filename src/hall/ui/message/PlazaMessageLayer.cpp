/*
 * Lists recent broadcasts and sends the player's own. Rows come from the login's message log, read
 * once the entrance animation is over, and from live EVENT_PLAZA_MESSAGE events; both go through
 * insertRow(). Sending runs from send() through a question box to confirmSend(), which puts up the
 * waiting layer and remembers the line. An EVENT_ITEM_UPDATE for the horn then ends the broadcast:
 * it lifts the waiting, reads the count anew and empties the box.
 */
#include "hall/ui/message/PlazaMessageLayer.h"

#include "engine/action/Action.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/message/HornText.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/ServiceString.h"

#include <cmath>

namespace veruvu {

using namespace HallEventType;
using ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER;
using ServiceString::GameDefine::MSG_TYPE_ITEM_USE;
using ServiceString::GameDefine::MSG_TYPE_SYSTEM;

namespace {

constexpr std::string_view kScreenLabel = "plaza_message_layer";
/// Half the screen's height, on iOS, while the box is edited.
constexpr double kIosLiftShare = 0.5;

void logEvent(std::string_view event) {
    theAnalyticsMgr->LogEvent(event, kScreenLabel);
}

} // namespace

void PlazaMessageLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("message_bg_img");
    _messagePanel = &ui.find("message_panel");
    _list = &ui.find<ListView>("message_list");
    _list->removeAllChildren();
    // Looked up after the list has been emptied, so the template has to stand outside the list in
    // the layout.
    _rowTemplate = &ui.find("message_log");
    _rowTemplate->setVisible(false);
    _measure = &ui.find<Label>("temp_text");
    _measure->setVisible(false);
    _edit = &ui.find<EditBox>("message_textfield");
    _count = &ui.find<Label>("text_count");
    _count->setVisible(false);
    _horns = &ui.find<AtlasLabel>("horn_count");
    _horns->setText(hornCountLabel(std::nullopt));
    _empty = &ui.find("empty_text");
    ui.find<Button>("back_btn").onTap([this] {
        logEvent(ANALYTICS_EVENT_ID_CLOSE);
        onClose();
    });
    ui.find<Button>("buy_horn_btn").onTap([this] { buyHorn(); });
    ui.find<Button>("send_out_btn").onTap([this] { send(); });
    liftWhileEditing(*_edit, ui, kDesignSize.height * kIosLiftShare);
    _edit->onEdit(whileAlive([this](EditEvent event) {
        if (event == EditEvent::Return)
            showLength();
    }));
}

void PlazaMessageLayer::onEnter() {
    theHallEventMgr->registerUiHandler(
        EVENT_PLAZA_MESSAGE, *this,
        [this](int type, int flags, const std::string& text) { onPlazaMessage(type, flags, text); });
    showEnterAnimation(*_panel, whileAlive([this] { onEntered(); }));
}

void PlazaMessageLayer::onEntered() {
    const auto& log = theHallDataMgr->plazaMessageLog;
    // The comparison keeps the unsigned subtraction from wrapping on a short log: 25 entries start
    // at index 5, 3 entries start at 0.
    const std::size_t first = log.size() > kShownLog ? log.size() - kShownLog : 0;
    for (std::size_t index = first; index < log.size(); ++index)
        insertRow(log[index].msgType, log[index].context);
    _list->jumpToEnd();
    readHorns();
    theHallEventMgr->registerUiHandler(EVENT_ITEM_UPDATE, *this,
                                       [this](int itemId) { onItemUpdate(itemId); });
}

void PlazaMessageLayer::onExit() {
    // Both handlers capture a bare `this`, so neither may outlive the dialog's time in the scene.
    theHallEventMgr->removeUiHandler(*this);
}

void PlazaMessageLayer::onClose() {
    // A second tap during the closing animation must not start another one.
    if (isClosing())
        return;
    theAudioMgr->playClick();
    showWaiting(false);
    runCloseAnimationAndRemove(*_panel);
}

// Closes like onClose() but without the click sound, and stops the event so that the key is not
// also handled elsewhere.
void PlazaMessageLayer::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    if (isClosing())
        return;
    showWaiting(false);
    runCloseAnimationAndRemove(*_panel);
}

void PlazaMessageLayer::insertRow(int type, const std::string& text) {
    // A system notice is listed once per opening, however often it is repeated; other types may
    // repeat. The set remembers the text on the first insert.
    if (type == MSG_TYPE_SYSTEM && !_listedNotices.insert(text).second)
        return;
    _measure->setText(text);
    auto row = _rowTemplate->clone();
    auto& line = row->find<Label>("message_text");
    const double width = line.size().width;
    const double measured = _measure->textSize().width;
    // The hidden label measures the text unwrapped. With a line width of 400, a text of 950 needs
    // ceil(2.375) = 3 lines; an empty text still gets one, so the row keeps its height.
    const int lines = measured < width ? 1 : static_cast<int>(std::ceil(measured / width));
    line.setText(type == MSG_TYPE_ITEM_USE ? breakLongHornLine(text) : text);
    line.setWrapping(width);
    row->setSize({row->size().width, row->size().height * lines});
    line.setSize({width, line.size().height * lines});
    auto& play = row->find("play_flag");
    auto& system = row->find("system_flag");
    play.setVisible(type == MSG_TYPE_ITEM_USE);
    system.setVisible(type == MSG_TYPE_SYSTEM);
    // The flag's height in the row grows with the row, so it keeps its relative place; both flags
    // share that height.
    const Vec2 flag{play.position().x, play.position().y * lines};
    play.setPosition(flag);
    system.setPosition({system.position().x, flag.y});
    row->setVisible(true);
    row->setName("message_row");
    _list->insertItem(std::move(row), _list->itemCount());
    _empty->setVisible(false);
}

void PlazaMessageLayer::onPlazaMessage(int type, int flags, const std::string& text) {
    // The same flag test as in the ticker, so the live rows match what the ticker logs.
    if ((flags & MSG_FLAG_SHOW_SCROLLER) == MSG_FLAG_SHOW_SCROLLER)
        insertRow(type, text);
    _list->jumpToEnd();
}

void PlazaMessageLayer::onItemUpdate(int itemId) {
    if (itemId != HallConstants::ITEM_BIG_HORN)
        return;
    // Forgets the line just sent, so that the same words can be broadcast again.
    _lastSent = std::string();
    _count->setVisible(false);
    showWaiting(false);
    readHorns();
    _edit->setText("");
}

void PlazaMessageLayer::readHorns() {
    const auto* held = theMyself->GetItemByID(HallConstants::ITEM_BIG_HORN);
    // No entry for the horn stays distinct from a count of zero on the label, while send() treats
    // both as none.
    _held = held ? std::optional<long long>(held->count) : std::nullopt;
    _horns->setText(hornCountLabel(_held));
}

// The checks run in a fixed order: horns, repeated line, length, empty line. Without a horn the
// player is offered the purchase before the text is looked at.
void PlazaMessageLayer::send() {
    if (_held.value_or(0) <= 0)
        return theMessageBoxLayer->confirm(ClientString::STRING_PLAZA_MESSAGE_NO_HORN,
                                           whileAlive([this] { buyHorn(); }));
    const auto text = _edit->text();
    // While a broadcast is still unanswered, pressing again with the same line does nothing, so it
    // cannot cost a second horn.
    if (_lastSent == text)
        return;
    if (isHornTextTooLong(text))
        return ToastLayer::show(ClientString::STRING_PLAZA_MESSAGE_STRING_LEN_LONG);
    if (text.empty())
        return ToastLayer::show(ClientString::STRING_PLAZA_MESSAGE_MSG_EMPTY);
    // The text is captured by value: what goes out is the line that passed the checks, even if the
    // box changes while the question is open.
    theMessageBoxLayer->show(ClientString::STRING_PLAZA_MESSAGE_SEND_OUT_TIP,
                             HallConstants::MSGBOX_TYPE_OK_CANCEL,
                             whileAlive([this, text](HallConstants::MessageBoxResult result) {
                                 if (result != HallConstants::MSGBOX_RESULT_OK)
                                     return logEvent(ANALYTICS_EVENT_ID_HORN_SEND_BTN_CANCEL);
                                 confirmSend(text);
                             }));
}

void PlazaMessageLayer::confirmSend(const std::string& text) {
    logEvent(ANALYTICS_EVENT_ID_HORN_SEND_BTN_CLICKED);
    // Stays up until onItemUpdate() hears of the horn, or until the dialog is closed.
    showWaiting(true);
    thePlazaSession->SendSpeakOverAll(text);
    _lastSent = text;
}

void PlazaMessageLayer::buyHorn() {
    logEvent(ANALYTICS_EVENT_ID_BUY_HORN_BTN_CLICKED);
    if (const auto& open = theScreenOpeners->propDetailsLayer)
        addToRunningScene(open(HallConstants::ITEM_BIG_HORN));
}

// Runs on Return, not on each keystroke. A doubled weight of 10 shows 10 / 4 = 2. The number stays
// visible until the next horn update.
void PlazaMessageLayer::showLength() {
    // Half the line's weight, rounded down: about the number of Chinese characters it holds.
    _count->setText(std::to_string(doubledHornWeight(_edit->text()) / 4));
    _count->setVisible(true);
}

void PlazaMessageLayer::showWaiting(bool shown) {
    theGameClientLibUtil->showWaitingLayer(*_messagePanel, shown);
}

} // namespace veruvu
