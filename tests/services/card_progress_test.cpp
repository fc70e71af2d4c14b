/*
 * Checks the card levels computed by card_progress against tables of boundary amounts. The
 * devil-card level comes from cumulative winnings, its progress label names the next threshold,
 * and the run-theme level comes from a run count.
 */
#include <gtest/gtest.h>

#include "services/card_progress.h"

namespace orvik {
namespace {

struct LevelCase {
    std::int64_t amount;
    int level;
};

TEST(CardProgress, DevilCardLevelFollowsWinningsThresholds) {
    // Each pair sits on one side of a threshold (2500, 10000, 25000, 60000). Negative amounts and
    // zero stay at level 1, and anything past 60000 is capped at level 5.
    const LevelCase cases[] = {{-50, 1},   {0, 1},     {2499, 1},  {2500, 2},  {9999, 2},         {10000, 3},
                               {24999, 3}, {25000, 4}, {59999, 4}, {60000, 5}, {1'000'000'000, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(card_progress::devil_card_level(c.amount), c.level) << c.amount;
    }
}

TEST(CardProgress, DevilCardProgressLabelNamesTheNextThreshold) {
    // The label shows the winnings over the next threshold. From level 5 on, the amount is
    // replaced by the cap text, so 250000 reads the same as 60000.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "LV 1/5 - $0/$2500"},          {3200, "LV 2/5 - $3200/$10000"}, {24999, "LV 3/5 - $24999/$25000"},
        {25000, "LV 4/5 - $25000/$60000"}, {60000, "LV 5/5 - MAKS"},        {250000, "LV 5/5 - MAKS"},
    };
    for (const auto& [winnings, label] : cases) {
        EXPECT_EQ(card_progress::devil_card_progress_label(winnings), label);
    }
}

TEST(CardProgress, RunThemeLevelIsZeroBeforeTheFirstRun) {
    // Run thresholds are 1, 10, 50, 100 and 500. Zero and negative counts give level 0, unlike the
    // devil card, whose lowest level is 1.
    const LevelCase cases[] = {{0, 0},  {1, 1},   {9, 1},   {10, 2},  {49, 2},   {50, 3},
                               {99, 3}, {100, 4}, {499, 4}, {500, 5}, {5000, 5}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(card_progress::run_theme_level(c.amount), c.level) << c.amount;
    }
}

} // namespace
} // namespace orvik
