/*
 * Runs the private table's buttons for the invitation, dismissal, positions and hold-to-talk. The
 * invitation depends on the round: E_FRAME_INIT shows it while the current round is 0, and the
 * start, reset and continue events hide it. Talking runs through onVoiceTouch, which schedules
 * startRecording and ends in stopRecording or cancelRecording. These three share _recording, the
 * animation on screen, and the music paused by the first is resumed by the other two.
 */
#include "vaz/game/view/box/BoxMainLayer.h"

#include "engine/action/Action.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "hall/core/AppShare.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Popups.h"
#include "vaz/core/control/CommonDefine.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/module/ApiModule.h"
#include "vaz/core/module/AudioModule.h"
#include "vaz/core/module/LocationModule.h"
#include "vaz/core/module/VoiceModule.h"
#include "vaz/core/ui/Toast.h"
#include "vaz/game/view/TableView.h"
#include "vaz/game/view/box/BoxTexts.h"
#include "vaz/game/view/box/BoxViews.h"

namespace veruvu::vaz {

namespace {

using namespace GameEvent;
using namespace EventDefine;

constexpr int kRecordingZ = 30;
constexpr int kRecordingGlobalZ = 1000;

VoiceModule& voice() {
    return *registModuleAs<VoiceModule>("core.module.VoiceModule");
}

// Null when the game has no audio module, so callers test it before touching the music.
AudioModule* audio() {
    return theVq && theVq->provides(theVq->gameName + ".core.module.AudioModule")
               ? registModuleAs<AudioModule>("core.module.AudioModule").get()
               : nullptr;
}

} // namespace

BoxMainLayer::BoxMainLayer() {
    setResourceFilename(TableView::viewLayout("box/BoxMainLayer"));
}

void BoxMainLayer::onInit() {
    _data = &TableView::data();
}

void BoxMainLayer::onMemberAsigned() {
    auto& centre = m_rootNode->find("Node_Center");
    _roomIdButton = &centre.find<Button>("Button_RoomId");
    _shareButton = &centre.find<Button>("Button_Share");
    _btn_dismiss = &m_rootNode->find<Button>("btn_dismiss");
    _btn_location = &m_rootNode->find<Button>("btn_location");
    _btn_voice = &m_rootNode->find<Button>("btn_voice");
}

void BoxMainLayer::onLinkBtnCallBack() {
    _roomIdButton->onTap([this] { copyInvitation(); });
    _shareButton->onTap([this] { shareInvitation(); });
    _btn_dismiss->onTap([this] { askDismiss(); });
    _btn_location->onTap([] {
        TableView::playClick();
        EventModule::postEventEx(E_OPEN_LOCATION_LAYER);
    });
    _btn_voice->onTouch([this](TouchPhase phase, const Touch& touch) { onVoiceTouch(phase, touch); });
}

void BoxMainLayer::onNodeLoaded() {
    hideInvitation();
    if (!registModuleAs<ApiModule>("core.module.ApiModule")->isVersionMatched(kLocationVersion))
        _btn_location->setVisible(false);
}

void BoxMainLayer::registEvent() {
    EventModule::addEvent(E_FRAME_INIT, this, &BoxMainLayer::onFrameInit);
    // Outside round 0 a table update leaves the dismiss button alone, so it can't bring back what
    // hideInvitation hid.
    EventModule::addEvent(E_TABLE_UPDATE, this, [this] {
        if (beforeFirstRound())
            updateDismissButton();
    });
    EventModule::addEvent(E_USER_UPDATE, this, &BoxMainLayer::onUserUpdate);
    for (const auto event : {E_GAME_START, E_GAME_RESET, E_GAME_CONTINUE})
        EventModule::addEvent(event, this, &BoxMainLayer::hideInvitation);
    EventModule::addEvent(VoiceModule::Event::E_VOICE_SEND, this, [](bool uploaded) {
        if (uploaded)
            ToastLayer::show("语音消息已发送！");
    });
}

bool BoxMainLayer::beforeFirstRound() const {
    return _data->getClient().frame().GetCurrentRound() == 0;
}

void BoxMainLayer::hideInvitation() {
    for (auto* button : {_roomIdButton, _shareButton, _btn_dismiss})
        button->setVisible(false);
}

void BoxMainLayer::onFrameInit() {
    // Hiding first covers a frame that arrives with play already under way: the early return below
    // then leaves the three buttons hidden.
    hideInvitation();
    if (!beforeFirstRound())
        return;
    _roomIdButton->setVisible(true);
    _shareButton->setVisible(true);
    updateDismissButton();
    checkNearPlayers();
}

void BoxMainLayer::updateDismissButton() {
    // Without a table the owner's chair is no chair, so nobody sees the button.
    _btn_dismiss->setVisible(_data->getOwnerChairId() == _data->getMyChairId());
}

void BoxMainLayer::onUserUpdate(const RoomUser& user) {
    using namespace CommonDefine::UserGameFields;
    const bool moved =
        user.IsFieldUpdate(USER_GAME_FIELD_LATITUDE) || user.IsFieldUpdate(USER_GAME_FIELD_LONGITUDE);
    // Distances are checked again only when another player's latitude or longitude changed, at a
    // private table in round 0. Updates of the own position start no check.
    if (_data->isInBoxRoom() && beforeFirstRound() && user.GetId() != _data->getMyself().GetId() && moved)
        checkNearPlayers();
}

void BoxMainLayer::checkNearPlayers() {
    if (!LocationModule::_ON)
        return;
    bool near = false;
    // Each pair is tried once, as b starts above a: three seats give 0-1, 0-2 and 1-2. The first
    // near pair ends both loops, and a null chair makes its pairs count as not near.
    for (int a = 0; a < GameDefine::getMaxPlayer() && !near; ++a)
        for (int b = a + 1; b < GameDefine::getMaxPlayer() && !near; ++b) {
            const auto* first = _data->getChair(a);
            const auto* second = _data->getChair(b);
            near = first && second && BoxTexts::isNear(LocationModule::getDistanceBetweenUser(first, second));
        }
    // One warning however many pairs are near.
    if (near)
        Toast::show(GameDefine::String::LocationNear, kNearToastSeconds);
}

void BoxMainLayer::copyInvitation() {
    TableView::playClick();
    if (!theAppDelegateBase)
        return;
    // The toast tells of the copy only when the clipboard took the text.
    if (theAppDelegateBase->copyToClipboard(BoxTexts::clipboardText(BoxTexts::currentInvitation(*_data))))
        ToastLayer::show("包厢号复制成功！");
}

void BoxMainLayer::shareInvitation() {
    TableView::playClick();
    if (!theAppShare)
        return;
    // The callback captures nothing of this layer, so a result may arrive after the layer is gone.
    theAppShare->share(BoxTexts::shareInfo(BoxTexts::currentInvitation(*_data), kIconPath),
                       [](int code, const std::string&) { toastShareResult(code); });
}

void BoxMainLayer::askDismiss() {
    TableView::playClick();
    // The callback uses this and can outlast the method, hence whileAlive around it. Any answer
    // other than OK sends nothing.
    theMessageBoxLayer->show(GameDefine::String::AskDismissBoxAhead, HallConstants::MSGBOX_TYPE_OK_CANCEL,
                             whileAlive([this](HallConstants::MessageBoxResult result) {
                                 TableView::playClick();
                                 if (result == HallConstants::MSGBOX_RESULT_OK)
                                     _data->sendDismissBox();
                             }));
}

// A press schedules the start kRecordDelay (0.5 s) ahead under one tag. Released after 0.3 s, the
// pending start is removed and no recording began; held for 2 s, recording began at 0.5 s, and the
// release stops or cancels it depending on where the finger is.
void BoxMainLayer::onVoiceTouch(TouchPhase phase, const Touch& touch) {
    switch (phase) {
    case TouchPhase::Began:
        // Clearing the tag first keeps at most one start pending.
        _btn_voice->stopActionByTag(kRecordStartTag);
        _btn_voice->runAction(act::after(kRecordDelay, [this] { startRecording(); }), kRecordStartTag);
        break;
    // Sliding off the button changes nothing yet. The position counts at release, so a finger that
    // slides back before letting go still ends in stopRecording.
    case TouchPhase::Moved:
        break;
    case TouchPhase::Ended:
        _btn_voice->stopActionByTag(kRecordStartTag);
        // Either branch also runs after a short tap, when no recording was started and _recording
        // is null.
        if (_btn_voice->worldBox().contains(touch.location))
            stopRecording();
        else
            cancelRecording();
        break;
    case TouchPhase::Cancelled:
        _btn_voice->stopActionByTag(kRecordStartTag);
        cancelRecording();
        break;
    }
}

void BoxMainLayer::startRecording() {
    // An animation left from an earlier start has to go first, or its pointer would be overwritten
    // below and nothing here could remove it.
    removeRecordingAnim();
    auto anim = Layout::load(GameDefine::AnimPath::AnimRocording);
    const Size screen = theDirector->screenSize();
    // A child's position is in this layer's space, so the screen's centre is converted first.
    anim->setPosition(convertToNode({screen.width / 2, screen.height / 2}));
    anim->setGlobalZOrder(kRecordingGlobalZ);
    anim->play(true);
    // The raw pointer is taken before the move below hands ownership to the child list.
    _recording = anim.get();
    addChild(std::move(anim), kRecordingZ);
    voice().startRecordVoice();
    if (auto* sound = audio()) {
        sound->pauseMusic();
        // Effects are cut off and not resumed; the music is only paused and comes back in
        // stopRecording or cancelRecording.
        sound->stopAllEffects();
    }
}

void BoxMainLayer::stopRecording() {
    removeRecordingAnim();
    voice().stopRecordVoice();
    if (auto* sound = audio())
        sound->resumeMusic();
}

void BoxMainLayer::cancelRecording() {
    removeRecordingAnim();
    voice().cancelRecordVoice();
    if (auto* sound = audio())
        sound->resumeMusic();
    ToastLayer::show("语音发送已取消！");
}

// Clearing the pointer lets a second call do nothing and keeps _recording from referring to a
// removed node.
void BoxMainLayer::removeRecordingAnim() {
    if (_recording)
        _recording->removeFromParent();
    _recording = nullptr;
}

} // namespace veruvu::vaz
