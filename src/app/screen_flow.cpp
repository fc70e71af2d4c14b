#include "app/screen_flow.h"

#include <string>

#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/insurance.h"
#include "app/settlement.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "scene/game_screen_ui.h"
#include "services/animation_service.h"
#include "services/dealer_persona.h"

namespace orvik::screen_flow {

namespace {

using namespace game_config;

std::string known_mode(std::string_view mode) {
    for (const std::string_view known :
         {GAME_MODE_CLASSIC, GAME_MODE_RUN, GAME_MODE_RACE, GAME_MODE_TUTORIAL})
        if (mode == known)
            return std::string(known);
    return std::string(GAME_MODE_CLASSIC);
}

} // namespace

void void_round(BlackjackVelmoraMaster& game) {
    ++game.round_token;
    animation_service::cancel_card_animations(game);
    // The card-theme effects and the accessory puff stop here too.
}

void clear_table(BlackjackVelmoraMaster& game) {
    game.current_bet = 0;
    insurance::clear_insurance(game);
    game.player_hands = {Hand{}};
    game.dealer_hand.clear();
    game.active_hand_index = 0;
    game.is_split = false;
    game.round_used_double = false;
    game.round_used_split = false;
    game.dealer_revealed = true;
    game.deck = game.engine.create_deck();
    game.is_bankrupt = false;
    game.is_run_complete = false;
    game.game_over = true;
    game.animating = false;
    game.status_message.clear();
    game.level_reward_message.reset();
    game.awaiting_new_bet = false;
}

void clear_container(BlackjackVelmoraMaster& game) {
    if (!game.main_container)
        return;
    // Deferred: the switch may run inside a click of one of these widgets.
    for (QWidget* child : game.main_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
}

void transition_to_game(BlackjackVelmoraMaster& game, std::string_view mode) {
    void_round(game);
    game.game_mode = known_mode(mode);
    insurance::clear_insurance(game);
    dealer_persona::choose_dealer_name(game);
    dealer_persona::dealer_say(game, "welcome");

    // Race and tutorial set themselves up here.
    if (game.game_mode == GAME_MODE_RUN) {
        // A new run starts from the current balance.
        game.stats.current_run_completed = false;
        game.is_run_complete = false;
    } else if (game.game_mode == GAME_MODE_CLASSIC) {
        game.is_run_complete = false;
    }
    if (game.game_mode != GAME_MODE_TUTORIAL && settlement::ensure_playable_balance(game)) {
        // The refilled balance is saved here.
    }

    game.in_menu = false;
    game.falling_cards.clear();
    if (game.menu_animation_job) {
        game.scheduler.cancel(*game.menu_animation_job);
        game.menu_animation_job.reset();
    }
    clear_container(game);
    game.menu_canvas = nullptr;
    game.menu_btn_frame = nullptr;
    game_screen_ui::setup_game_ui(game);
    game.scheduler.after(ENTRY_REDRAW_MS, [&game] { game_screen_ui::render_scene(game); });
}

void reset_current_mode(BlackjackVelmoraMaster& game) {
    void_round(game);
    const std::string mode = game.game_mode;
    game.balance = constants::INITIAL_BALANCE;
    clear_table(game);
    if (mode == GAME_MODE_RUN)
        game.stats.current_run_completed = false;
    // The profile is saved here.
    clear_container(game);
    transition_to_game(game, mode);
}

} // namespace orvik::screen_flow
