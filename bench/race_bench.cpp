// The race and tutorial tables: a race mid-hand drawn and painted beside the classic full table,
// and one tick of the tutorial's glow.
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include "app/race_flow.h"
#include "app/tutorial_flow.h"
#include "bench_game.h"
#include "scene/game_screen_ui.h"

namespace {

using namespace orvik;

// The full table of the classic benchmark, in a race: the scoreboard, and both opponents
// holding five cards while the player still acts.
struct RaceTable : bench::BenchGame {
    RaceTable() {
        race_flow::setup_race_mode(*game);
        bench::lay_full_table(*game, "LAS_VEGAS", true);
        const Hand five{bench::card("2", "♠"), bench::card("3", "♥"), bench::card("2", "♦"),
                        bench::card("4", "♣"), bench::card("5", "♠")};
        for (RaceOpponent& ai : game->race.ai_players) {
            ai.hand = five;
            ai.bet = 500;
            ai.balance -= 500;
        }
        show_table();
        game_screen_ui::render_scene(game->table, true);
    }
};

void BM_RenderAndPaintRaceScene(benchmark::State& state) {
    RaceTable race;
    for (auto _ : state) {
        game_screen_ui::render_scene(race.game->table, true);
        benchmark::DoNotOptimize(race.paint_table().constBits());
    }
}
BENCHMARK(BM_RenderAndPaintRaceScene)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The game screen of the first lesson, its chips glowing for a bet.
struct TutorialScreen : bench::BenchGame {
    TutorialScreen() {
        tutorial_flow::setup_tutorial_mode(*game);
        game->screen.in_menu = false;
        game_screen_ui::setup_game_ui(game->table);
        root.resize(1400, 950);
        root.show();
        QApplication::processEvents();
        tutorial_flow::start_tutorial(*game);
    }
};

void BM_TutorialGlowTick(benchmark::State& state) {
    TutorialScreen tutorial;
    BlackjackVelmoraMaster& game = *tutorial.game;
    for (auto _ : state) {
        tutorial_flow::refresh_tutorial_button_glow(game);
        // The next tick is the benchmark's to run, not the timer's.
        game.scheduler.cancel(*game.tutorial.glow_job);
        game.tutorial.glow_job.reset();
    }
    state.counters["buttons"] = static_cast<double>(game.table_widgets.game_action_buttons.size() +
                                                    game.table_widgets.game_chip_buttons.size());
}
BENCHMARK(BM_TutorialGlowTick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
