/*
 * Feeds fuzzOneMessage every prefix of each seed message and then 300 randomly damaged copies of
 * it; a broken rule aborts the whole test program there, so this test has no expectations of its
 * own.
 */
#include "base/Random.h"
#include "vaz/share/MessageFuzz.h"

#include <gtest/gtest.h>

namespace veruvu::vaz::testing {
namespace {

TEST(GameMessages, MutatedAndTruncatedMessagesNeverHalfApply) {
    Random random(5);
    for (const Bytes& seed : fuzzSeeds()) {
        for (std::size_t length = 1; length <= seed.size(); ++length)
            fuzzOneMessage(seed.data(), length);
        for (int round = 0; round < 300; ++round) {
            Bytes input = seed;
            for (int flips = random.between(1, 4); flips > 0; --flips) {
                // Index 0 is left alone, because that byte picks the kind of message and the
                // damage is meant for its body.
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
