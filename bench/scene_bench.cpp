// Redrawing a full table: the scene composed from the controller's state, then painted.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "scene/game_screen_ui.h"

namespace {

using namespace orvik;

// A controller on virtual time holding a finished split hand against a five-card dealer hand,
// with the richest card theme on the fire table, and a shown 1400 x 950 table canvas.
struct FullTable : bench::BenchGame {
    FullTable() {
        bench::lay_full_table(*game, "LAS_VEGAS", false);
        show_table();
        game_screen_ui::render_scene(game->table, true); // fills the image factory's cache
    }
};

void BM_RenderScene(benchmark::State& state) {
    FullTable full;
    for (auto _ : state)
        game_screen_ui::render_scene(full.game->table, true);
    state.counters["items"] = static_cast<double>(full.table.items().size());
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RenderAndPaintScene(benchmark::State& state) {
    FullTable full;
    for (auto _ : state) {
        game_screen_ui::render_scene(full.game->table, true);
        QImage image = full.table.render_to_image();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_RenderAndPaintScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
