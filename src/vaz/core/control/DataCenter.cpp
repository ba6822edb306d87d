/*
 * Binds to the running room session once, at construction, and serves table state and requests
 * from it. Queries about the table go through getTable() and fall back to a neutral value when
 * there is no table. The flags kept here are written mainly by the event centre and steer later
 * requests.
 */
#include "vaz/core/control/DataCenter.h"

#include "base/Log.h"
#include "host/Plaza.h"
#include "host/ServiceString.h"
#include "vaz/GameApp.h"
#include "vaz/core/control/CommonDefine.h"

#include <stdexcept>

namespace veruvu::vaz {

namespace {

RoomSession& runningSession() {
    auto* session = theGameAppRuntime ? theGameAppRuntime->GetRoomSession() : nullptr;
    if (!session)
        throw std::runtime_error("the card game has no room session");
    return *session;
}

} // namespace

// The session is looked up first, so without one the constructor throws before a client is made.
// The box flag is read once here and is false without a room.
DataCenter::DataCenter()
    : _roomSession(runningSession()), _client(std::make_unique<GameClient>(_roomSession)) {
    const auto* room = _roomSession.GetGameRoom();
    _isInBox = room && room->HasRoomOption(CommonDefine::ROOM_OPT_GAMEBOX_TABLE);
    updateMyChairId();
}

DataCenter* DataCenter::getInstance() {
    return theVq && theVq->gameInstance ? theVq->gameInstance->getDataInstance() : nullptr;
}

const RoomUser* DataCenter::getChair(int chair) const {
    const auto* table = getTable();
    return table ? table->GetChair(chair) : nullptr;
}

int DataCenter::getOwnerChairId() const {
    const auto* table = getTable();
    return table ? table->GetOwnerChairId() : GameTable::INVALID_CHAIR_ID;
}

int DataCenter::getMinRound() const {
    const auto* table = getTable();
    return table ? table->GetMinRound() : 0;
}

// With two screens open, a call without a count leaves 1 and isInResultLayer() stays true; a count
// of 0 closes them all.
void DataCenter::exitResultLayer(std::optional<int> count) {
    _resultLayerCount = count ? *count : _resultLayerCount - 1;
}

void DataCenter::sendSitDown() {
    _roomSession.SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID, "");
}

void DataCenter::sendChangeTable() {
    // Set before the request, so that losing the old chair is not taken for leaving the game. The
    // event centre clears it when the new frame is initialised.
    setIsInChangeTable(true);
    sendSitDown();
}

void DataCenter::sendGender(Gender gender) {
    if (!thePlazaSession)
        return;
    PropertyData change;
    change.SetPropertyUint32(ServiceString::UserAttr::USER_ATTR_GENDER, static_cast<std::uint32_t>(gender));
    thePlazaSession->SendModifyProfile(change);
}

void DataCenter::onAppWillEnterForeground() {
    if (!isInResultLayer() && !isGameDismissed())
        sendInitGame();
}

// Called by the event centre after the chair is updated and before E_FRAME_INIT is posted, so an
// override can prepare state for the listeners.
void DataCenter::onFrameInited() {
    cclog("the table's frame is initialised");
}

} // namespace veruvu::vaz
