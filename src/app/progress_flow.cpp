#include "app/progress_flow.h"

#include "app/blackjack_velmora_master.h"
#include "app/profile_flow.h"
#include "app/run_flow.h"
#include "app/table_money.h"
#include "scene/game_screen_ui.h"
#include "screens/profile_screen.h"
#include "services/achievement_service.h"
#include "services/progression_service.h"
#include "ui/achievement_toast.h"

namespace orvik::progress_flow {

namespace {

// The reward text's word on where a level's cash went, when the table plays on a balance of its
// own: not there, but to the balance the player keeps.
constexpr std::string_view SET_ASIDE_NOTE = " klasik bakiyene eklendi";
constexpr std::string_view RUN_NOTE = " klasik bakiyene eklendi\nRun hedefine de sayıldı";

} // namespace

void check_level(BlackjackVelmoraMaster& game) {
    const bool run = run_flow::run_at_table(game);
    const std::string_view note = run ? RUN_NOTE : table_money::set_aside_balance(game) ? SET_ASIDE_NOTE : "";
    const progression_service::LevelUps level_ups =
        progression_service::check_level(game.progress, table_money::players_balance(game), note);
    if (run)
        game.run.level_cash += level_ups.cash;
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
    // Shown once, over the profile screen where the prestige is done, never on the table.
    game.screen.prestige_reward =
        progression_service::prestige(game.progress, table_money::players_balance(game));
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
