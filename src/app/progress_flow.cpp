#include "app/progress_flow.h"

#include "app/blackjack_velmora_master.h"
#include "app/profile_flow.h"
#include "scene/game_screen_ui.h"
#include "screens/profile_screen.h"
#include "services/achievement_service.h"
#include "services/progression_service.h"
#include "ui/achievement_toast.h"

namespace orvik::progress_flow {

void check_level(BlackjackVelmoraMaster& game) {
    const progression_service::LevelUps level_ups =
        progression_service::check_level(game.progress, game.round.balance);
    for (int level = 0; level < level_ups.levels; ++level)
        game.play_sound("win");
    if (level_ups.levels == 0)
        return;
    game.round.level_reward_message = level_ups.message;
    update_achievements(game);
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
    // Both do nothing unless the table is built.
    game_screen_ui::build_chip_controls(game.table);
    game_screen_ui::update_labels(game.table);
    profile_flow::save_game(game);
    if (game.menu_widgets.menu_canvas)
        profile_screen::show_stats_panel(game.menus);
}

std::vector<std::string> update_achievements(BlackjackVelmoraMaster& game) {
    profile_flow::ensure_profile_fields(game);
    const std::vector<game_data::Achievement> unlocked =
        achievement_service::update_achievements(game.progress);
    std::vector<std::string> names;
    if (unlocked.empty())
        return names;
    game.play_sound("win");
    profile_flow::save_game(game);
    achievement_toast::queue_achievement_toasts(game.toast_view, unlocked);
    for (const game_data::Achievement& achievement : unlocked)
        names.emplace_back(achievement.name);
    return names;
}

} // namespace orvik::progress_flow
