#pragma once

#include "host/Rooms.h"
#include "vaz/share/GameState.h"

namespace veruvu::vaz {

/// The card game's protocol client on the host's game frame: it hands each game message to the table
/// state, mirrors the phase to the frame, raises one game event per message, and sends the requests that
/// the rules allow. Handlers of its game events run guarded: an error is logged and the state stays.
class GameClient {
public:
    struct GameEvent {
        static constexpr Event<> GAME_EVENT_GAME_START{1};
        static constexpr Event<std::uint16_t /*chair*/, bool /*on*/> GAME_EVENT_TUO_GUAN{2};
        static constexpr Event<std::uint16_t /*chair*/, std::uint8_t /*phrase*/> GAME_EVENT_SHORT_MSG{3};
        static constexpr Event<std::uint16_t /*chair*/, bool /*shown*/> GAME_EVENT_SHOW_BLACK5{4};
        static constexpr Event<std::uint16_t /*chair*/> GAME_EVENT_UPDATE_BLACK5{5};
        static constexpr Event<std::uint16_t /*chair*/> GAME_EVENT_UPDATE_RANK{6};
        static constexpr Event<std::uint16_t /*next*/, std::uint16_t /*passer*/> GAME_EVENT_PASS{7};
        static constexpr Event<std::uint16_t /*chair*/, std::uint8_t /*type*/, Cards, bool /*flag*/>
            GAME_EVENT_OUT_CARD{8};
        static constexpr Event<std::uint8_t /*reason*/, std::uint16_t /*chair*/, std::vector<std::int32_t>>
            GAME_EVENT_GAME_END{9};
    };

    explicit GameClient(RoomSession& session);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    /// A later registration for the same event replaces the earlier one.
    template <class... Payload, class F>
    void registerGameEventHandler(Event<Payload...> event, F handler) {
        _gameEvents.RegisterScriptHandler(event, std::move(handler));
    }

    GameFrame& frame() { return _frame; }
    const RoomUser& GetMyself() const { return _frame.GetMyself(); }
    const GameTable* GetTable() const { return _frame.GetTable(); }
    GameState& state() { return _state; }
    const GameState& state() const { return _state; }

    // Requests; one that the rules forbid now sends nothing.
    void sendInit();
    void sendReady() { _frame.SendGetReady(); }
    /// One of the table's quick phrases, by its number.
    void SendShortMsg(std::uint8_t phrase) { sendIfAllowed(ShortMsgRequest{phrase}); }
    void SendTuoGuan(bool on) { sendIfAllowed(_state.tuoGuanRequest(on)); }
    void SendOutCard(const Play& play) { sendIfAllowed(_state.outCardRequest(play)); }
    void SendPass() { sendIfAllowed(_state.passRequest()); }
    void SendShowBlack5(bool show) { sendIfAllowed(_state.showBlack5Request(show)); }
    void SendUserChat(std::string_view text) { _frame.SendUserChat(text); }

    std::uint16_t GetGamePlayerCount() const { return _state.playerCount(); }
    std::uint16_t GetCurChairId() const { return _state.currentChair(); }
    std::uint16_t GetBankerChairId() const { return _state.bankerChair(); }
    std::uint16_t GetBlack5ChairId() const { return _state.black5Chair(); }
    bool GetShowBlack5() const { return _state.black5Shown(); }
    std::uint32_t GetGameTimes() const { return _state.times(); }
    bool isInFrameResume() const { return _frame.GetGameScene() != GameShare::GAME_SCENE_FREE; }
    void checkPropmts() { _state.checkPrompts(); }

private:
    void HandleGameOpcode(const GamePacket& packet);
    void HandleFrameGameSceneOpcode(const GamePacket& packet);
    void raiseGameEvent(const ServerMessage& message);
    void sendIfAllowed(const std::optional<ClientMessage>& request);
    void takeLocalChair();

    GameFrame& _frame;
    GameState _state;
    EventSource _gameEvents;
};

} // namespace veruvu::vaz
