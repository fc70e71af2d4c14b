// One frame of a card flight over a full table: the flying card's items deleted, drawn again,
// scaled and raised, then the 1400 x 950 canvas painted into an image.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "scene/card_flight.h"
#include "scene/game_screen_ui.h"
#include "services/animation_service.h"

namespace {

using namespace orvik;
using bench::card;

// The first card theme is the plainest, the second the richest.
constexpr std::array<std::string_view, 2> THEMES{"KLASİK", "LAS_VEGAS"};

// A controller on virtual time at a split hand in play, with a shown 1400 x 950 table canvas.
struct TableInPlay : bench::BenchGame {
    explicit TableInPlay(std::string_view theme) {
        game->profile.settings.theme = std::string(theme);
        game->screen.in_menu = false;
        game->round.game_over = false;
        game->round.dealer_revealed = false;
        game->round.dealer_hand = {card("9", "♠"), card("7", "♥")};
        game->round.is_split = true;
        game->round.player_hands = {{card("8", "♠"), card("3", "♥")}, {card("8", "♥"), card("A", "♣")}};
        // The round holds the table while a card flies, so the neon's ticks leave it be.
        game->round.animating = true;
        show_table();
        game_screen_ui::render_scene(game->table);
    }

    // A flight from the shoe to the second hand; its first frame is drawn at once.
    void start_flight() {
        card_flight::animate_card(game->table, card("K", "♦"), 790, 710, false, [] {});
        token = game->effects.cards.token;
    }
    bool flying() const { return animation_service::animation_active(game->effects.cards, token); }

    std::int64_t token = 0;
};

std::string_view theme_of(const benchmark::State& state) {
    return THEMES[static_cast<std::size_t>(state.range(0))];
}

// Runs the next frame of the flight, and starts a new flight once one has landed.
void next_frame(TableInPlay& table, benchmark::State& state) {
    table.scheduler->advance(card_flight::FLIGHT_STEP_MS);
    if (table.flying() && !table.game->effects.cards.jobs.empty())
        return;
    state.PauseTiming();
    table.start_flight();
    state.ResumeTiming();
}

// The whole frame as the player sees it: the card moved, then the table painted.
void BM_CardFlightFrame(benchmark::State& state) {
    TableInPlay table(theme_of(state));
    table.start_flight();
    for (auto _ : state) {
        next_frame(table, state);
        benchmark::DoNotOptimize(table.paint_table().constBits());
    }
    state.SetLabel(std::string(theme_of(state)));
    state.counters["items"] = static_cast<double>(table.table.items().size());
}
BENCHMARK(BM_CardFlightFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The two halves of a frame: the card's own items, and painting a table that did not change.
void BM_CardFlightFrameItemsOnly(benchmark::State& state) {
    TableInPlay table(theme_of(state));
    table.start_flight();
    for (auto _ : state)
        next_frame(table, state);
    state.SetLabel(std::string(theme_of(state)));
}
BENCHMARK(BM_CardFlightFrameItemsOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TablePaintOnly(benchmark::State& state) {
    TableInPlay table(theme_of(state));
    table.start_flight();
    table.scheduler->advance(100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.paint_table().constBits());
    }
    state.SetLabel(std::string(theme_of(state)));
}
BENCHMARK(BM_TablePaintOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
