/*
 * Runs the controls laid over the table: the ready and change-table buttons, the drop-down menu,
 * the chat button and the change-table animation. Taps become client requests or named events, and
 * the game's named events move the layer between waiting, ready and playing. onInit and
 * onMemberAsigned have to run before the other steps, which use the pointers they set. The room
 * kind, box room or not, decides which buttons show, where they stand and how leaving works.
 */
#include "vaz/game/view/DeskOperateLayer.h"

#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "host/Popups.h"
#include "vaz/GameApp.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

using namespace GameEvent;

namespace {

/// Runs the click sound before the action, as every desk control does.
template <class F>
auto clicked(F action) {
    // The returned closure is not mutable, so the action must be callable as const; a mutable
    // lambda would not compile here.
    return [action = std::move(action)] {
        TableView::playClick();
        action();
    };
}

} // namespace

DeskOperateLayer::DeskOperateLayer() {
    setResourceFilename(TableView::viewLayout("DeskOperateLayer"));
}

void DeskOperateLayer::onInit() {
    _data = &TableView::data();
}

void DeskOperateLayer::onMemberAsigned() {
    auto& root = *m_rootNode;
    auto& centre = root.find("node_center");
    _button_ready = &centre.find<Widget>("button_ready");
    _button_changetable = &centre.find<Widget>("button_changetable");
    _img_restart_tip = &root.find("img_restart_tip");
    _btn_menu = &root.find<Button>("btn_menu");
    _btn_menu_2 = &root.find<Button>("btn_menu_2");
    _node_menu = &root.find("node_menu");
    _img_menu_bg = &_node_menu->find("img_menu_bg");
    _btn_setting = &_node_menu->find<Button>("btn_setting");
    _btn_tuoguan = &_node_menu->find<Button>("btn_tuoguan");
    _btn_rule = &_node_menu->find<Button>("btn_rule");
    _btn_exit = &_node_menu->find<Button>("btn_exit");
    _btn_gps = &_node_menu->find<Button>("btn_gps");
    _btn_chat = &root.find<Button>("btn_chat");
    _panel_touch = &root.find<Widget>("panel_touch");
    // The layout's own heights are saved before relayoutMenu moves the exit button, which would
    // otherwise lose its place for box rooms.
    _gpsY = _btn_gps->position().y;
    _exitY = _btn_exit->position().y;
}

void DeskOperateLayer::onLinkBtnCallBack() {
    // Without a table there is nothing to be ready for, so the same button looks for a new one;
    // waitReady shows it in that case too.
    _button_ready->onTap(clicked([this] {
        if (_data->getTable())
            _data->getClient().sendReady();
        else
            changeTable();
    }));
    _button_changetable->onTap(clicked([this] {
        if (!_data->isInChangeTable())
            changeTable();
    }));
    _btn_menu->onTap(clicked([this] { showAllMenu(); }));
    _btn_menu_2->onTap(clicked([this] { hideAllMenu(); }));
    // The panel is visible only while the menu is open, and a tap on it closes the menu without
    // the click sound.
    _panel_touch->onTap([this] { hideAllMenu(); });
    // Builds a tap handler for one event. The inner closure holds its own copies of this and the
    // event, so it stays valid after this method returns.
    const auto postAndClose = [this](NamedEvent<> event) {
        return clicked([this, event] {
            EventModule::postEventEx(event);
            hideAllMenu();
        });
    };
    _btn_setting->onTap(postAndClose(E_OPEN_SETTING_LAYER));
    _btn_rule->onTap(postAndClose(E_OPEN_RULE_LAYER));
    _btn_gps->onTap(postAndClose(E_OPEN_LOCATION_LAYER));
    _btn_tuoguan->onTap(clicked([this] {
        auto& client = _data->getClient();
        // Asks for the opposite of the current state. Nothing is changed locally, and the client
        // sends nothing if the rules forbid the request.
        client.SendTuoGuan(!client.state().tuoGuan(_data->getMyChairId()));
        hideAllMenu();
    }));
    _btn_exit->onTap(clicked([this] {
        exitClicked();
        hideAllMenu();
    }));
    _btn_chat->onTap(clicked([] { EventModule::postEventEx(E_OPEN_CHAT_LAYER); }));
}

void DeskOperateLayer::onNodeLoaded() {
    _panel_touch->setVisible(false);
    _img_restart_tip->setVisible(false);
    _button_changetable->setVisible(false);
    _button_ready->setVisible(false);
    relayoutButtons(true);
    relayoutMenu();
    auto anim = Layout::load(GameDefine::AnimPath::AnimChangeTable);
    const Size screen = theDirector->screenSize();
    anim->setPosition({screen.width / 2, screen.height / 2 - kChangeTableAnimBelowCentre});
    // The plain pointer is taken before the move hands ownership to the layer, and it must be set
    // before showChangeTableAnim, which dereferences it.
    _changeTableAnim = anim.get();
    addChild(std::move(anim));
    showChangeTableAnim(false);
    hideAllMenu();
    setTrusteeEnabled(false);
}

void DeskOperateLayer::registEvent() {
    // A resumed hand goes straight to the playing layout; otherwise the desk waits for the player
    // to get ready. Both paths stop the change-table animation.
    EventModule::addEvent(EventDefine::E_FRAME_INIT, this, [this] {
        if (_data->getClient().isInFrameResume())
            return inStart();
        showChangeTableAnim(false);
        waitReady();
    });
    EventModule::addEvent(EventDefine::E_USER_READY, this, [this](const RoomUser& user) {
        // Any player's ready makes the sound, but only the local player's own changes the buttons.
        if (user.GetChairId() == _data->getMyChairId())
            inReady();
        TableView::playEffect(TableView::Sound::GAME_READY);
    });
    EventModule::addEvent(E_GAME_START, this, [this] {
        inStart();
        TableView::playEffect(TableView::Sound::GAME_START);
    });
    EventModule::addEvent(
        E_GAME_OUT_CARD, this, [this](const Cards&, std::uint16_t chair, std::uint8_t, bool) {
            // Once the local player's last card is out, there is nothing left to hand over for the
            // rest of the hand.
            if (chair == _data->getMyChairId() && _data->getClient().state().handCards(chair).empty())
                setTrusteeEnabled(false);
        });
    EventModule::addEvent(E_GAME_END, this, [this] { setTrusteeEnabled(false); });
    // Shared by reset and continue. The end of a hand only disables the button, and the ready
    // button comes back with one of these two events.
    const auto betweenHands = [this] {
        waitReady();
        setTrusteeEnabled(false);
    };
    EventModule::addEvent(E_GAME_RESET, this, betweenHands);
    EventModule::addEvent(E_GAME_CONTINUE, this, [this, betweenHands] {
        // Only between hands: a hand that already began keeps its desk.
        if (!_data->getMyself().InPlay())
            betweenHands();
    });
}

void DeskOperateLayer::waitReady() {
    const bool box = _data->isInBoxRoom();
    // With no table, the tip appears and the ready button serves to find one. With a table, the
    // tip goes, and a player who is already ready keeps the buttons as they are.
    if (!_data->getTable()) {
        _img_restart_tip->setVisible(true);
        _button_ready->setVisible(true);
        _button_changetable->setVisible(!box);
        return relayoutButtons(true);
    }
    _img_restart_tip->setVisible(false);
    if (_data->getMyself().InReady())
        return;
    _button_ready->setVisible(true);
    _button_changetable->setVisible(!box);
    relayoutButtons(true);
}

void DeskOperateLayer::inReady() {
    // Outside box rooms a ready player may still change tables, so that button stays and moves to
    // the middle.
    _button_changetable->setVisible(!_data->isInBoxRoom());
    _button_ready->setVisible(false);
    relayoutButtons(false);
}

void DeskOperateLayer::inStart() {
    _button_ready->setVisible(false);
    _button_changetable->setVisible(false);
    showChangeTableAnim(false);
    // Box rooms do not offer the button at all, so it stays disabled there during a hand as well.
    setTrusteeEnabled(!_data->isInBoxRoom());
}

void DeskOperateLayer::changeTable() {
    if (_data->getMyself().InPlay())
        return;
    // Both buttons are hidden during the delay, so they cannot be tapped again before the request
    // goes out. Once it is sent, the animation runs on until a frame init or a game start stops
    // it.
    _button_ready->setVisible(false);
    _button_changetable->setVisible(false);
    showChangeTableAnim(true);
    EventModule::postEventEx(E_TIMER_CLOSE);
    // The hand may have begun while the animation ran: a player who is playing by then stays.
    runAction(act::after(kChangeTableDelay, [this] {
        if (_data->getMyself().InPlay())
            return showChangeTableAnim(false);
        _data->sendChangeTable();
    }));
}

void DeskOperateLayer::relayoutButtons(bool both) {
    // A box room has no table to change to, so the ready button stands alone in the middle. This
    // also hides the change button whatever the caller set before.
    if (_data->isInBoxRoom()) {
        _button_ready->setX(0);
        _button_changetable->setVisible(false);
        return;
    }
    // As a pair, the change button stands left of the centre and the ready button the same
    // distance to the right. When only the change button is left, it takes the centre.
    if (both) {
        _button_changetable->setX(-kPairOffset);
        _button_ready->setX(kPairOffset);
    } else {
        _button_changetable->setX(0);
    }
}

void DeskOperateLayer::relayoutMenu() {
    const bool box = _data->isInBoxRoom();
    _btn_gps->setVisible(box);
    // Outside box rooms the location button is hidden, and the exit button moves into its place so
    // that no gap is left.
    _btn_exit->setY(box ? _exitY : _gpsY);
    // Through its placement, so that the background keeps the edge the layout holds it by.
    Placement placement = _img_menu_bg->placement();
    placement.vertical.extent = Length{.fixed = box ? kBoxMenuHeight : kMenuHeight};
    _img_menu_bg->setPlacement(placement);
}

void DeskOperateLayer::showAllMenu() {
    // The two menu buttons take turns: one opens the menu, the other closes it. hideAllMenu sets
    // the same four controls the other way round, so a control added to one belongs in the other.
    _btn_menu->setVisible(false);
    _btn_menu_2->setVisible(true);
    _node_menu->setVisible(true);
    _panel_touch->setVisible(true);
}

void DeskOperateLayer::hideAllMenu() {
    _btn_menu->setVisible(true);
    _btn_menu_2->setVisible(false);
    _node_menu->setVisible(false);
    _panel_touch->setVisible(false);
}

void DeskOperateLayer::setTrusteeEnabled(bool enabled) {
    _btn_tuoguan->setEnabled(enabled);
}

void DeskOperateLayer::showChangeTableAnim(bool on) {
    if (on)
        TableView::playTimeline(*_changeTableAnim, true);
    else
        TableView::stopTimeline(*_changeTableAnim);
}

void DeskOperateLayer::exitClicked() {
    // Tested first, because the other two ways out read the player and the room from that data.
    if (_data->isDataInvalidate())
        return exitForce();
    if (_data->isInBoxRoom())
        return exitBox();
    exitGame();
}

void DeskOperateLayer::exitBox() {
    const auto& myself = _data->getMyself();
    // From the first round on, leaving a box room means asking to dismiss it, and the request
    // carries a text with the player's nickname. Before that, the owner is told how long the empty
    // box lasts, other players get a plain question, and both then simply stand up.
    if (_data->getClient().frame().GetCurrentRound() >= 1) {
        const auto text =
            fmt::format(fmt::runtime(GameDefine::String::RequestForDismissBox), myself.GetNickName());
        // The answer comes later, from a dialog this layer does not own, and the callback uses
        // this, hence whileAlive. The text is captured by value because the local variable is gone
        // by then.
        return theMessageBoxLayer->confirm(GameDefine::String::AskDismissBox,
                                           whileAlive([this, text] { _data->sendStandUpReq(text); }));
    }
    if (_data->getOwnerChairId() == _data->getMyChairId()) {
        // A runtime format string is not checked by the compiler; a placeholder without a matching
        // argument throws fmt::format_error here.
        const auto text = fmt::format(fmt::runtime(GameDefine::String::AskBackToHallInBox),
                                      _data->getClient().state().emptyBoxLifeTime());
        return theMessageBoxLayer->confirm(text, whileAlive([this] { exit(); }));
    }
    theMessageBoxLayer->confirm(GameDefine::String::AskLeaveBox, whileAlive([this] { exit(); }));
}

void DeskOperateLayer::exitGame() {
    // Outside box rooms a running hand cannot be left: the player gets a message and stays seated.
    if (_data->getMyself().InPlay())
        return theMessageBoxLayer->show(GameDefine::String::CanNotLeaveInPlaying,
                                        HallConstants::MSGBOX_TYPE_OK);
    exit();
}

void DeskOperateLayer::exit() {
    _data->sendStandUp();
}

void DeskOperateLayer::exitForce() {
    // Leaves through the game instance, without a stand-up request to the table.
    if (theVq && theVq->gameInstance)
        theVq->gameInstance->exitGame();
}

} // namespace veruvu::vaz
