/*
 * Turns devil-card winnings and successful-run counts into theme levels by scanning level
 * threshold tables. It also builds the devil card's progress label from the next threshold.
 */
#include "services/card_progress.h"

#include <algorithm>

#include "data/card_themes.h"

namespace orvik::card_progress {

namespace {

using card_themes::DEVIL_CARD_LEVEL_THRESHOLDS;
using card_themes::LevelThreshold;
using card_themes::RUN_THEME_THRESHOLDS;

// The level of the last threshold reached, or `below_first` when none is.
int level_reached(std::span<const LevelThreshold> thresholds, std::int64_t amount, int below_first) {
    int level = below_first;
    // The whole table is scanned and the last threshold met wins. With thresholds of 100 and 500,
    // an amount of 300 takes the first one's level.
    for (const LevelThreshold& threshold : thresholds) {
        if (threshold.required <= amount) {
            level = threshold.level;
        }
    }
    return level;
}

} // namespace

int devil_card_level(std::int64_t devil_winnings) {
    // The devil card starts at level 1 while the run theme starts at 0.
    return level_reached(DEVIL_CARD_LEVEL_THRESHOLDS, devil_winnings, 1);
}

std::string devil_card_progress_label(std::int64_t devil_winnings) {
    const int level = devil_card_level(devil_winnings);
    // The next threshold is found by level number, not by position. When no threshold exists for
    // level + 1, the label ends in MAKS.
    const auto next = std::ranges::find(DEVIL_CARD_LEVEL_THRESHOLDS, level + 1, &LevelThreshold::level);
    const std::string head = "LV " + std::to_string(level) + "/5 - ";
    if (next == DEVIL_CARD_LEVEL_THRESHOLDS.end()) {
        return head + "MAKS";
    }
    // At level 2 with 250 won and level 3 needing 500, this gives "LV 2/5 - $250/$500".
    return head + "$" + std::to_string(devil_winnings) + "/$" + std::to_string(next->required);
}

int run_theme_level(std::int64_t successful_runs) {
    return level_reached(RUN_THEME_THRESHOLDS, successful_runs, 0);
}

} // namespace orvik::card_progress
