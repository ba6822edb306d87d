/*
 * Answers the host's requests for scenes and dialogs. The layers come from makers in
 * theScreenOpeners and go onto the running scene, mostly through addMade, so this code needs no
 * dialog class. Bank login and joining a table also publish an event once their own step is done.
 */
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/Rooms.h"

// The host events that switch scenes or put a system layer over whatever scene runs.

namespace veruvu {

namespace {

template <class... Args>
void addMade(const ScreenOpeners::Maker<Args...>& maker, std::string_view what, Args... args) {
    // The same warning covers a missing maker and a layer that could not be added. The maker is
    // tested first, so an empty one is not called.
    if (!maker || !addToRunningScene(maker(args...)))
        logWarning("no {} is registered", what);
}

} // namespace

void HallEventMgr::onSwitchToHallScene() {
    const auto last = theConfigMgr->user().lastHallScene;
    // Any stored value other than GAME_BOX_HALL_SCENE leads to the normal hall.
    switchToHallScene(last == GAME_BOX_HALL_SCENE ? GAME_BOX_HALL_SCENE : NORMAL_HALL_SCENE);
}

void HallEventMgr::onSwitchToLoginScene() {
    // Without a switch, the login dialog would land on the old scene.
    if (!switchToLoginScene(true))
        return;
    // The new scene is the running one from now on, before it enters.
    if (thePlazaController->getLoginType() == ServiceString::GlobalDef::LOGIN_T_USER_NAME)
        addMade(theScreenOpeners->loginLayer, "login dialog");
}

void HallEventMgr::onAddCloseLayer() {
    const auto& maker = theScreenOpeners->closeLayer;
    // Calls addToRunningScene itself, because addMade passes no z-order.
    if (!maker || !addToRunningScene(maker(), kCloseLayerZOrder))
        logWarning("no exit confirmation is registered");
}

void HallEventMgr::onAddRechargeLayer() {
    addMade(theScreenOpeners->rechargeLayer, "recharge dialog", RechargePage::Wealth);
}

void HallEventMgr::onAddQuickRechargeLayer(Amount roomMinimum) {
    addMade(theScreenOpeners->quickRechargeLayer, "quick recharge", roomMinimum);
}

void HallEventMgr::onShowTostLayer(const std::string& text, const std::optional<double>& seconds) {
    // Only a missing duration gets the default; a given 0 is passed on as 0.
    showToast(text, seconds.value_or(kToastSeconds));
}

void HallEventMgr::onAddRechargeMessageLayer() {
    theMessageBoxLayer->confirm(ClientString::STRING_GOTO_RECHARGE, [] {
        addMade(theScreenOpeners->rechargeLayer, "recharge dialog", RechargePage::Diamond);
    });
}

void HallEventMgr::onLoginBank(int result, Amount balance) {
    using namespace ServiceString::UserDefine;
    theWaitingLayer->show(false);
    // Stored for every result, so it is current before any dialog or handler reads it.
    theHallDataMgr->BankWealth = balance;
    if (result == LOGIN_BANK_ERR_SUCCESS) {
        addMade(theScreenOpeners->bankLayer, "bank", balance);
    } else if (result == LOGIN_BANK_ERR_PASSWORD_WRONG) {
        // Cleared before saving, so that the saved account no longer holds the rejected password.
        // The bank login is offered again from the message box's callback, whichever value that
        // receives.
        theMyself->SetBankPasswd("");
        thePlazaController->saveAccount();
        theMessageBoxLayer->show(ClientString::STRING_BANK_PWD_ERROR, HallConstants::MSGBOX_TYPE_OK,
                                 [](auto) { addMade(theScreenOpeners->bankLoginLayer, "bank login"); });
    }
    // Any other result: the bank-login dialog hears the event and closes.
    sendUiHandler(HallEventType::EVENT_LOGIN_BANK, result, balance);
}

void HallEventMgr::onUserJoinBox(const GameBoxInfo& box, int roomId, int gameId) {
    const auto* room = theObjectMgr->GetRoom(roomId);
    const auto* app = thePlazaController->getGameAppInfo(gameId);
    if (room && app) {
        // An unchecked game only starts its check, and the player is not taken into the room by
        // this call. A checked one either enters or shows the download.
        if (!app->IsAppUpdateChecked())
            thePlazaController->checkUpdateGame(gameId);
        else if (theVqClientLogic->checkUpdateGame(gameId))
            theRoomController->EnterRoom(*room);
        else
            addMade(theScreenOpeners->downloadProgressLayer, "download progress", gameId);
    }
    sendUiHandler(HallEventType::EVENT_USER_JOIN_BOX, box, roomId, gameId);
}

} // namespace veruvu
