#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/constants.h"
#include "data/game_config.h"
#include "images/visual_manager.h"

namespace orvik {
namespace {

struct Plate {
    int w, h;
    std::string colour;
};

// The plates the classic game screen creates: its seven action buttons, "MENÜ", the chip rail's
// "<" and ">" (one plate) and "SIFIRLA".
const std::vector<Plate> GAME_SCREEN_PLATES = {
    {124, 52, "#2ecc71"}, {124, 52, "gold"}, {124, 52, "#e74c3c"}, {124, 52, "orange"}, {124, 52, "#9b59b6"},
    {124, 52, "#2980b9"}, {124, 52, "#555"}, {85, 38, "#555"},     {46, 52, "#444"},    {112, 52, "#c0392b"}};

void make_plates(VisualManager& vm) {
    for (const Plate& p : GAME_SCREEN_PLATES) {
        benchmark::DoNotOptimize(
            vm.create_casino_button_image(p.w, p.h, p.colour, constants::button_colors(p.colour)));
    }
}

// The rail's and the flying bets' chips, at both sizes.
void make_chips(VisualManager& vm) {
    for (const game_config::Chip& chip : game_config::LEVEL_CHIPS) {
        benchmark::DoNotOptimize(vm.chip_image(chip.value, constants::CHIP_SIZE));
        benchmark::DoNotOptimize(vm.chip_image(chip.value, constants::MINI_CHIP_SIZE));
    }
}

// Every iteration starts with an empty cache, as the program does.
void BM_StartupChips(benchmark::State& state) {
    for (auto _ : state) {
        VisualManager vm(".", 1.0);
        make_chips(vm);
    }
}
BENCHMARK(BM_StartupChips)->Unit(benchmark::kMillisecond);

void BM_GameScreenPlates(benchmark::State& state) {
    for (auto _ : state) {
        VisualManager vm(".", 1.0);
        make_plates(vm);
    }
}
BENCHMARK(BM_GameScreenPlates)->Unit(benchmark::kMillisecond);

// Goal: 150 ms for the fourteen chips and the game screen's plates together.
void BM_StartupImagesTotal(benchmark::State& state) {
    for (auto _ : state) {
        VisualManager vm(".", 1.0);
        make_chips(vm);
        make_plates(vm);
    }
}
BENCHMARK(BM_StartupImagesTotal)->Unit(benchmark::kMillisecond);

// Hovering a button redraws it: with the cache that is one lookup.
void BM_CachedPlateLookup(benchmark::State& state) {
    VisualManager vm(".", 1.0);
    make_plates(vm);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            vm.create_casino_button_image(124, 52, "gold", constants::button_colors("gold")));
    }
}
BENCHMARK(BM_CachedPlateLookup);

} // namespace
} // namespace orvik
