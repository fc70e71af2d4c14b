// Redrawing a full table: the scene composed from the controller's state, then painted.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "app/blackjack_velmora_master.h"
#include "scene/game_screen_ui.h"

namespace {

using namespace orvik;

Card card(std::string rank, std::string suit) {
    const bool red = suit == "♥" || suit == "♦";
    return {std::move(rank), std::move(suit), red ? "#e74c3c" : "#111"};
}

// A controller on virtual time holding a finished split hand against a five-card dealer hand,
// with the richest card theme on the fire table, and a shown 1400 x 950 table canvas.
struct FullTable {
    FullTable() {
        Platform platform;
        platform.scheduler = std::make_unique<ManualScheduler>();
        platform.beeper = std::make_unique<RecordingBeeper>();
        platform.dialogs = std::make_unique<ScriptedDialogs>();
        platform.asset_dir = ORVIK_SOURCE_DIR;
        game = std::make_unique<BlackjackVelmoraMaster>(root, std::move(platform));
        game->settings.theme = "LAS_VEGAS";
        game->settings.table_theme = "CEHENNEM MASASI";
        game->in_menu = false;
        game->game_over = true;
        game->dealer_hand = {card("2", "♠"), card("3", "♥"), card("4", "♣"), card("2", "♦"), card("5", "♠")};
        game->is_split = true;
        game->active_hand_index = 1;
        game->player_hands = {{card("8", "♠"), card("2", "♥"), card("3", "♣"), card("5", "♦")},
                              {card("8", "♥"), card("A", "♣"), card("2", "♠"), card("6", "♥")}};
        table.resize(1400, 950);
        table.show();
        QApplication::processEvents();
        game->canvas = &table;
        game_screen_ui::render_scene(*game, true); // fills the image factory's cache
    }

    QWidget root;
    Canvas table{nullptr, "#000000"};
    std::unique_ptr<BlackjackVelmoraMaster> game;
};

void BM_RenderScene(benchmark::State& state) {
    FullTable full;
    for (auto _ : state)
        game_screen_ui::render_scene(*full.game, true);
    state.counters["items"] = static_cast<double>(full.table.items().size());
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RenderAndPaintScene(benchmark::State& state) {
    FullTable full;
    for (auto _ : state) {
        game_screen_ui::render_scene(*full.game, true);
        QImage image = full.table.render_to_image();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_RenderAndPaintScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
