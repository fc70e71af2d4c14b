#include "app/screen_flow.h"

#include <exception>
#include <string>

#include <QCoreApplication>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/insurance.h"
#include "app/round_flow.h"
#include "app/settlement.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "platform/diagnostics.h"
#include "scene/game_screen_ui.h"
#include "scene/panel_widgets.h"
#include "screens/main_menu.h"
#include "screens/menu_screen.h"
#include "screens/press_start_screen.h"
#include "screens/settings_screen.h"
#include "services/animation_service.h"
#include "services/dealer_persona.h"
#include "services/save_manager.h"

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
    round_flow::finish_dealer_turn(game);
    ++game.round_token;
    animation_service::cancel_card_animations(game);
    // The card-theme effects and the accessory puff stop here too.
}

void clear_table(BlackjackVelmoraMaster& game) {
    round_flow::clear_hands(game);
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
    menu_screen::destroy_container_widgets(game);
}

void transition_to_game(BlackjackVelmoraMaster& game, std::string_view mode) {
    void_round(game);
    game.lit_cigarette_slot.reset();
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
    if (game.game_mode != GAME_MODE_TUTORIAL && settlement::ensure_playable_balance(game))
        save_manager::save_game(game);

    game.in_menu = false;
    menu_screen::stop_menu_animations(game);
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
    save_manager::save_game(game);
    clear_container(game);
    transition_to_game(game, mode);
}

void show_first_screen(BlackjackVelmoraMaster& game, const std::optional<std::string>& mode) {
    settings_screen::apply_window_mode(game);
    if (mode)
        transition_to_game(game, *mode);
    else
        press_start_screen::show_press_start_screen(game);
}

void back_to_menu(BlackjackVelmoraMaster& game) {
    void_round(game);
    game.lit_cigarette_slot.reset();
    game.in_menu = true;
    game.is_bankrupt = false;
    game.status_message.clear();
    game.level_reward_message.reset();
    game.insurance_pending = false;
    game.insurance_message.clear();
    panel_widgets::clear_insurance_widgets(game);
    game.awaiting_new_bet = false;
    game.falling_cards.clear();

    // A race or a lesson is played on a balance of its own: the player's comes back, and the
    // hand on the table, dealt for that mode, goes.
    if (game.game_mode == GAME_MODE_RACE && game.race_original_balance) {
        game.balance = *game.race_original_balance;
        game.race_original_balance.reset();
        game.race_ai_players.clear();
        game.race_winner.reset();
        clear_table(game);
        game.game_mode = GAME_MODE_CLASSIC;
    } else if (game.game_mode == GAME_MODE_TUTORIAL && game.tutorial_original_balance) {
        game.balance = *game.tutorial_original_balance;
        game.tutorial_original_balance.reset();
        game.tutorial_round_result.reset();
        game.tutorial_message.clear();
        game.tutorial_allowed_actions.clear();
        clear_table(game);
        game.game_mode = GAME_MODE_CLASSIC;
    }
    main_menu::show_main_menu(game);
}

void reset_game(BlackjackVelmoraMaster& game) {
    void_round(game);
    if (game.game_mode == GAME_MODE_RACE && game.race_original_balance) {
        game.balance = *game.race_original_balance;
        game.race_original_balance.reset();
        game.race_ai_players.clear();
        game.race_winner.reset();
        game.game_mode = GAME_MODE_CLASSIC;
    } else {
        game.balance = constants::INITIAL_BALANCE;
    }
    clear_table(game);
    game.stats.current_run_completed = false;
    save_manager::save_game(game);
    main_menu::show_main_menu(game);
}

void quit_game(BlackjackVelmoraMaster& game) {
    // The devil-card shine and the neon stop here too.
    try {
        save_manager::save_game(game);
    } catch (const std::exception& e) {
        log_line(std::string("[UYARI] Çıkış sırasında kayıt hatası: ") + e.what());
    }
    game.save_writer.wait();
    game.root.close();
    QCoreApplication::quit();
}

} // namespace orvik::screen_flow
