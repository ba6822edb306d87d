#pragma once

#include "vaz/share/ByteArchive.h"
#include "vaz/share/Card.h"
#include "vaz/share/GameOpcode.h"
#include "vaz/share/GameShare.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace veruvu::vaz {

// Client to server.
struct ShortMsgRequest {
    std::uint8_t phrase = 0;
};
struct TuoGuanRequest {
    bool on = false;
};
/// Positions are 0-based places in the player's hand list as the server sent it, less the cards played.
struct OutCardRequest {
    std::uint8_t type = 0;
    std::uint8_t key = 0;
    std::vector<std::uint8_t> positions;
};
struct PassRequest {};
struct ShowBlack5Request {
    bool show = false;
};
struct FrameInitRequest {
    std::uint8_t version = GameShare::MOBILE_PROTO_GAME_VER_0;
};

using ClientMessage = std::variant<ShortMsgRequest, TuoGuanRequest, OutCardRequest, PassRequest,
                                   ShowBlack5Request, FrameInitRequest>;

// Server to client. Lists marked per chair hold one entry for each chair of the table.
struct GameStartMessage {
    std::uint32_t baseScore = 1;
    std::uint16_t banker = GameShare::INVALID_CHAIR_ID;
    Cards cards;                       ///< the receiver's own hand
    std::vector<std::uint16_t> counts; ///< per chair
};
struct ShortMsgMessage {
    std::uint16_t chair = 0;
    std::uint8_t phrase = 0;
};
struct TuoGuanMessage {
    std::uint16_t chair = 0;
    bool on = false;
};
struct ShowBlack5Message {
    std::uint16_t chair = GameShare::INVALID_CHAIR_ID;
    bool shown = false;
};
struct OutCardMessage {
    std::uint16_t next = 0;
    std::uint16_t chair = 0;
    std::uint8_t type = 0;
    std::uint8_t key = 0;
    Cards cards;
    bool finished = false; ///< the play was the player's last cards
    std::uint32_t times = 1;
};
struct PassMessage {
    std::uint16_t next = 0;
    std::uint16_t chair = 0;
    std::uint16_t winner = GameShare::INVALID_CHAIR_ID; ///< none: the trick is over and `next` leads
};
struct UpdateBlack5Message {
    std::uint16_t chair = GameShare::INVALID_CHAIR_ID;
};
struct UpdateRankMessage {
    std::uint16_t chair = 0;
    std::uint8_t rank = 0;
};
struct GameEndMessage {
    std::uint8_t reason = GameShare::GER_NORMAL;
    std::uint16_t chair = GameShare::INVALID_CHAIR_ID; ///< the first finisher
    std::vector<std::int32_t> scores, totals;          ///< per chair
    std::vector<Cards> cardsLeft;                      ///< per chair
    std::vector<std::uint8_t> ranks;                   ///< per chair
    std::uint16_t black5 = GameShare::INVALID_CHAIR_ID;
    std::vector<std::int8_t> wins, draws, losses; ///< per chair
};

using ServerMessage =
    std::variant<GameStartMessage, ShortMsgMessage, TuoGuanMessage, ShowBlack5Message, OutCardMessage,
                 PassMessage, UpdateBlack5Message, UpdateRankMessage, GameEndMessage>;

/// The whole table after a frame initialisation. The phase travels beside it, in the frame.
struct GameSceneMessage {
    std::uint32_t baseScore = 1;
    std::uint32_t tax = 0;
    std::uint16_t readyTime = GameShare::TIME_WAIT_START;
    std::uint16_t showBlack5Time = GameShare::TIME_WAIT_LIANG_5;
    std::uint16_t outCardTime = GameShare::TIME_WAIT_OUT_CARD;
    std::uint16_t playerCount = GameShare::GAME_PLAYER;
    bool boxMode = false;
    std::uint32_t emptyBoxLifeTime = 10;
    std::uint32_t payRule = 0;
    bool a23Link = false;
    bool bombDouble = false;
    std::vector<std::int32_t> totals; ///< per chair, from here on
    std::vector<std::int8_t> wins, draws, losses;

    // Phases 100 and 101.
    Cards cards;
    std::uint16_t banker = GameShare::INVALID_CHAIR_ID;
    std::vector<std::uint16_t> counts;
    std::vector<bool> trustee;
    std::uint16_t leftTime = 0;

    // Phase 101 only.
    std::uint16_t black5 = GameShare::INVALID_CHAIR_ID;
    std::uint16_t current = GameShare::INVALID_CHAIR_ID;
    bool black5Shown = false;
    std::uint8_t trickType = GameShare::CARD_TYPE_NULL;
    std::uint16_t trickWinner = GameShare::INVALID_CHAIR_ID;
    std::uint8_t trickKey = 0;
    std::vector<Cards> outCards;
    std::vector<std::uint8_t> ranks;
    std::vector<std::uint8_t> outStatus;
    std::uint32_t times = 1;
};

std::uint16_t subOpcodeOf(const ClientMessage& message);
std::uint16_t subOpcodeOf(const ServerMessage& message);

Bytes encode(const ClientMessage& message);
Bytes encode(const ServerMessage& message);
Bytes encodeScene(std::uint16_t phase, const GameSceneMessage& scene);

/// Each decoder reads the whole body and checks it before it answers; a short body, a chair outside
/// the table, an unknown value or a count of more than six chairs gives nothing and is logged.
std::optional<ClientMessage> decodeClientMessage(std::uint16_t subOpcode, std::span<const std::uint8_t> body);
std::optional<ServerMessage> decodeServerMessage(std::uint16_t subOpcode, std::span<const std::uint8_t> body,
                                                 std::uint16_t playerCount);
std::optional<GameSceneMessage> decodeScene(std::uint16_t phase, std::span<const std::uint8_t> body);

} // namespace veruvu::vaz
