#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/progression_config.h"
#include "game/records.h"

namespace orvik {

// A race against the two computer opponents, and what the opponents remember of the player.
struct RaceState {
    std::vector<RaceOpponent> ai_players;
    std::int64_t target_balance = RACE_TARGET_BALANCE;
    // The player's own balance, set aside while the race plays on a balance of its own.
    std::optional<std::int64_t> original_balance;
    bool round_active = false;
    std::optional<std::string> winner;
    PlayerMemory player_memory;
    std::int64_t round_start_balance = 1000;
    std::int64_t round_count = 0;
};

} // namespace orvik
