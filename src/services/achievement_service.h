#pragma once

#include <vector>

#include "data/achievements.h"
#include "game/progress_state.h"

namespace orvik {

// Achievements: unlocked once, when their statistic reaches the goal, and paid at once. The
// sound, the save and the toasts that announce them are the caller's.
namespace achievement_service {

// Unlocks, in table order, every locked achievement whose statistic (0 when the stats record
// has no such counter) has reached its goal, and adds its reward to the career points. Nothing
// ever locks again, even when a statistic falls. Returns the achievements unlocked now.
std::vector<game_data::Achievement> update_achievements(ProgressState& progress);

// Every achievement the profile does not know yet is added as locked.
void add_missing_achievements(ProgressState& progress);

} // namespace achievement_service
} // namespace orvik
