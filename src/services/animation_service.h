#pragma once

#include <cstdint>
#include <functional>

#include "game/effect_state.h"
#include "platform/scheduler.h"

namespace orvik {

// The card animation's lifetime: one animation at a time, identified by its token, whose frames
// are timers kept with it. Starting or cancelling an animation makes every frame of the
// previous one stale.
namespace animation_service {

// 1 - (1 - value)³: fast at the start, gentle at the end.
double ease_out_cubic(double value);

// Ends any card animation at once: its frames stop and its callback never runs.
void cancel_card_animations(CardAnimation& animation, Scheduler& scheduler);

// Cancels the running animation and starts a new one; returns the new animation's token.
std::int64_t begin_card_animation(CardAnimation& animation, Scheduler& scheduler);

// Runs `callback` once after `delay` ms as part of the current card animation.
TimerId schedule_animation(CardAnimation& animation, Scheduler& scheduler, int delay,
                           std::function<void()> callback);

// Whether the animation with `token` is still the current one.
bool animation_active(const CardAnimation& animation, std::int64_t token);

} // namespace animation_service
} // namespace orvik
