#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/records.h"

namespace orvik {

inline constexpr int ACCESSORY_SLOT_COUNT = 4;

// What the player has earned and owns: counters, level, achievements and the collection.
struct ProgressState {
    StatsRecord stats;
    std::int64_t current_level = 1;
    std::map<std::string, bool> achievements;
    std::vector<std::string> unlocked_themes{"KLASİK"};
    std::vector<std::string> unlocked_accessories;
    std::map<std::string, std::int64_t> accessory_shards;
    std::array<std::optional<std::string>, ACCESSORY_SLOT_COUNT> accessory_slots;
    SkinProgress skin_progress;
    // The tutorial's lesson to resume at (0 for the first): the first one not yet finished, back
    // to the first once the last is.
    int tutorial_step = 0;
};

} // namespace orvik
