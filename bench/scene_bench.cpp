// Redrawing a full table: the scene composed from the controller's state, then painted; and the
// floor a redraw is measured against, one full frame copied.
#include <array>
#include <chrono>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "game/coach.h"
#include "game/odds.h"
#include "scene/card_context.h"
#include "scene/card_renderer.h"
#include "scene/card_spots.h"
#include "scene/game_screen_ui.h"

namespace {

using namespace orvik;

constexpr int FRAME_W = 1400;
constexpr int FRAME_H = 950;

// The cards the last card of the second hand becomes, one redraw after another.
const std::array<Card, 6>& deals() {
    static const std::array<Card, 6> cards{bench::card("6", "♥"), bench::card("K", "♠"),
                                           bench::card("3", "♦"), bench::card("9", "♣"),
                                           bench::card("A", "♥"), bench::card("Q", "♦")};
    return cards;
}

// A controller on virtual time holding a finished split hand against a five-card dealer hand,
// with the richest card theme on the fire table, and a shown 1400 x 950 table canvas.
struct FullTable : bench::BenchGame {
    FullTable() {
        bench::lay_full_table(*game, "LAS_VEGAS", false);
        show_table();
        game_screen_ui::render_scene(game->table, true); // fills the image factory's cache
    }

    // What changes between two redraws of a real hand: the last card of the second hand is
    // dealt anew and the dealer says something else.
    void next_hand_change() {
        static const std::array<const char*, 2> lines{"Kart geliyor, bakalım ne olacak.", "İyi oyun, devam!"};
        ++change;
        game->round.player_hands[1].back() = deals()[change % deals().size()];
        game->dealer.message = lines[change % lines.size()];
    }

    std::size_t change = 0;
};

// The same table with the second hand still waiting for the player and the coach on: each
// redraw finds the odds of its deal in, as it does once they have come from the worker.
struct CoachedTable : FullTable {
    CoachedTable() {
        game->round.game_over = false;
        game->profile.settings.hint_on = true;
        for (const Card& card : deals()) {
            game->round.player_hands[1].back() = card;
            const coach::Spot spot =
                coach::spot_of(game->round, static_cast<int>(game->profile.settings.deck_count));
            worked.push_back({spot, odds::hand_odds(spot.hand, spot.decks)});
        }
    }

    void next_coached_change() {
        next_hand_change();
        game->coach.worked = worked[change % worked.size()];
    }

    std::vector<CoachState::Worked> worked;
};

// One 1400 x 950 premultiplied image painted onto another: the least a full repaint costs.
void blit(const QImage& from, QImage& to) {
    QPainter painter(&to);
    painter.drawImage(0, 0, from);
}

QImage frame(QColor colour) {
    QImage image(FRAME_W, FRAME_H, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Seconds of one blit, timed here so that a redraw can be given as so many blits of this run.
double full_frame_blit_seconds() {
    const QImage from = frame(QColor(20, 90, 50, 255));
    QImage to = frame(Qt::black);
    constexpr int BLITS = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < BLITS; ++i)
        blit(from, to);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / BLITS;
}

void BM_FullFrameBlit(benchmark::State& state) {
    const QImage from = frame(QColor(20, 90, 50, 255));
    QImage to = frame(Qt::black);
    for (auto _ : state) {
        blit(from, to);
        benchmark::DoNotOptimize(to.constBits());
    }
}
BENCHMARK(BM_FullFrameBlit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RenderScene(benchmark::State& state) {
    FullTable full;
    for (auto _ : state) {
        full.next_hand_change();
        game_screen_ui::render_scene(full.game->table, true);
    }
    state.counters["items"] = static_cast<double>(full.table.items().size());
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A redraw after a change of the hand, the whole table painted; `blits` gives it as so many
// BM_FullFrameBlit.
void BM_RenderAndPaintScene(benchmark::State& state) {
    FullTable full;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        full.next_hand_change();
        game_screen_ui::render_scene(full.game->table, true);
        benchmark::DoNotOptimize(full.paint_table().constBits());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["blits"] = seconds / static_cast<double>(state.iterations()) / full_frame_blit_seconds();
}
BENCHMARK(BM_RenderAndPaintScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same redraw with the coach's panel beside the hand in play; `panel` counts its items (1,
// its picture).
void BM_RenderAndPaintSceneWithCoach(benchmark::State& state) {
    CoachedTable full;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        full.next_coached_change();
        game_screen_ui::render_scene(full.game->table);
        benchmark::DoNotOptimize(full.paint_table().constBits());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["blits"] = seconds / static_cast<double>(state.iterations()) / full_frame_blit_seconds();
    state.counters["panel"] = static_cast<double>(full.table.items(Target("coach_panel")).size());
}
BENCHMARK(BM_RenderAndPaintSceneWithCoach)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A classic table of six cards with the hand in play: the dealer's two, the player's four, the
// last of which is in flight to its place.
struct LandingTable : bench::BenchGame {
    LandingTable() {
        game->screen.in_menu = false;
        game->round.game_over = false;
        game->round.dealer_hand = {bench::card("K", "♠"), bench::card("7", "♥")};
        game->round.player_hands = {{bench::card("2", "♣"), bench::card("3", "♦"), bench::card("4", "♠")}};
        show_table();
        table.installEventFilter(&spy);
    }

    // The flight's last frame: the card over its place, on the table as it stood.
    void card_over_its_place() {
        game->round.player_hands[0].pop_back();
        game_screen_ui::render_scene(game->table);
        const QPointF spot = card_spots::player_card(table.width(), table.height(), false, 0, 3);
        draw_card_obj(card_context::for_table(game->table, table), spot.x(), spot.y(), landing, false, FLIGHT);
        show_frame();
    }

    // What a card's landing does: the flying card goes, the hand takes it, the table is laid anew.
    void land() {
        table.delete_items(FLIGHT);
        game->round.player_hands[0].push_back(landing);
        game_screen_ui::render_scene(game->table);
        show_frame();
    }

    // Paints what changed onto the window, as the event loop would.
    void show_frame() { QApplication::sendPostedEvents(); }

    // Collects what the table repaints.
    struct PaintSpy final : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } spy;

    static constexpr const char* FLIGHT = "card_anim_landing";
    const Card landing = bench::card("9", "♦");
};

// The frame after a card lands on a table of six cards: the table laid anew and what changed
// repainted. `blits` as BM_RenderAndPaintScene; `repainted` is the share of the table's pixels.
void BM_CardLanding(benchmark::State& state) {
    LandingTable scene;
    double seconds = 0;
    double repainted = 0;
    for (auto _ : state) {
        scene.card_over_its_place();
        scene.spy.painted = QRegion();
        const auto start = std::chrono::steady_clock::now();
        scene.land();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
        for (const QRect& rect : scene.spy.painted)
            repainted += static_cast<double>(rect.width()) * rect.height();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["blits"] = seconds / iterations / full_frame_blit_seconds();
    state.counters["repainted"] = repainted / iterations / (scene.table.width() * scene.table.height());
}
BENCHMARK(BM_CardLanding)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
