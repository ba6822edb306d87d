#pragma once

#include "vaz/share/GameState.h"
#include "vaz/share/StateText.h"

#include <cstdio>
#include <cstdlib>

namespace veruvu::vaz::testing {

/// A client at chair 2 of a five-chair table, in the middle of a trick: the state that a message could
/// most easily half-change.
inline GameState midTrick() {
    GameState state;
    state.setLocalChair(2);
    GameSceneMessage scene{.playerCount = 5, .totals = {0, 0, 0, 0, 0}};
    scene.wins = scene.draws = scene.losses = {0, 0, 0, 0, 0};
    state.receiveScene(GameShare::GAME_SCENE_FREE, encodeScene(GameShare::GAME_SCENE_FREE, scene));
    state.receive(
        SUB_S_GAME_START,
        encode(ServerMessage{GameStartMessage{2, 0, {0x45, 0x33, 0x23, 0x14, 0x1A}, {11, 11, 10, 10, 10}}}));
    state.receive(SUB_S_SHOW_BLACK5, encode(ServerMessage{ShowBlack5Message{2, true}}));
    state.receive(SUB_S_OUT_CARD,
                  encode(ServerMessage{OutCardMessage{1, 0, 3, 7, {0x14, 0x16, 0x17}, false, 2}}));
    return state;
}

/// The messages that the client reads: the first byte of an input picks one, the rest is its body.
/// A message that is dropped must leave the state as it was; one that is read must read back the same.
inline void fuzzOneMessage(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return;
    static constexpr std::uint16_t scenePhases[] = {GameShare::GAME_SCENE_FREE, GameShare::GAME_SCENE_LIANG_5,
                                                    GameShare::GAME_SCENE_OUT_CARD};
    std::span<const std::uint8_t> body(data + 1, size - 1);
    GameState state = midTrick();
    std::string before = stateText(state);
    int pick = data[0] % 12;
    bool ok = true;
    if (pick < 9) {
        auto message = state.receive(static_cast<std::uint16_t>(SUB_S_GAME_START + pick), body);
        if (message) {
            // A Boolean reads any byte but writes 0 or 1, so the message is compared once written out.
            Bytes again = encode(*message);
            auto reread = decodeServerMessage(subOpcodeOf(*message), again, state.playerCount());
            ok = again.size() <= body.size() && reread && encode(*reread) == again;
        } else {
            ok = stateText(state) == before;
        }
    } else if (!state.receiveScene(scenePhases[pick - 9], body)) {
        ok = stateText(state) == before;
    }
    if (!ok) {
        std::fprintf(stderr, "message %d half-applied or misread\n", pick);
        std::abort();
    }
}

/// Sound messages of every kind, each behind the byte that picks it.
inline std::vector<Bytes> fuzzSeeds() {
    std::vector<ServerMessage> messages = {
        GameStartMessage{1, 3, {0x45, 0x14}, {11, 11, 10, 10, 10}},
        ShortMsgMessage{4, 2},
        TuoGuanMessage{1, true},
        ShowBlack5Message{65535, false},
        OutCardMessage{3, 1, 3, 8, {0x16, 0x17, 0x18}, false, 4},
        PassMessage{2, 1, 0},
        UpdateBlack5Message{4},
        UpdateRankMessage{1, 2},
        GameEndMessage{0,
                       1,
                       {2, -2, 0, 0, 0},
                       {2, -2, 0, 0, 0},
                       {{}, {0x45}, {}, {0x14}, {}},
                       {1, 5, 2, 3, 4},
                       1,
                       {1, 0, 0, 0, 0},
                       {0, 0, 1, 1, 1},
                       {0, 1, 0, 0, 0}},
    };
    std::vector<Bytes> inputs;
    for (const auto& message : messages) {
        Bytes input = encode(message);
        input.insert(input.begin(), static_cast<std::uint8_t>(subOpcodeOf(message) - SUB_S_GAME_START));
        inputs.push_back(input);
    }
    GameSceneMessage scene{.playerCount = 4, .totals = {5, -5, 0, 0}, .cards = {0x45, 0x33}, .banker = 1};
    scene.wins = scene.draws = scene.losses = {0, 1, 0, 0};
    scene.counts = {13, 2, 13, 13};
    scene.trustee = {false, true, false, false};
    scene.outCards = {{}, {0x33}, {}, {}};
    scene.ranks = scene.outStatus = {0, 2, 0, 0};
    for (std::uint8_t pick : {9, 10, 11}) {
        std::uint16_t phase = pick == 9 ? 0 : pick == 10 ? 100 : 101;
        Bytes input = encodeScene(phase, scene);
        input.insert(input.begin(), pick);
        inputs.push_back(input);
    }
    return inputs;
}

} // namespace veruvu::vaz::testing
