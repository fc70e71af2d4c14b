// Redrawing the table at the end of a won hand: every layer with the result panel and its
// floating button, then the 1400 x 950 canvas painted into an image.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "scene/game_screen_ui.h"

namespace {

using namespace orvik;
using bench::card;

// A controller on virtual time whose hand has just been won, the result panel waiting for the
// next bet, on a shown 1400 x 950 table canvas.
struct WonHand : bench::BenchGame {
    WonHand(const std::string& card_theme, const std::string& table_theme) {
        game->profile.settings.theme = card_theme;
        game->profile.settings.table_theme = table_theme;
        game->screen.in_menu = false;
        game->round.game_over = true;
        game->round.awaiting_new_bet = true;
        game->round.balance = 1100;
        game->round.dealer_hand = {card("K", "♠"), card("7", "♥")};
        game->round.player_hands = {{card("9", "♦"), card("5", "♣"), card("6", "♥")}};
        game->round.status_message = "TEBRİKLER!\n+$200\n+6 Puan\n+30 XP";
        show_table();
        redraw(); // fills the image factory's cache
    }

    // As the event loop does between redraws, the replaced button is deleted.
    void redraw() {
        game_screen_ui::render_scene(game->table);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void paint_result_scene(benchmark::State& state, WonHand& hand) {
    for (auto _ : state) {
        hand.redraw();
        benchmark::DoNotOptimize(hand.paint_table().constBits());
    }
    state.counters["items"] = static_cast<double>(hand.table.items().size());
}

void BM_ResultPanelScene(benchmark::State& state) {
    WonHand hand("KLASİK", "STANDART");
    paint_result_scene(state, hand);
}
BENCHMARK(BM_ResultPanelScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The richest dressing: the devil card's rings and horns on the fire table's flames.
void BM_ResultPanelSceneDressed(benchmark::State& state) {
    WonHand hand("ŞEYTAN", "CEHENNEM MASASI");
    paint_result_scene(state, hand);
}
BENCHMARK(BM_ResultPanelSceneDressed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
