/*
 * Turns table events into the set of buttons on show, and taps into events or client requests.
 * Hint and play are posted as events, while pass and the black-five answers go straight to the
 * client. A tap changes no button here; the set changes when a table event arrives. Both methods
 * that show buttons start from hideAll and then read the client's state, so the outcome does not
 * depend on what was visible before.
 */
#include "vaz/game/view/GameOperateLayer.h"

#include "engine/widget/Button.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

using namespace GameEvent;

GameOperateLayer::GameOperateLayer() {
    setResourceFilename(TableView::viewLayout("GameOperateLayer"));
}

void GameOperateLayer::onInit() {
    _data = &TableView::data();
}

void GameOperateLayer::onMemberAsigned() {
    auto& centre = m_rootNode->find("node_center");
    _btn_tip = &centre.find<Button>("btn_tip");
    _btn_pass = &centre.find<Button>("btn_pass");
    _btn_outcard = &centre.find<Button>("btn_outcard");
    _btn_no_card = &centre.find<Button>("btn_no_card");
    _btn_show_black = &centre.find<Button>("btn_show_black");
    _btn_hide_black = &centre.find<Button>("btn_hide_black");
}

void GameOperateLayer::onLinkBtnCallBack() {
    // Wraps an action so that the click sounds first; the action is copied into the handler, which
    // outlives this method.
    const auto withClick = [](auto action) {
        return [action] {
            TableView::playClick();
            action();
        };
    };
    // Four handlers keep a reference to this client, so it must live as long as the buttons can be
    // tapped.
    auto& client = _data->getClient();
    _btn_tip->onTap(withClick([] { EventModule::postEventEx(E_PROMPT_CLICKED); }));
    _btn_outcard->onTap(withClick([] { EventModule::postEventEx(E_OURCARD_CLICKED); }));
    _btn_pass->onTap(withClick([&client] { client.SendPass(); }));
    _btn_no_card->onTap(withClick([&client] { client.SendPass(); }));
    _btn_show_black->onTap(withClick([&client] { client.SendShowBlack5(true); }));
    _btn_hide_black->onTap(withClick([&client] { client.SendShowBlack5(false); }));
}

void GameOperateLayer::registEvent() {
    EventModule::addEvent(EventDefine::E_FRAME_INIT, this, &GameOperateLayer::onFrameInit);
    EventModule::addEvent(E_GAME_START, this, &GameOperateLayer::inShowBlackOperate);
    // Either answer ends the choice and moves on to the play buttons, whichever chair gave it; the
    // sound is for a shown five.
    EventModule::addEvent(E_GAME_SHOW_BLACK, this, [this](std::uint16_t, bool shown) {
        inOutCardOperate();
        if (shown)
            TableView::playEffect(TableView::Sound::BLACK_5);
    });
    EventModule::addEvent(E_GAME_UPDATE_BLACK, this,
                          [](std::uint16_t) { TableView::playEffect(TableView::Sound::BLACK_5); });
    EventModule::addEvent(E_GAME_OUT_CARD, this, [this](const Cards&, std::uint16_t, std::uint8_t, bool) {
        inOutCardOperate();
        TableView::playEffect(TableView::Sound::GAME_OUT_CARD);
    });
    EventModule::addEvent(E_GAME_PASS, this, &GameOperateLayer::inOutCardOperate);
    // Whether the selection may be played is held in the enabled flag, apart from visibility.
    // hideAll leaves the flag alone, so a value set while the button is hidden still holds when it
    // appears.
    EventModule::addEvent(E_OUTCARD_ENABLE, this, [this] { _btn_outcard->setEnabled(true); });
    EventModule::addEvent(E_OUTCARD_DISABLE, this, [this] { _btn_outcard->setEnabled(false); });
    for (const auto event : {E_GAME_END, E_GAME_RESET, E_GAME_CONTINUE})
        EventModule::addEvent(event, this, &GameOperateLayer::hideAll);
}

void GameOperateLayer::hideAll() {
    for (auto* button : {_btn_tip, _btn_pass, _btn_outcard, _btn_no_card, _btn_show_black, _btn_hide_black})
        button->setVisible(false);
}

void GameOperateLayer::onFrameInit() {
    hideAll();
    auto& client = _data->getClient();
    // Outside a resume everything stays hidden until a game event arrives; in a resume the scene
    // decides which set comes back.
    if (!client.isInFrameResume())
        return;
    if (client.frame().GetGameScene() == GameShare::GAME_SCENE_LIANG_5)
        inShowBlackOperate();
    else
        inOutCardOperate();
}

void GameOperateLayer::inShowBlackOperate() {
    hideAll();
    // A player who cannot show the five sees neither button, as hideAll has just run.
    const bool holder = _data->getClient().state().canShowBlack5();
    _btn_show_black->setVisible(holder);
    _btn_hide_black->setVisible(holder);
}

void GameOperateLayer::inOutCardOperate() {
    hideAll();
    auto& state = _data->getClient().state();
    if (state.currentChair() != _data->getMyChairId())
        return;
    _btn_pass->setVisible(true);
    _btn_tip->setVisible(true);
    _btn_outcard->setVisible(true);
    // Without a trick winner the local player leads: pass stays in view but disabled, and the
    // prompts are not consulted.
    if (state.trickWinner() == TableView::kNoChair) {
        _btn_pass->setEnabled(false);
        return;
    }
    _btn_pass->setEnabled(true);
    // Missing prompts keep the usual three buttons. Prompts that exist but hold no cards swap them
    // for the no-card button, which sends the same pass.
    if (const auto& prompts = state.prompts(); prompts && prompts->cards.empty()) {
        _btn_pass->setVisible(false);
        _btn_tip->setVisible(false);
        _btn_outcard->setVisible(false);
        _btn_no_card->setVisible(true);
    }
}

} // namespace veruvu::vaz
