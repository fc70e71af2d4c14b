// The exact odds and the simulator that checks them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include "game/best_play.h"
#include "game/odds.h"
#include "game/simulator.h"

namespace {

using namespace orvik;

constexpr std::array<std::string_view, 10> PAIRS = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Every pair against an ace at 8 decks, split included, each from nothing worked out: what the
// coach asks at the table. The time per call is the slowest pair's (goal: 16 ms); the counters
// name it and give the mean over all ten.
void BM_OddsWorstSpot(benchmark::State& state) {
    std::array<double, PAIRS.size()> seconds{};
    std::int64_t rounds = 0;
    for (auto _ : state) {
        double slowest = 0;
        for (std::size_t pair = 0; pair < PAIRS.size(); ++pair) {
            const std::array<std::string_view, 2> player = {PAIRS[pair], PAIRS[pair]};
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(odds::hand_odds(8, player, "A"));
            const double took =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds[pair] += took;
            slowest = std::max(slowest, took);
        }
        state.SetIterationTime(slowest);
        ++rounds;
    }
    const auto worst = std::ranges::max_element(seconds) - seconds.begin();
    state.counters["worst_pair"] = static_cast<double>(worst == 9 ? 10 : worst + 1);
    double total = 0;
    for (double pair_seconds : seconds)
        total += pair_seconds;
    state.counters["mean_ms"] =
        1e3 * total / static_cast<double>(rounds * static_cast<std::int64_t>(seconds.size()));
}
BENCHMARK(BM_OddsWorstSpot)->UseManualTime()->Unit(benchmark::kMillisecond);

// The best play of a fresh 8-deck shoe: every first hand against every up-card (--house-edge;
// goal: 10 s).
void BM_HouseEdge8Decks(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(odds::BestPlay(8).expected_return());
}
BENCHMARK(BM_HouseEdge8Decks)->Unit(benchmark::kMillisecond)->Iterations(3);

// Hands played through the rules at 6 decks (goal: a million a second on one core).
void BM_Simulate(benchmark::State& state) {
    odds::BestPlay play(6);
    Random random(7);
    constexpr std::int64_t HANDS = 100'000;
    for (auto _ : state)
        benchmark::DoNotOptimize(simulator::simulate(play, HANDS, random));
    state.SetItemsProcessed(state.iterations() * HANDS);
}
BENCHMARK(BM_Simulate)->Unit(benchmark::kMillisecond);

} // namespace
