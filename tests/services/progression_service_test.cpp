/*
 * Checks progression_service and the progress_flow steps built on it. It covers experience gains
 * and floors, level rewards paid by check_level, mode multipliers on experience and career points,
 * prestige resets, level progress labels, run completion and the devil card's winnings counter.
 * Tests set progress and round fields on a TestGame, then call either the service's free functions
 * or the flow functions, which also save, play tones and write diagnostic lines. Where the save's
 * line is checked, save_writer.wait() runs first so that the line is in the capture.
 */
#include <gtest/gtest.h>

#include "app/progress_flow.h"
#include "app/test_game.h"
#include "platform/diagnostics.h"
#include "services/progression_service.h"

namespace orvik {
namespace {

namespace ps = progression_service;
using Tone = RecordingBeeper::Tone;

// The tone sequence the recording beeper holds for one win sound, expected once per level gained
// and once per prestige.
const std::vector<Tone> WIN_TONES = {{500, 80}, {700, 80}, {900, 80}};

// Reward text for reaching level 2, which is also the first block of a multi-level message.
const char* const LEVEL_2_TEXT = "LEVEL 2: Masa Müdavimi\n+$250 bonus bakiye\n+30 kariyer puanı\n"
                                 "Yeni çip açıldı: $1000\nKariyer puanı bonusu: %5";

TEST(ProgressionXp, WinningPastTheThresholdPaysTheNextLevel) {
    testing::TestGame t;
    auto& g = *t.game;
    g.progress.stats.xp = 110;
    DiagnosticCapture capture;

    // A classic win gives 30 experience. 110 + 30 = 140 crosses the level 2 threshold of 120, so
    // check_level pays $250 (1000 to 1250) and 30 career points (100 to 130).
    EXPECT_EQ(ps::add_xp(g.progress, ps::calculate_round_xp(g.round, "WIN")), 30);
    progress_flow::check_level(g);
    // Waits for the save writer so the save's confirmation line is in the capture.
    g.save_writer.wait();

    EXPECT_EQ(g.progress.stats.xp, 140);
    EXPECT_EQ(g.progress.current_level, 2);
    EXPECT_EQ(g.progress.stats.current_level, 2);
    EXPECT_EQ(g.round.balance, 1250);
    EXPECT_EQ(g.progress.stats.highest_bal, 1250);
    EXPECT_EQ(g.progress.stats.career_points, 130);
    EXPECT_EQ(g.round.level_reward_message, LEVEL_2_TEXT);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[LEVEL UP] Seviye 2'e yukseltildi!",
                                                         "[OK] İlerleme başarıyla kaydedildi!"}));
    EXPECT_EQ(t.beeper->tones, WIN_TONES);
}

TEST(ProgressionXp, OneCheckClimbsEveryLevelTheExperienceReaches) {
    testing::TestGame t;
    auto& g = *t.game;
    // 1500 reaches the top threshold, so a single check climbs five levels and adds every level's
    // reward.
    g.progress.stats.xp = 1500;
    // The top level's achievement is paid here too; the levels alone are this test's.
    g.progress.achievements["casino_legend"] = true;
    DiagnosticCapture capture;

    progress_flow::check_level(g);
    g.save_writer.wait();

    EXPECT_EQ(g.progress.current_level, 6);
    EXPECT_EQ(g.progress.stats.current_level, 6);
    EXPECT_EQ(g.round.balance, 1000 + 250 + 500 + 1000 + 1750 + 3000);
    EXPECT_EQ(g.progress.stats.highest_bal, g.round.balance);
    EXPECT_EQ(g.progress.stats.career_points, 100 + 30 + 75 + 150 + 275 + 500);
    EXPECT_EQ(g.round.level_reward_message,
              std::string(LEVEL_2_TEXT) +
                  "\n\n"
                  "LEVEL 3: Kart Ustası\n+$500 bonus bakiye\n+75 kariyer puanı\n"
                  "Kariyer puanı bonusu: %10\n\n"
                  "LEVEL 4: Yüksek Bahisçi\n+$1000 bonus bakiye\n+150 kariyer puanı\n"
                  "Yeni çip açıldı: $2500\nKariyer puanı bonusu: %15\n\n"
                  "LEVEL 5: Casino Lordu\n+$1750 bonus bakiye\n+275 kariyer puanı\n"
                  "Kariyer puanı bonusu: %20\n\n"
                  "LEVEL 6: Blackjack Orvik\n+$3000 bonus bakiye\n+500 kariyer puanı\n"
                  "Yeni çip açıldı: $5000\nKariyer puanı bonusu: %25");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   "[LEVEL UP] Seviye 2'e yukseltildi!",
                                   "[LEVEL UP] Seviye 3'e yukseltildi!",
                                   "[LEVEL UP] Seviye 4'e yukseltildi!",
                                   "[LEVEL UP] Seviye 5'e yukseltildi!",
                                   "[LEVEL UP] Seviye 6'e yukseltildi!",
                                   "[OK] İlerleme başarıyla kaydedildi!",
                               }));
    // The win tones play once for each of the five levels.
    EXPECT_EQ(t.beeper->tones.size(), 5 * WIN_TONES.size());
}

TEST(ProgressionXp, NoLevelGainedChangesNothing) {
    struct Case {
        std::int64_t level;
        std::int64_t xp;
    };
    testing::TestGame t;
    auto& g = *t.game;
    // Each case sits one below the next threshold (120 and 600) or at level 6, past which no level
    // exists.
    for (const Case c : {Case{1, 119}, Case{3, 599}, Case{6, 99999}}) {
        g.progress.current_level = c.level;
        g.progress.stats.current_level = c.level;
        g.progress.stats.xp = c.xp;
        // This earlier message must survive, showing that check_level writes the message only on a
        // level gain.
        g.round.level_reward_message = "önceki ödül";

        progress_flow::check_level(g);

        EXPECT_EQ(g.progress.current_level, c.level) << c.xp;
        EXPECT_EQ(g.round.balance, 1000) << c.xp;
        EXPECT_EQ(g.round.level_reward_message, "önceki ödül") << c.xp;
        EXPECT_TRUE(t.beeper->tones.empty()) << c.xp;
    }
}

TEST(ProgressionXp, LossesStopAtTheCurrentLevelsFloor) {
    struct Case {
        std::int64_t level;
        std::int64_t xp;
        std::int64_t amount;
        std::int64_t xp_after;
        const char* delta_text;
    };
    // Losses cannot take experience below the current level's floor. At level 2 the floor is 120,
    // so 125 - 10 stops at 120, while at level 3 the floor of 300 leaves 400 - 6 = 394. Gains are
    // not capped, and a change of zero gets the unchanged text.
    const Case cases[] = {
        {2, 120, -10, 120, "XP degismedi"}, {2, 125, -10, 120, "-5 XP"}, {1, 0, -6, 0, "XP degismedi"},
        {3, 400, -6, 394, "-6 XP"},         {1, 60, 38, 98, "+38 XP"},   {4, 700, 0, 700, "XP degismedi"},
    };
    testing::TestGame t;
    auto& g = *t.game;
    for (const Case& c : cases) {
        g.progress.current_level = c.level;
        g.progress.stats.xp = c.xp;

        const std::int64_t delta = ps::add_xp(g.progress, c.amount);

        EXPECT_EQ(g.progress.stats.xp, c.xp_after) << c.level << "/" << c.xp << " " << c.amount;
        // add_xp returns the change actually applied, not the amount asked for.
        EXPECT_EQ(delta, c.xp_after - c.xp);
        EXPECT_EQ(ps::format_xp_delta(delta), c.delta_text);
    }
}

TEST(ProgressionXp, ExperienceOfOneHandByModeAndResult) {
    struct Case {
        const char* mode;
        const char* result;
        bool blackjack;
        bool doubled;
        bool split;
        std::int64_t xp;
    };
    // A classic win is 30, a blackjack 45 and a doubled, split win 50. RUN scales experience by
    // 1.25 (37.5 rounds to 38, 62.5 to 62) and RACE by 1.1. A push gives 0, and a surrender costs
    // 6. Every other result costs 10, including BLACKJACK passed as a result and an unknown code.
    const Case cases[] = {
        {"CLASSIC", "WIN", false, false, false, 30},     {"CLASSIC", "WIN", true, false, false, 45},
        {"CLASSIC", "WIN", false, true, true, 50},       {"RUN", "WIN", false, false, false, 38},
        {"RUN", "WIN", false, true, false, 50},          {"RUN", "WIN", false, true, true, 62},
        {"RACE", "WIN", true, false, false, 50},         {"TUTORIAL", "WIN", false, false, false, 30},
        {"CLASSIC", "PUSH", false, false, false, 0},     {"RUN", "PUSH", false, false, false, 0},
        {"CLASSIC", "BUST", false, true, false, -10},    {"RUN", "SURRENDER", false, false, false, -6},
        {"RUN", "LOSE", false, true, false, -10},        {"RACE", "BLACKJACK", true, false, false, -10},
        {"CLASSIC", "HATALI", false, false, false, -10},
    };
    testing::TestGame t;
    auto& g = *t.game;
    for (const Case& c : cases) {
        g.round.game_mode = c.mode;
        g.round.round_used_double = c.doubled;
        g.round.round_used_split = c.split;
        EXPECT_EQ(ps::calculate_round_xp(g.round, c.result, c.blackjack), c.xp)
            << c.mode << " " << c.result << " bj=" << c.blackjack << " double=" << c.doubled
            << " split=" << c.split;
    }
}

TEST(ProgressionModes, MultipliersRoundHalvesToEvenAndLeaveLossesAlone) {
    struct Case {
        const char* mode;
        std::int64_t amount;
        std::int64_t xp;
        std::int64_t points;
    };
    // Experience is scaled by 1.25 for RUN and 1.1 for RACE. Career points are scaled by 0.85, 0.7
    // and 0.55 for RUN, RACE and the other modes, rounding halves to even. Zero stays 0 and
    // negative amounts pass through unchanged.
    const Case cases[] = {
        // 37.5 and 87.5 round up, 62.5 down; 45 x 1.1 is just above 49.5 in double precision.
        {"RUN", 30, 38, 26},     {"RUN", 40, 50, 34},      {"RUN", 45, 56, 38},     {"RUN", 50, 62, 42},
        {"RUN", 55, 69, 47},     {"RUN", 70, 88, 60},      {"RUN", 10, 12, 8},      {"RUN", 20, 25, 17},
        {"RACE", 30, 33, 21},    {"RACE", 40, 44, 28},     {"RACE", 45, 50, 31},    {"RACE", 50, 55, 35},
        {"RACE", 55, 61, 38},    {"RACE", 70, 77, 49},     {"RACE", 15, 16, 10},    {"RACE", 5, 6, 4},
        {"RACE", 20, 22, 14},    {"CLASSIC", 10, 10, 6},   {"CLASSIC", 20, 20, 11}, {"CLASSIC", 1, 1, 1},
        {"CLASSIC", 45, 45, 25}, {"TUTORIAL", 20, 20, 11}, {"RUN", 0, 0, 0},        {"RACE", -10, -10, -10},
        {"RUN", -20, -20, -20},  {"CLASSIC", -6, -6, -6},
    };
    testing::TestGame t;
    for (const Case& c : cases) {
        t.game->round.game_mode = c.mode;
        // Both functions take only the mode string, so the round serves just to hold it here.
        EXPECT_EQ(ps::apply_mode_xp_bonus(t.game->round.game_mode, c.amount), c.xp)
            << c.mode << " " << c.amount;
        EXPECT_EQ(ps::apply_mode_career_points(t.game->round.game_mode, c.amount), c.points)
            << c.mode << " " << c.amount;
    }
}

TEST(ProgressionModes, CareerPointsOfAWinTakeTheBonusThenTheMode) {
    struct Case {
        const char* mode;
        std::int64_t level;
        std::int64_t prestige;
        std::int64_t base;
        std::int64_t bonus_percent;
        std::int64_t points;
    };
    // The bonus is 5 % per level above 1 plus 3 % per prestige. The percent of the base is
    // truncated and paid as at least 1 when the percent is positive. It is added to the base
    // before the mode scaling.
    const Case cases[] = {
        {"CLASSIC", 1, 0, 20, 0, 11},  // 20 x 0.55
        {"CLASSIC", 2, 0, 20, 5, 12},  // 20 + 1 = 21, x 0.55 = 11.55
        {"CLASSIC", 1, 1, 10, 3, 6},   // 3 % of 10 is cut to 0 but pays at least 1: 11 x 0.55 = 6.05
        {"RUN", 4, 2, 100, 21, 103},   // 100 + 21 = 121, x 0.85 = 102.85
        {"RACE", 6, 0, 20, 25, 18},    // 20 + 5 = 25, x 0.7 = 17.5 to the even 18
        {"RACE", 5, 0, 15, 20, 13},    // 15 + 3 = 18, x 0.7 = 12.6
        {"CLASSIC", 3, 3, 99, 19, 64}, // 99 + 18 (18.81 cut) = 117, x 0.55 = 64.35
    };
    testing::TestGame t;
    auto& g = *t.game;
    for (const Case& c : cases) {
        g.round.game_mode = c.mode;
        g.progress.current_level = c.level;
        g.progress.stats.prestige = c.prestige;
        // Resetting each case makes the stored total 100 plus only this case's award.
        g.progress.stats.career_points = 100;

        EXPECT_EQ(ps::get_career_bonus_percent(g.progress), c.bonus_percent)
            << c.mode << " L" << c.level << " P" << c.prestige;
        EXPECT_EQ(ps::award_career_points(g.progress, g.round.game_mode, c.base), c.points)
            << c.mode << " L" << c.level << " P" << c.prestige;
        EXPECT_EQ(g.progress.stats.career_points, 100 + c.points);
    }
}

TEST(ProgressionPrestige, TopLevelResetsToLevelOneWithRewards) {
    testing::TestGame t;
    auto& g = *t.game;
    g.progress.current_level = 6;
    g.progress.stats.current_level = 6;
    g.progress.stats.xp = 1730;
    g.progress.stats.highest_bal = 2000;
    g.progress.stats.successful_runs = 4;
    g.progress.unlocked_themes.push_back("ALTIN");
    ASSERT_TRUE(ps::can_prestige(g.progress));

    // Prestige pays $2500 (1000 to 3500) and 250 career points (100 to 350). It resets to level 1
    // with 0 experience, adds a permanent 3 % bonus and keeps successful_runs.
    progress_flow::perform_prestige(g);

    EXPECT_EQ(g.progress.stats.prestige, 1);
    EXPECT_EQ(g.progress.current_level, 1);
    EXPECT_EQ(g.progress.stats.current_level, 1);
    EXPECT_EQ(g.progress.stats.xp, 0);
    EXPECT_EQ(g.round.balance, 3500);
    EXPECT_EQ(g.progress.stats.highest_bal, 3500);
    EXPECT_EQ(g.progress.stats.career_points, 350);
    EXPECT_EQ(g.screen.prestige_reward,
              "PRESTIJ 1\nLevel 1'e donuldu\n+$2500 bonus bakiye\n+250 kariyer puani\n"
              "Kalici kariyer bonusu: +%3");
    // Prestige also clears any pending level-reward message.
    EXPECT_FALSE(g.round.level_reward_message.has_value());
    EXPECT_EQ(t.beeper->tones, WIN_TONES);
    EXPECT_EQ(ps::get_career_bonus_percent(g.progress), 3);
    EXPECT_FALSE(ps::can_prestige(g.progress));
    EXPECT_EQ(g.progress.stats.successful_runs, 4);
    // Owned items stay; the profile repair adds the run card that four successful runs earned.
    EXPECT_EQ(g.progress.unlocked_themes, (std::vector<std::string>{"KLASİK", "ALTIN", "RUN_KARTI"}));

    // Climbing again pays the level rewards again, and the next prestige adds another 3 %.
    g.progress.stats.xp = 1500;
    // Level rewards are paid again after prestige, and the bonus now sums level 6's 25 % with the
    // prestige's 3 %.
    progress_flow::check_level(g);
    EXPECT_EQ(g.progress.current_level, 6);
    EXPECT_EQ(ps::get_career_bonus_percent(g.progress), 25 + 3);
    progress_flow::perform_prestige(g);
    EXPECT_EQ(g.progress.stats.prestige, 2);
    EXPECT_EQ(g.screen.prestige_reward,
              "PRESTIJ 2\nLevel 1'e donuldu\n+$2500 bonus bakiye\n+250 kariyer puani\n"
              "Kalici kariyer bonusu: +%6");
}

TEST(ProgressionPrestige, BelowTheTopLevelIsRefusedWithoutChange) {
    testing::TestGame t;
    auto& g = *t.game;
    g.progress.current_level = 5;
    g.progress.stats.current_level = 5;
    g.progress.stats.xp = 1400;
    DiagnosticCapture capture;

    // Refused at level 5: nothing changes, no tones are recorded, and the only captured line is
    // the warning naming the error sound.
    progress_flow::perform_prestige(g);

    EXPECT_EQ(g.progress.stats.prestige, 0);
    EXPECT_EQ(g.progress.current_level, 5);
    EXPECT_EQ(g.progress.stats.xp, 1400);
    EXPECT_EQ(g.round.balance, 1000);
    EXPECT_EQ(g.progress.stats.career_points, 100);
    EXPECT_FALSE(g.screen.prestige_reward.has_value());
    EXPECT_TRUE(t.beeper->tones.empty());
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"[UYARI] Bilinmeyen ses türü: error"});
}

TEST(ProgressionLabels, LevelProgressAndProgressionLabel) {
    struct Case {
        std::int64_t level;
        std::int64_t xp;
        std::int64_t prestige;
        ps::LevelProgress progress;
        const char* label;
    };
    // Floors by level are 0, 120, 300, 600, 1000 and 1500. The fraction is (xp - floor) / (next -
    // floor), held within 0 to 1, and negative experience is shown as 0. At level 6 or above the
    // label is the maximum text. A level past the table gets floor and next 0 with the level 1
    // title, and a negative prestige adds no prefix.
    const Case cases[] = {
        {1, 60, 0, {0, 120, 0.5, "60 XP / 120 XP"}, "LVL 1 - Acemi Oyuncu"},
        {1, 0, 0, {0, 120, 0.0, "0 XP / 120 XP"}, "LVL 1 - Acemi Oyuncu"},
        {3, 450, 1, {300, 600, 0.5, "450 XP / 600 XP"}, "PRESTIJ 1 | LVL 3 - Kart Ustası"},
        // Experience outside the level's span is clamped on the bar but shown as it is.
        {2, 100, 0, {120, 300, 0.0, "100 XP / 300 XP"}, "LVL 2 - Masa Müdavimi"},
        {1, 500, 0, {0, 120, 1.0, "500 XP / 120 XP"}, "LVL 1 - Acemi Oyuncu"},
        {4, -50, 0, {600, 1000, 0.0, "0 XP / 1000 XP"}, "LVL 4 - Yüksek Bahisçi"},
        {5, 1000, 2, {1000, 1500, 0.0, "1000 XP / 1500 XP"}, "PRESTIJ 2 | LVL 5 - Casino Lordu"},
        {6, 1500, 0, {1500, 1500, 1.0, "Maksimum seviye - Prestij hazir"}, "LVL 6 - Blackjack Orvik"},
        {6,
         90000,
         3,
         {1500, 1500, 1.0, "Maksimum seviye - Prestij hazir"},
         "PRESTIJ 3 | LVL 6 - Blackjack Orvik"},
        {9, 0, -1, {0, 0, 1.0, "Maksimum seviye - Prestij hazir"}, "LVL 9 - Acemi Oyuncu"},
    };
    testing::TestGame t;
    auto& g = *t.game;
    for (const Case& c : cases) {
        g.progress.current_level = c.level;
        g.progress.stats.xp = c.xp;
        g.progress.stats.prestige = c.prestige;

        const ps::LevelProgress progress = ps::get_level_progress(g.progress);
        EXPECT_EQ(progress.floor, c.progress.floor) << c.label;
        EXPECT_EQ(progress.next, c.progress.next) << c.label;
        EXPECT_DOUBLE_EQ(progress.fraction, c.progress.fraction) << c.label;
        EXPECT_EQ(progress.label, c.progress.label) << c.label;
        EXPECT_EQ(ps::get_progression_label(g.progress), c.label);
    }
}

// The defaults describe a RUN at the $5000 target that completes nothing. Each case overrides only
// what it tests, and the default empty text means no completion message.
struct RunCase {
    const char* name;
    const char* mode = "RUN";
    std::int64_t balance = 5000;
    bool bankrupt = false;
    bool already_completed = false;
    std::int64_t runs_before = 0;
    std::vector<std::string> themes = {"KLASİK"};
    std::string text{};
    std::int64_t runs_after = 0;
    std::int64_t best_run_balance = 1000;
    std::vector<std::string> themes_after = {"KLASİK"};
};

// Builds the expected completion message: the success count, the 220 bonus points and, when the
// count enters a new card level, that level.
std::string completion_text(std::int64_t runs, std::optional<int> new_card_level) {
    std::string text = "RUN TAMAMLANDI!\nHedef bakiye: $5000\nBasarili run: " + std::to_string(runs) +
                       "\n+220 run bonus puani";
    if (new_card_level)
        text += "\nRun Karti seviye " + std::to_string(*new_card_level) + " acildi";
    return text;
}

TEST(ProgressionRuns, CompletionAtTheTargetBalance) {
    const std::vector<std::string> with_run_card = {"KLASİK", "RUN_KARTI"};
    // $5000 is the target. $4999 falls short but still records the best run balance. Other modes,
    // bankruptcy and an already completed run give no text and leave the best balance alone. A
    // completion grants RUN_KARTI unless either spelling is already owned. The eleventh run stays
    // at card level 2, so it announces no level.
    const RunCase cases[] = {
        {.name = "first run",
         .text = completion_text(1, 1),
         .runs_after = 1,
         .best_run_balance = 5000,
         .themes_after = with_run_card},
        {.name = "one dollar short", .balance = 4999, .best_run_balance = 4999},
        {.name = "tenth run",
         .balance = 7200,
         .runs_before = 9,
         .themes = with_run_card,
         .text = completion_text(10, 2),
         .runs_after = 10,
         .best_run_balance = 7200,
         .themes_after = with_run_card},
        {.name = "eleventh run",
         .runs_before = 10,
         .themes = with_run_card,
         .text = completion_text(11, std::nullopt),
         .runs_after = 11,
         .best_run_balance = 5000,
         .themes_after = with_run_card},
        {.name = "old run card id",
         .themes = {"KLASİK", "RUN KARTI"},
         .text = completion_text(1, 1),
         .runs_after = 1,
         .best_run_balance = 5000,
         .themes_after = {"KLASİK", "RUN KARTI"}},
        {.name = "classic mode", .mode = "CLASSIC", .balance = 6000},
        {.name = "race mode", .mode = "RACE", .balance = 10000},
        {.name = "bankrupt", .bankrupt = true},
        {.name = "already completed",
         .balance = 8000,
         .already_completed = true,
         .runs_before = 1,
         .runs_after = 1},
    };
    testing::TestGame t;
    auto& g = *t.game;
    for (const RunCase& c : cases) {
        g.round.game_mode = c.mode;
        g.round.balance = c.balance;
        g.round.is_bankrupt = c.bankrupt;
        g.progress.stats.current_run_completed = c.already_completed;
        g.round.is_run_complete = c.already_completed;
        g.progress.stats.successful_runs = c.runs_before;
        g.progress.stats.total_runs = c.runs_before;
        g.progress.unlocked_themes = c.themes;
        g.progress.stats.career_points = 100;
        g.progress.stats.best_run_balance = 1000;
        g.progress.stats.run_card_level = 0;
        // A case completes exactly when it expects the run count to rise.
        const bool completes = c.runs_after > c.runs_before;

        EXPECT_EQ(ps::complete_run_if_needed(g.progress, g.round), c.text) << c.name;

        EXPECT_EQ(g.progress.stats.successful_runs, c.runs_after) << c.name;
        EXPECT_EQ(g.progress.stats.total_runs, c.runs_after) << c.name;
        // A completion adds 220 points to the 100 set above.
        EXPECT_EQ(g.progress.stats.career_points, completes ? 320 : 100) << c.name;
        EXPECT_EQ(g.progress.stats.current_run_completed, completes || c.already_completed) << c.name;
        EXPECT_EQ(g.round.is_run_complete, completes || c.already_completed) << c.name;
        EXPECT_EQ(g.progress.stats.best_run_balance, c.best_run_balance) << c.name;
        EXPECT_EQ(g.progress.unlocked_themes, c.themes_after) << c.name;
        if (completes) {
            // After a completion, the stored card level matches the level of the new run count.
            EXPECT_EQ(g.progress.stats.run_card_level, ps::get_run_theme_level(g.progress)) << c.name;
        }
    }
}

TEST(ProgressionRuns, RunCardLevelFollowsTheRunCountAndTheCardIsNeverTakenBack) {
    testing::TestGame t;
    auto& g = *t.game;
    // A fresh game has no successful runs, so its level is 0. An explicit count, as in the next
    // two calls, is used in place of the stored one.
    EXPECT_EQ(ps::get_run_theme_level(g.progress), 0);
    g.progress.stats.successful_runs = 50;
    EXPECT_EQ(ps::get_run_theme_level(g.progress), 3);
    EXPECT_EQ(ps::get_run_theme_level(g.progress, 9), 1);
    EXPECT_EQ(ps::get_run_theme_level(g.progress, 0), 0);

    g.progress.stats.successful_runs = 0;
    g.progress.stats.run_card_level = 2;
    g.progress.unlocked_themes = {"KLASİK", "RUN_KARTI"};
    // Syncing lowers the stored level to match zero runs but leaves the owned card in place.
    ps::sync_run_theme_unlock(g.progress);
    EXPECT_EQ(g.progress.stats.run_card_level, 0);
    EXPECT_EQ(g.progress.unlocked_themes, (std::vector<std::string>{"KLASİK", "RUN_KARTI"}));
}

TEST(ProgressionDevilCard, OnlyWinningsWithTheDevilCardEquippedCount) {
    struct Credit {
        const char* theme;
        std::int64_t amount;
    };
    testing::TestGame t;
    auto& g = *t.game;
    EXPECT_EQ(ps::get_devil_card_level(g.progress), 1);
    EXPECT_EQ(ps::get_devil_card_progress_label(g.progress), "LV 1/5 - $0/$2500");

    // Only positive amounts credited while the devil card is the active theme count. The spaced
    // older spelling is folded into the ŞEYTAN key, so 2000 + 500 = 2500, and other themes add
    // nothing.
    for (const Credit credit : {Credit{"KLASİK", 5000}, Credit{"ŞEYTAN", 0}, Credit{"ŞEYTAN", -200},
                                Credit{"ŞEYTAN", 2000}, Credit{" SEYTAN ", 500}, Credit{"ELMAS", 10000}}) {
        g.profile.settings.theme = credit.theme;
        ps::add_active_theme_winnings(g.progress, g.profile.settings.theme, credit.amount);
    }

    EXPECT_EQ(g.progress.skin_progress.theme_winnings,
              (std::map<std::string, std::int64_t>{{"ŞEYTAN", 2500}}));
    EXPECT_EQ(ps::get_devil_card_level(g.progress), 2);
    EXPECT_EQ(ps::get_devil_card_progress_label(g.progress), "LV 2/5 - $2500/$10000");

    // Setting the counter directly to the top threshold reaches the capped label.
    g.progress.skin_progress.theme_winnings["ŞEYTAN"] = 60000;
    EXPECT_EQ(ps::get_devil_card_level(g.progress), 5);
    EXPECT_EQ(ps::get_devil_card_progress_label(g.progress), "LV 5/5 - MAKS");
}

} // namespace
} // namespace orvik
