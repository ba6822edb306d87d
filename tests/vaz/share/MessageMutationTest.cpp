#include "base/Random.h"
#include "vaz/share/MessageFuzz.h"

#include <gtest/gtest.h>

namespace veruvu::vaz::testing {
namespace {

/// Sound messages of every kind, each behind the byte that picks it.
std::vector<Bytes> seeds() {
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

TEST(GameMessages, MutatedAndTruncatedMessagesNeverHalfApply) {
    Random random(5);
    for (const Bytes& seed : seeds()) {
        for (std::size_t length = 1; length <= seed.size(); ++length)
            fuzzOneMessage(seed.data(), length);
        for (int round = 0; round < 300; ++round) {
            Bytes input = seed;
            for (int flips = random.between(1, 4); flips > 0; --flips) {
                auto& byte = input[random.between(1, static_cast<int>(input.size()) - 1)];
                byte = static_cast<std::uint8_t>(random.chance(0.5) ? random.between(0, 255) : byte ^ 0x80);
            }
            if (random.chance(0.3))
                input.resize(random.between(1, static_cast<int>(input.size())));
            fuzzOneMessage(input.data(), input.size());
        }
    }
}

} // namespace
} // namespace veruvu::vaz::testing
