#include "services/animation_service.h"

#include <memory>

#include "app/blackjack_velmora_master.h"

namespace orvik::animation_service {

double ease_out_cubic(double value) {
    const double rest = 1.0 - value;
    return 1.0 - rest * rest * rest;
}

void cancel_card_animations(BlackjackVelmoraMaster& game) {
    ++game.animation_token;
    game.revealing_dealer_card = false;
    for (const TimerId job : game.animation_jobs)
        game.scheduler.cancel(job);
    game.animation_jobs.clear();
    game.animating = false;
    if (game.canvas)
        game.canvas->delete_items("card_animation");
}

std::int64_t begin_card_animation(BlackjackVelmoraMaster& game) {
    cancel_card_animations(game);
    ++game.animation_token;
    game.animating = true;
    return game.animation_token;
}

TimerId schedule_animation(BlackjackVelmoraMaster& game, int delay, std::function<void()> callback) {
    // The timer's own id is known only once it is scheduled, so the callback reads it from here.
    auto id = std::make_shared<TimerId>(0);
    *id = game.scheduler.after(delay, [&game, id, callback = std::move(callback)] {
        game.animation_jobs.erase(*id);
        callback();
    });
    game.animation_jobs.insert(*id);
    return *id;
}

bool animation_active(const BlackjackVelmoraMaster& game, std::int64_t token) {
    return token == game.animation_token && game.canvas && !game.in_menu;
}

} // namespace orvik::animation_service
