// The table's moving dressing over a table with four accessories: one tick of the ŞEYTAN shine
// and of the LAS_VEGAS neon (the cards laid again), one tick of the ELMAS sparkles and one frame
// of the smoke (their own items), each with the repaint of what it touched, and the first load
// of every accessory picture.
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "data/accessory_boxes.h"
#include "data/game_data.h"
#include "scene/card_theme_effects.h"
#include "scene/game_screen_ui.h"
#include "scene/table_accessories.h"

namespace {

using namespace orvik;

// The hands of BM_RenderAndPaintScene's table, still in play, with four accessories beside
// them; drawn once, which starts the theme's effect.
struct DressedTable : bench::BenchGame {
    explicit DressedTable(std::string_view theme) {
        bench::lay_full_table(*game, theme, true);
        game->progress.accessory_slots = {"MARLBORO_GOLD", "ALTIN_ZIPPO", "IPHONE_17", "YUZ_DOLAR"};
        show_table();
        game_screen_ui::render_scene(game->table, true);
        QApplication::processEvents();
    }
};

// One tick as the player gets it: the tick's own work, then what it changed repainted.
void BM_ShineOrNeonTick(benchmark::State& state) {
    const bool neon = state.range(0) == 1;
    DressedTable table(neon ? "LAS_VEGAS" : "ŞEYTAN");
    const int tick = neon ? card_theme_effects::NEON_TICK_MS : card_theme_effects::SHINE_TICK_MS;
    for (auto _ : state) {
        table.scheduler->advance(tick);
        QApplication::processEvents();
    }
    state.SetLabel(neon ? "LAS_VEGAS" : "ŞEYTAN");
    state.counters["items"] = static_cast<double>(table.table.items().size());
}
BENCHMARK(BM_ShineOrNeonTick)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A sparkle tick redraws only the sparkles, and the window repaints only where they lie.
void BM_GlitterTick(benchmark::State& state) {
    DressedTable table("ELMAS");
    for (auto _ : state) {
        table.scheduler->advance(card_theme_effects::GLITTER_TICK_MS);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_GlitterTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the rising smoke, and the repaint of the strip it rises in; a finished puff is
// lit again outside the measurement.
void BM_PuffFrame(benchmark::State& state) {
    DressedTable table("KLASİK");
    for (auto _ : state) {
        if (!table.game->effects.cigarette_puff.frame ||
            *table.game->effects.cigarette_puff.frame == table_accessories::PUFF_LAST_FRAME) {
            state.PauseTiming();
            table_accessories::stop_cigarette_animation(table.game->table);
            table_accessories::animate_cigarette_puff(table.game->table, 0);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        table.scheduler->advance(table_accessories::PUFF_FRAME_MS);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PuffFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first time the table shows each accessory: the file decoded, trimmed and fitted into its
// table box. Goal: 150 ms for all 26, each made when first drawn, none at start-up.
void BM_FirstLoadOfEveryAccessoryPhoto(benchmark::State& state) {
    for (auto _ : state) {
        VisualManager vm(build_paths::source_dir(), 1.0);
        for (const game_data::Accessory& accessory : game_data::ACCESSORIES) {
            const auto box = accessory_boxes::photo_box(accessory.id, table_accessories::TABLE_SCALE);
            benchmark::DoNotOptimize(
                vm.create_accessory_asset_photo(accessory.id, QSize(box.width, box.height)));
        }
    }
}
BENCHMARK(BM_FirstLoadOfEveryAccessoryPhoto)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
