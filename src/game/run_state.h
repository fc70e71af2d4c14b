#pragma once

#include <cstdint>
#include <optional>

#include "game/table_hand.h"

namespace orvik {

// A run plays on a balance of its own, from the start balance to the run's target, apart from
// the player's classic money: starting, leaving or finishing a run never touches that.
struct RunState {
    // The player's classic balance, set aside while the run plays at the table.
    std::optional<std::int64_t> original_balance;
    // The run under way while the table plays something else. Absent when no run is under way:
    // entering RUN then starts a new one.
    std::optional<KeptTable> kept;
    // The level cash earned during the run under way (at the table or kept). It is paid to the
    // player's own balance; the run only counts it toward its target, beside its own balance.
    std::int64_t level_cash = 0;
};

} // namespace orvik
