#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "platform/scheduler.h"

namespace orvik {

// The card animation running on the table: one at a time, identified by its token, its frames
// timers. Starting or cancelling an animation makes every frame of the previous one stale.
struct CardAnimation {
    std::int64_t token = 0;
    std::set<TimerId> jobs;
    // The dealer's hole card is turning: the table leaves its place empty for the flight.
    bool revealing_dealer_card = false;
};

// The phases of the table's moving dressing and the card animation.
struct EffectTimers {
    CardAnimation cards;
    double devil_shine_phase = 0;
    double vegas_neon_phase = 0;
    // The accessory slot whose cigarette is lit, if any.
    std::optional<int> lit_cigarette_slot;
};

} // namespace orvik
