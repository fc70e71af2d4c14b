#pragma once

#include <cstdint>
#include <functional>

#include "platform/scheduler.h"

namespace orvik {

class BlackjackVelmoraMaster;

// The card animation's lifetime: one animation at a time, identified by `animation_token`, whose
// frames are timers kept in `animation_jobs`. Starting or cancelling an animation makes every
// frame of the previous one stale.
namespace animation_service {

// 1 - (1 - value)³: fast at the start, gentle at the end.
double ease_out_cubic(double value);

// Ends any card animation at once: its frames stop, its flying card is removed, its callback
// never runs.
void cancel_card_animations(BlackjackVelmoraMaster& game);

// Cancels the running animation and starts a new one; returns the new animation's token.
std::int64_t begin_card_animation(BlackjackVelmoraMaster& game);

// Runs `callback` once after `delay` ms as part of the current card animation.
TimerId schedule_animation(BlackjackVelmoraMaster& game, int delay, std::function<void()> callback);

// Whether the animation with `token` may still draw: it is the current one, the table canvas is
// alive and no menu is shown.
bool animation_active(const BlackjackVelmoraMaster& game, std::int64_t token);

} // namespace animation_service
} // namespace orvik
