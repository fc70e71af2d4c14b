#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "images/visual_manager.h"

namespace orvik {
namespace {

// The chip ladder's values and colours.
const std::vector<std::pair<int, std::string>> CHIPS = {{10, "#c0392b"},  {50, "#2980b9"},   {100, "#2c3e50"},
                                                        {500, "gold"},    {1000, "#16a085"}, {2500, "#8e44ad"},
                                                        {5000, "#f39c12"}};

struct Plate {
    int w, h;
    std::string colour;
};

// The plates the classic game screen creates: seven action buttons, "MENÜ", the rail's "<" and
// ">" (one plate) and "SIFIRLA".
const std::vector<Plate> GAME_SCREEN_PLATES = {
    {124, 52, "#2ecc71"}, {124, 52, "gold"}, {124, 52, "#e74c3c"}, {124, 52, "orange"}, {124, 52, "#9b59b6"},
    {124, 52, "#2980b9"}, {124, 52, "#555"}, {85, 38, "#555"},     {46, 52, "#444"},    {112, 52, "#c0392b"}};

const ButtonScheme SCHEME = {{"dark", "#1a1a1a"}, {"light", "#ffffff"}, {"led", "#ffffff"}, {"glow", "#ffffff"}};

void make_chips(VisualManager& vm) {
    for (const auto& [value, colour] : CHIPS) {
        benchmark::DoNotOptimize(vm.create_chip_image(value, colour, 65));
        benchmark::DoNotOptimize(vm.create_chip_image(value, colour, 32));
    }
}

void make_plates(VisualManager& vm) {
    for (const Plate& p : GAME_SCREEN_PLATES) {
        benchmark::DoNotOptimize(vm.create_casino_button_image(p.w, p.h, p.colour, SCHEME));
    }
}

// Each iteration starts with an empty cache, as the program does.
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

void BM_CachedPlateLookup(benchmark::State& state) {
    VisualManager vm(".", 1.0);
    make_plates(vm);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vm.create_casino_button_image(124, 52, "gold", SCHEME, "normal"));
    }
}
BENCHMARK(BM_CachedPlateLookup);

} // namespace
} // namespace orvik
