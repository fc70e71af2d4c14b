// The catalogue screens as the player meets them: the shop opened with an empty and with a
// filled image cache, one wheel notch down the accessories (redraw and paint), the profile
// screen, the achievement list over it, and one sway step of the card preview.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_game.h"
#include "screens/card_preview_window.h"
#include "screens/profile_screen.h"
#include "screens/shop_screen.h"

namespace {

using namespace orvik;

// A player well into the game, on a shown 1400 x 950 window.
struct Catalogue : bench::BenchGame {
    Catalogue() {
        BlackjackVelmoraMaster& g = *game;
        g.progress.current_level = 4;
        g.progress.stats.career_points = 20'000;
        g.progress.stats.wins = 120;
        g.progress.stats.losses = 90;
        g.progress.unlocked_themes = {"KLASİK", "PARA", "NEON_NOIR", "KIZIL KADIFE"};
        g.progress.unlocked_accessories = {"MARLBORO_GOLD", "NAZAR_BONCUGU"};
        g.progress.accessory_slots[0] = "NAZAR_BONCUGU";
        root.show();
        settle();
    }

    void settle() const {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Canvas& menu() const { return *game->menu_widgets.menu_canvas; }
};

// A new factory each time: the fourteen card badges are drawn anew.
void BM_OpenShopCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto shop = std::make_unique<Catalogue>();
        state.ResumeTiming();
        shop_screen::open_shop(shop->game->menus, "CARD");
        QImage painted = shop->menu().render_to_image();
        benchmark::DoNotOptimize(painted);
        state.PauseTiming();
        shop.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShopCold)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_OpenShopWarm(benchmark::State& state) {
    Catalogue shop;
    shop_screen::open_shop(shop.game->menus, "CARD");
    for (auto _ : state) {
        shop_screen::open_shop(shop.game->menus, "CARD");
        QImage painted = shop.menu().render_to_image();
        benchmark::DoNotOptimize(painted);
        shop.settle();
    }
}
BENCHMARK(BM_OpenShopWarm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One notch down or up the 26 accessories: the whole screen drawn again, then painted.
void BM_ShopScrollStep(benchmark::State& state) {
    Catalogue shop;
    shop_screen::open_shop(shop.game->menus, "ACCESSORY");
    int delta = -120;
    for (auto _ : state) {
        const int before = shop.game->menu_widgets.catalogue.shop_scroll_y;
        shop.menu().dispatch(CanvasEventType::Wheel, 600, 500, delta);
        if (shop.game->menu_widgets.catalogue.shop_scroll_y == before) {
            delta = -delta;
            shop.menu().dispatch(CanvasEventType::Wheel, 600, 500, delta);
        }
        QImage painted = shop.menu().render_to_image();
        benchmark::DoNotOptimize(painted);
        shop.settle();
    }
}
BENCHMARK(BM_ShopScrollStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileScreen(benchmark::State& state) {
    Catalogue profile;
    for (auto _ : state) {
        profile_screen::show_stats_panel(profile.game->menus);
        QImage painted = profile.menu().render_to_image();
        benchmark::DoNotOptimize(painted);
        profile.settle();
    }
}
BENCHMARK(BM_ProfileScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The list of every achievement built, laid out and painted over the profile screen.
void BM_AchievementList(benchmark::State& state) {
    Catalogue profile;
    profile_screen::show_stats_panel(profile.game->menus);
    profile.settle();
    for (auto _ : state) {
        profile_screen::show_achievements_window(profile.game->menus);
        QWidget* list = profile.game->window.main_container->findChild<QWidget*>("profile_achievement_list");
        if (!list) {
            state.SkipWithError("no achievement list");
            break;
        }
        QPixmap painted = list->grab();
        benchmark::DoNotOptimize(painted);
        state.PauseTiming();
        profile_screen::close_achievements_window(profile.game->menus);
        profile.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AchievementList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One sway step of the devil card, whose shine is redrawn with it, and its paint.
void BM_CardPreviewTick(benchmark::State& state) {
    Catalogue preview;
    shop_screen::open_shop(preview.game->menus, "CARD");
    card_preview_window::open_card_preview_window(preview.game->menus, "ŞEYTAN");
    preview.settle();
    Canvas* card = card_preview_window::preview_canvas(preview.game->menus);
    if (!card) {
        state.SkipWithError("no card preview");
        return;
    }
    for (auto _ : state) {
        preview.scheduler->advance(card_preview_window::TICK_MS);
        QImage painted = card->render_to_image();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(BM_CardPreviewTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
