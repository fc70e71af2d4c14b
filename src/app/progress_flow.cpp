#include "app/progress_flow.h"

#include "app/blackjack_velmora_master.h"
#include "app/profile_flow.h"
#include "services/progression_service.h"

namespace orvik::progress_flow {

void check_level(BlackjackVelmoraMaster& game) {
    const progression_service::LevelUps level_ups =
        progression_service::check_level(game.progress, game.round.balance);
    for (int level = 0; level < level_ups.levels; ++level)
        game.play_sound("win");
    if (level_ups.levels == 0)
        return;
    game.round.level_reward_message = level_ups.message;
    profile_flow::save_game(game);
}

void perform_prestige(BlackjackVelmoraMaster& game) {
    profile_flow::ensure_profile_fields(game);
    if (!progression_service::can_prestige(game.progress)) {
        game.play_sound("error");
        return;
    }
    game.round.level_reward_message = progression_service::prestige(game.progress, game.round.balance);
    game.play_sound("win");
    profile_flow::save_game(game);
}

} // namespace orvik::progress_flow
