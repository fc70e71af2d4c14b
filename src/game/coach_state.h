#pragma once

#include <cstdint>
#include <optional>

#include "game/coach.h"
#include "game/odds.h"

namespace orvik {

// The coach at the table: the odds of the last spot worked out, which the panel shows while the
// hand stands there, and the spot being worked out away from the UI thread meanwhile.
struct CoachState {
    struct Worked {
        coach::Spot spot;
        odds::HandOdds odds;
    };
    std::optional<Worked> worked;
    std::optional<coach::Spot> pending;
    // The round the pending spot belongs to: its odds are dropped once the round token moves on.
    std::int64_t pending_round = 0;
};

} // namespace orvik
