#include "app/screen_flow.h"

#include <exception>
#include <string>

#include <QCoreApplication>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/insurance.h"
#include "app/profile_flow.h"
#include "app/round_flow.h"
#include "app/settlement.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "platform/diagnostics.h"
#include "scene/card_theme_effects.h"
#include "scene/game_screen_ui.h"
#include "scene/panel_widgets.h"
#include "scene/table_accessories.h"
#include "screens/main_menu.h"
#include "screens/menu_screen.h"
#include "screens/press_start_screen.h"
#include "screens/settings_screen.h"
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
    round_flow::finish_dealer_turn(game);
    ++game.round.round_token;
    round_flow::cancel_card_animations(game);
    card_theme_effects::stop_diamond_glitter(game.table);
    card_theme_effects::stop_devil_card_shine(game.table);
    card_theme_effects::stop_vegas_neon_animation(game.table);
    table_accessories::stop_cigarette_animation(game.table);
}

void clear_table(BlackjackVelmoraMaster& game) {
    round_flow::clear_hands(game);
    game.round.deck = game.engine.create_deck();
    game.round.is_bankrupt = false;
    game.round.is_run_complete = false;
    game.round.game_over = true;
    game.round.animating = false;
    game.round.status_message.clear();
    game.round.level_reward_message.reset();
    game.round.awaiting_new_bet = false;
}

void clear_container(BlackjackVelmoraMaster& game) {
    menu_screen::destroy_container_widgets(game.menus);
}

void transition_to_game(BlackjackVelmoraMaster& game, std::string_view mode) {
    void_round(game);
    game.effects.lit_cigarette_slot.reset();
    game.round.game_mode = known_mode(mode);
    insurance::clear_insurance(game);
    dealer_persona::choose_dealer_name(game.dealer, game.random);
    dealer_persona::dealer_say(game.dealer, game.random, "welcome");

    // Race and tutorial set themselves up here.
    if (game.round.game_mode == GAME_MODE_RUN) {
        // A new run starts from the current balance.
        game.progress.stats.current_run_completed = false;
        game.round.is_run_complete = false;
    } else if (game.round.game_mode == GAME_MODE_CLASSIC) {
        game.round.is_run_complete = false;
    }
    if (game.round.game_mode != GAME_MODE_TUTORIAL && settlement::ensure_playable_balance(game))
        profile_flow::save_game(game);

    game.screen.in_menu = false;
    menu_screen::stop_menu_animations(game.menus);
    clear_container(game);
    game.menu_widgets.menu_canvas = nullptr;
    game.menu_widgets.menu_btn_frame = nullptr;
    game_screen_ui::setup_game_ui(game.table);
    game.scheduler.after(ENTRY_REDRAW_MS, [&game] { game_screen_ui::render_scene(game.table); });
}

void reset_current_mode(BlackjackVelmoraMaster& game) {
    void_round(game);
    const std::string mode = game.round.game_mode;
    game.round.balance = constants::INITIAL_BALANCE;
    clear_table(game);
    if (mode == GAME_MODE_RUN)
        game.progress.stats.current_run_completed = false;
    profile_flow::save_game(game);
    clear_container(game);
    transition_to_game(game, mode);
}

void show_first_screen(BlackjackVelmoraMaster& game, const std::optional<std::string>& mode) {
    settings_screen::apply_window_mode(game.menus);
    if (mode)
        transition_to_game(game, *mode);
    else
        press_start_screen::show_press_start_screen(game.menus);
}

void back_to_menu(BlackjackVelmoraMaster& game) {
    void_round(game);
    game.effects.lit_cigarette_slot.reset();
    game.screen.in_menu = true;
    game.round.is_bankrupt = false;
    game.round.status_message.clear();
    game.round.level_reward_message.reset();
    game.round.insurance_pending = false;
    game.round.insurance_message.clear();
    panel_widgets::clear_insurance_widgets(game.table_widgets);
    game.round.awaiting_new_bet = false;
    game.menu_widgets.falling_cards.clear();

    // A race or a lesson is played on a balance of its own: the player's comes back, and the
    // hand on the table, dealt for that mode, goes.
    if (game.round.game_mode == GAME_MODE_RACE && game.race.original_balance) {
        game.round.balance = *game.race.original_balance;
        game.race.original_balance.reset();
        game.race.ai_players.clear();
        game.race.winner.reset();
        clear_table(game);
        game.round.game_mode = GAME_MODE_CLASSIC;
    } else if (game.round.game_mode == GAME_MODE_TUTORIAL && game.tutorial.original_balance) {
        game.round.balance = *game.tutorial.original_balance;
        game.tutorial.original_balance.reset();
        game.tutorial.round_result.reset();
        game.tutorial.message.clear();
        game.tutorial.allowed_actions.clear();
        clear_table(game);
        game.round.game_mode = GAME_MODE_CLASSIC;
    }
    main_menu::show_main_menu(game.menus);
}

void reset_game(BlackjackVelmoraMaster& game) {
    void_round(game);
    if (game.round.game_mode == GAME_MODE_RACE && game.race.original_balance) {
        game.round.balance = *game.race.original_balance;
        game.race.original_balance.reset();
        game.race.ai_players.clear();
        game.race.winner.reset();
        game.round.game_mode = GAME_MODE_CLASSIC;
    } else {
        game.round.balance = constants::INITIAL_BALANCE;
    }
    clear_table(game);
    game.progress.stats.current_run_completed = false;
    profile_flow::save_game(game);
    main_menu::show_main_menu(game.menus);
}

void quit_game(BlackjackVelmoraMaster& game) {
    card_theme_effects::stop_devil_card_shine(game.table);
    card_theme_effects::stop_vegas_neon_animation(game.table);
    try {
        profile_flow::save_game(game);
    } catch (const std::exception& e) {
        log_line(std::string("[UYARI] Çıkış sırasında kayıt hatası: ") + e.what());
    }
    game.save_writer.wait();
    game.window.root.close();
    QCoreApplication::quit();
}

} // namespace orvik::screen_flow
