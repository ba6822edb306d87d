/*
 * Runs the vote on dissolving a private table. showView takes over the requester, the time and the
 * earlier answers, then starts the clock; from there table events drive the layer. The buttons and
 * the clock only send an answer, while onAnswer records what the table reports, in _answers, and
 * refresh redraws the rows and buttons from it. A refusal or one of the reset, dismiss or
 * background events removes the layer.
 */
#include "vaz/game/view/box/DismissLayer.h"

#include "engine/action/Action.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "host/Popups.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

namespace {

constexpr Color kAgreedColour{0, 128, 0};
constexpr Color kRefusedColour{255, 0, 0};
constexpr Color kWaitingColour{99, 60, 16};

} // namespace

DismissLayer::DismissLayer() {
    setResourceFilename(TableView::viewLayout("box/DismissLayer"));
}

void DismissLayer::onInit() {
    _data = &TableView::data();
    // The requester has no row, so kRows rows serve at most 6 players. The lower bound of 2 keeps
    // at least one row and a non-zero divisor for the chair arithmetic in refresh.
    _players = std::clamp<int>(_data->getClient().GetGamePlayerCount(), 2, kRows + 1);
}

void DismissLayer::onMemberAsigned() {
    auto& panel = m_rootNode->find("img_bg");
    _text_title = &panel.find<Label>("text_title");
    _text_clock = &panel.find<Label>("text_clock");
    _btn_agree = &panel.find<Button>("btn_agree");
    _btn_refuse = &panel.find<Button>("btn_refuse");
    for (int row = 1; row <= kRows; ++row)
        _rows[row - 1] = {&panel.find<Label>(fmt::format("text_name_{}", row)),
                          &panel.find<Label>(fmt::format("text_opt_{}", row))};
}

void DismissLayer::onLinkBtnCallBack() {
    _btn_agree->onTap([this] { answer(true); });
    _btn_refuse->onTap([this] { answer(false); });
}

void DismissLayer::registEvent() {
    using namespace EventDefine;
    EventModule::addEvent(E_GAME_STANDUP_ANS, this, &DismissLayer::onAnswer);
    EventModule::addEvent(E_FRAME_RESET, this, &DismissLayer::close);
    // This event carries an int that close does not take, hence the lambda.
    EventModule::addEvent(E_GAME_DISMISS, this, [this](int) { close(); });
    EventModule::addEvent(E_APP_DID_ENTER_BACKGROUND, this, &DismissLayer::close);
    EventModule::addEvent(GameEvent::E_GAME_RESET, this, &DismissLayer::close);
}

void DismissLayer::spreadRows() {
    // The rows of the other players share the room from the first row's place to the last one's.
    const int shown = _players - 1;
    // There is one gap fewer than rows, and at least 1 so that a single row does not divide by
    // zero. With 4 players, 3 rows stand at 0, 1/2 and 1 of the way; with 2 players the one row
    // keeps the first place.
    const double steps = std::max(1, shown - 1);
    for (const auto pick : {&Row::name, &Row::opt}) {
        const Vec2 first = (_rows.front().*pick)->position(), last = (_rows.back().*pick)->position();
        for (int row = 0; row < kRows; ++row) {
            auto* label = _rows[row].*pick;
            label->setVisible(row < shown);
            if (row < shown)
                label->setPosition(first + (last - first) * (row / steps));
        }
    }
}

std::map<int, int> DismissLayer::agreedChairs(const std::string& mask, int players) {
    std::map<int, int> answers;
    // Chair 0 is the last digit. For "101" and 4 players, chair 1 has agreed, chairs 0 and 2 have
    // digits other than 0, and chair 3 lies beyond the mask; those three get no entry, which
    // answerOf reads as Wait.
    for (int chair = 0; chair < players && chair < std::ssize(mask); ++chair)
        if (mask[mask.size() - 1 - chair] == '0')
            answers[chair] = Agree;
    return answers;
}

void DismissLayer::showView(const RoomUser& requester, int secondsLeft, int answers) {
    // A vote announced with no time left starts afresh: its answers are not taken over.
    if (secondsLeft > 0) {
        _timeLimit = secondsLeft;
        _answers = agreedChairs(std::to_string(answers), _players);
    }
    _requesterChair = requester.GetChairId();
    _text_title->setText(
        fmt::format(fmt::runtime(GameDefine::String::RequestForDismissBox), requester.GetNickName()));
    startClock();
    refresh();
}

int DismissLayer::answerOf(int chair) const {
    const auto found = _answers.find(chair);
    return found == _answers.end() ? Wait : found->second;
}

void DismissLayer::refresh() {
    for (int row = 1; row < _players && row <= kRows; ++row) {
        // Rows follow the chairs after the requester and wrap round: with 4 players and requester
        // 2 they show chairs 3, 0 and 1. An empty chair keeps its row with a blank name.
        const int chair = (_requesterChair + row) % _players;
        const auto* user = _data->getChair(chair);
        auto& [name, opt] = _rows[row - 1];
        name->setText(user ? fmt::format("[{}]", user->GetNickName()) : std::string());
        const int said = answerOf(chair);
        opt->setText(said == Agree ? "同意" : said == Refuce ? "拒绝" : "等待操作");
        opt->setTextColor(said == Agree ? kAgreedColour : said == Refuce ? kRefusedColour : kWaitingColour);
    }
    const int me = _data->getMyChairId();
    // The requester does not vote, and a player whose answer is recorded cannot vote again.
    const bool canAnswer = me != _requesterChair && answerOf(me) == Wait;
    _btn_agree->setVisible(canAnswer);
    _btn_refuse->setVisible(canAnswer);
}

void DismissLayer::startClock() {
    _startTime = theClock->now();
    // showView may be called again on an open layer, so the old ticker is stopped before a new one
    // starts; otherwise two would run side by side.
    stopActionByTag(ActionClock);
    tick();
    runAction(act::every(kClockInterval, [this] { tick(); }), ActionClock);
}

void DismissLayer::tick() {
    // The rest is worked out from the clock and not counted down, so late or skipped ticks do not
    // stretch the vote: 90 seconds into a limit of 120 leaves 30. It never goes below 0.
    const auto left = std::max<UnixTime>(0, _timeLimit - (theClock->now() - _startTime));
    _text_clock->setNumber(left);
    if (left > 0)
        return;
    // Silence agrees; the layer stays, showing 0, until the table says how the vote ended.
    stopActionByTag(ActionClock);
    _data->SendStandUpAns(_requesterChair, true);
}

void DismissLayer::answer(bool agree) {
    TableView::playClick();
    // Nothing is recorded here; the buttons stay until onAnswer hears of this chair's answer.
    _data->SendStandUpAns(_requesterChair, agree);
}

void DismissLayer::onAnswer(bool agrees, const RoomUser& user) {
    _answers[user.GetChairId()] = agrees ? Agree : Refuce;
    if (agrees)
        return refresh();
    // The refusal is told in the shared message box, which does not depend on this layer staying
    // open.
    theMessageBoxLayer->show(fmt::format(fmt::runtime(GameDefine::String::RefuseDismiss), user.GetNickName()),
                             HallConstants::MSGBOX_TYPE_OK);
    close();
}

} // namespace veruvu::vaz
