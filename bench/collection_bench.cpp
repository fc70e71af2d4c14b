// One purchase through the controller, as the shop's button makes it: the checks, the points,
// the repair, the achievements and the save handed to the writer.
#include <benchmark/benchmark.h>

#include "app/collection_flow.h"
#include "app/progress_flow.h"
#include "bench_game.h"

namespace {

using namespace orvik;

// A top-level player with points to spare and a collection under way, whose achievements due so
// far are paid, so that the purchase itself unlocks nothing.
struct Shopper : bench::BenchGame {
    Shopper() {
        BlackjackVelmoraMaster& g = *game;
        g.progress.current_level = 6;
        g.progress.stats.prestige = 2;
        g.progress.stats.career_points = 100'000;
        g.progress.unlocked_themes = {"KLASİK", "PARA", "NEON_NOIR", "KIZIL KADIFE", "GECE MAVISI"};
        g.progress.unlocked_accessories = {"MARLBORO_GOLD", "NAZAR_BONCUGU"};
        progress_flow::update_achievements(g);
        game->save_writer.wait();
        progress = g.progress;
    }

    ProgressState progress;
};

void BM_BuyShopItem(benchmark::State& state) {
    Shopper shopper;
    for (auto _ : state) {
        state.PauseTiming();
        shopper.game->save_writer.wait();
        shopper.game->progress = shopper.progress;
        state.ResumeTiming();
        if (!collection_flow::buy_shop_item(*shopper.game, "ALTIN"))
            state.SkipWithError("the purchase was refused");
    }
}
BENCHMARK(BM_BuyShopItem)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
