/*
 * Ties timer callbacks to one card animation through a token counter and a set of pending timer
 * ids. Cancelling or starting an animation cancels those timers and makes older tokens stale for
 * animation_active.
 */
#include "services/animation_service.h"

#include <memory>

namespace orvik::animation_service {

double ease_out_cubic(double value) {
    const double rest = 1.0 - value;
    return 1.0 - rest * rest * rest;
}

void cancel_card_animations(CardAnimation& animation, Scheduler& scheduler) {
    // Bumping the token makes any callback that checks animation_active with an older token treat
    // itself as stale.
    ++animation.token;
    animation.revealing_dealer_card = false;
    for (const TimerId job : animation.jobs)
        scheduler.cancel(job);
    animation.jobs.clear();
}

std::int64_t begin_card_animation(CardAnimation& animation, Scheduler& scheduler) {
    cancel_card_animations(animation, scheduler);
    // The cancel already raised the token once, so the new token is two above the old one. Only
    // equality is ever tested.
    return ++animation.token;
}

TimerId schedule_animation(CardAnimation& animation, Scheduler& scheduler, int delay,
                           std::function<void()> callback) {
    // The timer's own id is known only once it is scheduled, so the callback reads it from here.
    auto id = std::make_shared<TimerId>(0);
    *id = scheduler.after(delay, [&animation, id, callback = std::move(callback)] {
        // The finished timer removes its own id, so jobs holds only the timers that are still
        // pending when a cancel runs.
        animation.jobs.erase(*id);
        callback();
    });
    animation.jobs.insert(*id);
    return *id;
}

bool animation_active(const CardAnimation& animation, std::int64_t token) {
    return token == animation.token;
}

} // namespace orvik::animation_service
