/*
 * Unlocks achievements from the stats counters and pays their rewards into the career points. Each
 * unlock sets a done flag per key in the progress's achievement map.
 */
#include "services/achievement_service.h"

#include <string>

namespace orvik::achievement_service {

namespace {

std::int64_t current_value(const StatsRecord& stats, std::string_view stat) {
    // A stat the record has no counter for reads as 0, so its achievement unlocks only when its
    // goal is 0 or below.
    const std::int64_t* counter = stats.counter(stat);
    return counter ? *counter : 0;
}

} // namespace

std::vector<game_data::Achievement> update_achievements(ProgressState& progress) {
    std::vector<game_data::Achievement> unlocked;
    for (const game_data::Achievement& achievement : game_data::ACHIEVEMENTS) {
        // operator[] adds an unknown key as locked, so that achievement is checked and can be
        // flagged in the same pass.
        bool& done = progress.achievements[std::string(achievement.key)];
        if (done || current_value(progress.stats, achievement.stat) < achievement.goal)
            continue;
        done = true;
        progress.stats.career_points += achievement.reward;
        unlocked.push_back(achievement);
    }
    return unlocked;
}

void add_missing_achievements(ProgressState& progress) {
    for (const game_data::Achievement& achievement : game_data::ACHIEVEMENTS)
        progress.achievements.try_emplace(std::string(achievement.key), false);
}

} // namespace orvik::achievement_service
