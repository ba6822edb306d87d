// How long the card rules take: recognising a play and building the hint list for a full hand.
#include "base/Random.h"
#include "vaz/share/GameLogic.h"

#include <benchmark/benchmark.h>

namespace veruvu::vaz {
namespace {

using namespace GameShare;

/// Deals thirteen-card hands and plays of every kind from them, the same ones on every run.
struct Samples {
    Samples() {
        Random random(17);
        GameLogic logic;
        for (int i = 0; i < 64; ++i) {
            Cards deck = Card::deck();
            random.shuffle(deck);
            hands.emplace_back(deck.begin(), deck.begin() + 13);
            auto plays = logic.possiblePlays(Cards(deck.begin() + 13, deck.begin() + 26));
            const Play& play = random.pick(plays);
            tricks.push_back({play.type, play.key, play.cards});
            for (const Play& some : plays)
                if (cards.size() < 256)
                    cards.push_back(some.cards);
        }
    }
    std::vector<Cards> hands, cards;
    std::vector<Trick> tricks;
};

const Samples& samples() {
    static const Samples built;
    return built;
}

void recognition(benchmark::State& state) {
    GameLogic logic;
    std::size_t i = 0;
    for (auto _ : state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        benchmark::DoNotOptimize(logic.getCardType(samples().cards[i++ % samples().cards.size()]));
}
BENCHMARK(recognition);

void hintList(benchmark::State& state) {
    GameLogic logic;
    std::size_t i = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        std::size_t at = i++ % samples().hands.size();
        benchmark::DoNotOptimize(logic.promptOutCard(samples().hands[at], samples().tricks[at]));
    }
}
BENCHMARK(hintList);

} // namespace
} // namespace veruvu::vaz
