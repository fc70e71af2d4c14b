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

// The diamond cards' sparkle: its phase (0 to 11) and its pending tick.
struct GlitterEffect {
    int phase = 0;
    std::optional<TimerId> job;
};

// A card-theme effect that redraws the table on each tick. Its phase is never reset, so it
// picks up where it stopped; the card preview may leave fractions in it. `redrawing` holds while
// its own tick redraws the table, so that the renders it causes start no second chain.
struct RedrawEffect {
    double phase = 0;
    std::optional<TimerId> job;
    bool redrawing = false;
};

// The smoke rising from a clicked cigarette pack: the frame on the table, if any, and the
// pending next frame (after the last one, the clearing).
struct PuffEffect {
    std::optional<int> frame;
    std::optional<TimerId> job;
};

// The phases of the table's moving dressing and the card animation.
struct EffectTimers {
    CardAnimation cards;
    GlitterEffect diamond_glitter;
    RedrawEffect devil_shine;
    RedrawEffect vegas_neon;
    // The accessory slot whose cigarette is lit, if any.
    std::optional<int> lit_cigarette_slot;
    PuffEffect cigarette_puff;
};

} // namespace orvik
