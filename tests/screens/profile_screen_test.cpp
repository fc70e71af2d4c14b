#include "screens/profile_screen.h"

#include <cmath>

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "data/achievements.h"
#include "menu_fixture.h"

namespace orvik {
namespace {

using namespace profile_screen;

class ProfileScreen : public testing::MenuScreens {
protected:
    void open() {
        show();
        show_stats_panel(game.menus);
        settle();
    }
    bool button_shown(const std::string& words) {
        for (const CanvasItem* item : menu().items(Target("canvas_button")))
            if (item->type == ItemType::Text && item->options.text == words)
                return true;
        return false;
    }
};

TEST(ProfileRates, WinAndRunRatesWithOneDecimal) {
    StatsRecord stats;
    EXPECT_EQ(hand_win_rate(stats), "%0.0");
    EXPECT_EQ(run_rate(stats), "%0.0");
    stats.wins = 3;
    stats.losses = 1;
    stats.total_runs = 3;
    stats.successful_runs = 1;
    EXPECT_EQ(hand_win_rate(stats), "%75.0");
    EXPECT_EQ(run_rate(stats), "%33.3");
}

TEST(ProfileRates, StrategyFitIsADashBeforeTheFirstDecision) {
    StatsRecord stats;
    EXPECT_EQ(strategy_rate(stats), "-");
    stats.decisions = 3;
    EXPECT_EQ(strategy_rate(stats), "%0.0");
    stats.best_decisions = 2;
    EXPECT_EQ(strategy_rate(stats), "%66.7");
}

TEST_F(ProfileScreen, StatisticsShowcaseAndNoPrestigeBelowTheTopLevel) {
    game.progress.stats.wins = 3;
    game.progress.stats.losses = 1;
    open();
    EXPECT_NE(text("%75.0"), nullptr);
    EXPECT_NE(text("STRATEJİ UYUMU"), nullptr);
    EXPECT_NE(text("MAĞLUBIYET"), nullptr); // general upper-casing: a plain capital I
    EXPECT_NE(text("BOŞ"), nullptr);        // empty accessory slots
    EXPECT_TRUE(button_shown("BAŞARIMLAR"));
    EXPECT_FALSE(button_shown("PRESTİJ 1"));
}

// A prestige is asked for first: "PRESTİJ" opens the question, whose "VAZGEÇ" and Escape change
// nothing, and only "PRESTİJ YAP" resets, saves and redraws, with the rewards shown over the
// screen that once.
TEST_F(ProfileScreen, PrestigeIsAskedFirstThenResetsSavesAndShowsItsRewardsOnce) {
    game.progress.current_level = 6;
    game.progress.stats.current_level = 6;
    game.progress.stats.xp = 1730;
    open();
    ASSERT_TRUE(button_shown("PRESTİJ 1"));
    const auto escape = [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&menu(), &key);
        settle();
    };
    for (const std::string way : {"VAZGEÇ", "Escape"}) {
        SCOPED_TRACE(way);
        press("profile_prestige_btn");
        ASSERT_TRUE(has("prestige_panel"));
        EXPECT_NE(text("Seviye 6 → 1"), nullptr);
        EXPECT_NE(text("Tecrübe 1730 → 0 XP"), nullptr);
        EXPECT_NE(text("Kariyer puanı bonusun: %25 → %3"), nullptr);
        EXPECT_TRUE(button_shown("PRESTİJ YAP"));
        press("profile_back_btn"); // beneath the panel: nothing happens
        EXPECT_TRUE(has("prestige_panel"));
        way == "Escape" ? escape() : press("prestige_confirm_no");
        EXPECT_FALSE(has("prestige_panel"));
        EXPECT_EQ(game.progress.current_level, 6);
        EXPECT_EQ(game.progress.stats.prestige, 0);
    }

    press("profile_prestige_btn");
    press("prestige_confirm_yes");
    EXPECT_EQ(game.progress.current_level, 1);
    EXPECT_EQ(game.progress.stats.prestige, 1);
    EXPECT_FALSE(button_shown("PRESTİJ 2"));
    EXPECT_EQ(saved()["profiles"]["1"]["stats"]["prestige"], 1);
    ASSERT_TRUE(has("prestige_panel"));
    EXPECT_NE(text("PRESTİJ ÖDÜLÜ"), nullptr);
    EXPECT_FALSE(game.round.level_reward_message) << "the table would show it again";
    escape();
    EXPECT_FALSE(has("prestige_panel"));
    show_stats_panel(game.menus);
    EXPECT_FALSE(has("prestige_panel"));
}

TEST_F(ProfileScreen, AchievementListOpensOverTheScreenAndCloses) {
    open();
    press("profile_achievements_btn");
    ASSERT_TRUE(has("profile_modal"));
    EXPECT_NE(text("BASARIMLAR"), nullptr);
    press("profile_modal_close");
    EXPECT_FALSE(has("profile_modal"));
    EXPECT_TRUE(has("profile"));
}

// A finished achievement's bar is full to the end, a half-way one half full, whatever width the
// list gives the bars.
TEST_F(ProfileScreen, AchievementBarsFillAsFarAsTheirCount) {
    const game_data::Achievement& first = game_data::ACHIEVEMENTS[0];
    game.progress.achievements[std::string(first.key)] = true;
    if (std::int64_t* stat = game.progress.stats.counter(first.stat))
        *stat = first.goal;
    open();
    press("profile_achievements_btn");
    settle();
    const auto bars = game.window.main_container->findChildren<Canvas*>();
    std::size_t full = 0;
    for (const Canvas* bar : bars) {
        if (bar->height() != 9)
            continue;
        const auto items = bar->items();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->coords[2], bar->width());
        full += items[1]->fill() == "#2ecc71" && items[1]->coords[2] == bar->width() ? 1 : 0;
    }
    EXPECT_EQ(full, 1u);
}

// The level bar fills as far as its label reads: the experience of the next level's.
TEST_F(ProfileScreen, LevelBarShowsTheShareItsLabelReads) {
    game.progress.stats.xp = 830;
    game.progress.current_level = 4; // from 600 to 1000
    open();
    const CanvasItem* label = nullptr;
    for (const CanvasItem* item : menu().items())
        if (item->type == ItemType::Text && item->options.text.starts_with("Tecrübe / seviye: "))
            label = item;
    ASSERT_NE(label, nullptr);
    const std::string& words = label->options.text;
    const double needed = std::stod(words.substr(words.rfind("/ ") + 2));
    EXPECT_NE(text("%" + std::to_string(static_cast<int>(std::lround(830 / needed * 100)))), nullptr)
        << label->options.text;
}

// Three units of a tenth of the view per notch, a touchpad's small deltas added up to notches;
// the wheel turns the list wherever the pointer is while the list is open.
TEST_F(ProfileScreen, TheAchievementListScrollsThreeUnitsANotch) {
    open();
    press("profile_achievements_btn");
    auto* list = game.window.main_container->findChild<QScrollArea*>();
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    const int unit = list->viewport()->height() / 10;
    ASSERT_GT(bar->maximum(), 9 * unit);
    menu().dispatch(CanvasEventType::Wheel, 40, 40, -240);
    EXPECT_EQ(bar->value(), 6 * unit);
    for (int i = 0; i < 4; ++i) {
        QWheelEvent up({50, 50}, {50, 50}, {}, {0, 30}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                       false);
        QApplication::sendEvent(list->viewport(), &up);
    }
    EXPECT_EQ(bar->value(), 3 * unit);
    press("profile_modal_close");
    menu().dispatch(CanvasEventType::Wheel, 40, 40, -240);
    settle();
    EXPECT_FALSE(has("profile_modal"));
}

} // namespace
} // namespace orvik
