// Redrawing the table at the end of a won hand: every layer with the result panel and its
// floating button, then the 1400 x 950 canvas painted into an image.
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

// A controller on virtual time whose hand has just been won, the result panel waiting for the
// next bet, on a shown 1400 x 950 table canvas.
struct WonHand {
    WonHand(const std::string& card_theme, const std::string& table_theme) {
        Platform platform;
        platform.scheduler = std::make_unique<ManualScheduler>();
        platform.beeper = std::make_unique<RecordingBeeper>();
        platform.dialogs = std::make_unique<ScriptedDialogs>();
        platform.asset_dir = ORVIK_SOURCE_DIR;
        game = std::make_unique<BlackjackVelmoraMaster>(root, std::move(platform));
        game->settings.theme = card_theme;
        game->settings.table_theme = table_theme;
        game->in_menu = false;
        game->game_over = true;
        game->awaiting_new_bet = true;
        game->balance = 1100;
        game->dealer_hand = {card("K", "♠"), card("7", "♥")};
        game->player_hands = {{card("9", "♦"), card("5", "♣"), card("6", "♥")}};
        game->status_message = "TEBRİKLER!\n+$200\n+6 Puan\n+30 XP";
        table.resize(1400, 950);
        table.show();
        QApplication::processEvents();
        game->canvas = &table;
        redraw(); // fills the image factory's cache
    }

    // As the event loop does between redraws, the replaced button is deleted.
    void redraw() {
        game_screen_ui::render_scene(*game);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget root;
    Canvas table{nullptr, "#000000"};
    std::unique_ptr<BlackjackVelmoraMaster> game;
};

void paint_result_scene(benchmark::State& state, WonHand& hand) {
    for (auto _ : state) {
        hand.redraw();
        QImage image = hand.table.render_to_image();
        benchmark::DoNotOptimize(image);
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
