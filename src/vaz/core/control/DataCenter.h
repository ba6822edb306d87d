#pragma once

#include "vaz/game/control/GameClient.h"

#include <memory>
#include <optional>

namespace veruvu::vaz {

/// The one way to the state of the table for the views and the event centre: the room session, the
/// protocol client built on it, the table's flags, the local chair and the count of open result screens.
/// It sends the game's table requests. One per start of the game.
class DataCenter {
public:
    /// On the running game's room session; throws when no game runs.
    DataCenter();
    virtual ~DataCenter() = default;
    DataCenter(const DataCenter&) = delete;
    DataCenter& operator=(const DataCenter&) = delete;

    /// The data centre of the running game instance; null when none holds one.
    static DataCenter* getInstance();

    GameClient& getClient() { return *_client; }
    const GameClient& getClient() const { return *_client; }
    RoomSession& getRoomSession() { return _roomSession; }
    const RoomUser& getMyself() const { return _client->GetMyself(); }
    const GameTable* getTable() const { return _client->GetTable(); }
    const RoomUser* getChair(int chair) const;
    int getOwnerChairId() const;
    int getMinRound() const;
    int getMyChairId() const { return _myChairId; }
    void updateMyChairId() { _myChairId = getMyself().GetChairId(); }

    void setDataValid(bool valid) { _isDataValid = valid; }
    bool isDataInvalidate() const { return !_isDataValid || !getTable(); }
    bool isInBoxRoom() const { return _isInBox; }
    void setIsInChangeTable(bool on) { _isInChangeTable = on; }
    bool isInChangeTable() const { return _isInChangeTable; }
    void setGameDismissed(bool on) { _isGameDismissed = on; }
    bool isGameDismissed() const { return _isGameDismissed; }

    void enterResultLayer() { ++_resultLayerCount; }
    /// To the count given, or one less without one.
    void exitResultLayer(std::optional<int> count = {});
    bool isInResultLayer() const { return _resultLayerCount > 0; }
    int getWorkingResultLayerCount() const { return _resultLayerCount; }

    void sendSitDown();
    void sendChangeTable();
    void sendDismissBox() { _roomSession.SendDismissBox(); }
    void sendStandUpReq(std::string_view text) { _client->frame().SendStandUpReq(text); }
    void sendStandUp() { _client->frame().SendSafeStandUp(); }
    void SendStandUpAns(int chair, bool agree) { _client->frame().SendStandUpAns(chair, agree); }
    void sendInitGame() { _client->sendInit(); }
    void sendChat(std::string_view text) { _client->SendUserChat(text); }
    /// A profile change for the plaza server; the room then reports the new gender to everyone.
    void sendGender(Gender gender);

    /// A full resynchronisation, unless a result screen is open or the game was dismissed.
    void onAppWillEnterForeground();
    virtual void onFrameInited();
    void destoryInstance() {}

private:
    RoomSession& _roomSession;
    std::unique_ptr<GameClient> _client;
    bool _isGameDismissed = false;
    bool _isDataValid = true;
    bool _isInBox = false;
    bool _isInChangeTable = false;
    int _resultLayerCount = 0;
    int _myChairId = 0;
};

} // namespace veruvu::vaz
