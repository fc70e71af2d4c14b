/*
 * Switches the game between the table and the menus. Every switch starts with void_round: it
 * completes or drops what the hand on the table was waiting for, then raises the round token so
 * nothing still pending can act on the next screen. leave_own_balance_mode then returns the run,
 * race or tutorial to the player's classic money, and the next mode is set up after that.
 * transition_to_game is the one way onto the table and is shared by reset_current_mode and
 * show_first_screen. quit_game waits for the save writer before the window closes.
 */
#include "app/screen_flow.h"

#include <exception>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/coach_flow.h"
#include "app/profile_flow.h"
#include "app/race_flow.h"
#include "app/round_flow.h"
#include "app/run_flow.h"
#include "app/settlement.h"
#include "app/table_money.h"
#include "app/tutorial_flow.h"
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

// Any mode string other than the four known ones comes back as classic; "RACE", for example,
// returns "RACE".
std::string known_mode(std::string_view mode) {
    for (const std::string_view known :
         {GAME_MODE_CLASSIC, GAME_MODE_RUN, GAME_MODE_RACE, GAME_MODE_TUTORIAL})
        if (mode == known)
            return std::string(known);
    return std::string(GAME_MODE_CLASSIC);
}

} // namespace

void void_round(BlackjackVelmoraMaster& game) {
    // Classic and run hands stay the player's; race and tutorial hands go with their table.
    if (game.round.game_mode == GAME_MODE_CLASSIC || game.round.game_mode == GAME_MODE_RUN)
        round_flow::complete_pending_steps(game);
    // Pending steps are completed first, while the token still matches them; once it is raised,
    // any flight landing or held step still queued sees a stale token and does nothing.
    ++game.round.round_token;
    round_flow::cancel_card_animations(game);
    card_theme_effects::stop_diamond_glitter(game.table);
    card_theme_effects::stop_devil_card_shine(game.table);
    card_theme_effects::stop_vegas_neon_animation(game.table);
    table_accessories::stop_cigarette_animation(game.table);
}

void clear_table(BlackjackVelmoraMaster& game) {
    round_flow::clear_hands(game);
    // The table gets a fresh shoe from the engine, so no card dealt earlier comes back into play.
    game.round.deck = game.engine.create_deck();
    game.round.is_bankrupt = false;
    game.round.is_run_complete = false;
    // With game_over set and awaiting_new_bet cleared, no hand is in play and no result panel
    // waits.
    game.round.game_over = true;
    game.round.animating = false;
    game.round.status_message.clear();
    game.round.level_reward_message.reset();
    game.round.awaiting_new_bet = false;
}

void clear_container(BlackjackVelmoraMaster& game) {
    menu_screen::destroy_container_widgets(game.menus);
}

bool leave_own_balance_mode(BlackjackVelmoraMaster& game) {
    // A run is recognised by its stored classic balance, not by the mode. A race or a lesson needs
    // both its mode and its stored balance, so a table without one keeps its money and returns
    // false.
    if (run_flow::run_at_table(game)) {
        run_flow::leave_run(game);
        return true;
    }
    if (game.round.game_mode == GAME_MODE_RACE && game.race.original_balance) {
        game.race.ai_players.clear();
        game.race.winner.reset();
        // The exchange empties the stored balance, so a second call for the same race finds
        // nothing to return.
        table_money::return_classic_table(game, *std::exchange(game.race.original_balance, std::nullopt));
        return true;
    }
    if (game.round.game_mode == GAME_MODE_TUTORIAL && game.tutorial.original_balance) {
        game.tutorial.round_result.reset();
        game.tutorial.message.clear();
        game.tutorial.allowed_actions.clear();
        table_money::return_classic_table(game, *std::exchange(game.tutorial.original_balance, std::nullopt));
        return true;
    }
    return false;
}

void transition_to_game(BlackjackVelmoraMaster& game, std::string_view mode) {
    void_round(game);
    game.effects.lit_cigarette_slot.reset();
    // Its result is not needed here: the mode is set on the next line either way.
    leave_own_balance_mode(game);
    game.round.game_mode = known_mode(mode);
    // An open insurance offer stays with its hand; the panel is drawn again from it.
    panel_widgets::clear_insurance_widgets(game.table_widgets);
    dealer_persona::choose_dealer_name(game.dealer, game.random);
    dealer_persona::dealer_say(game.dealer, game.random, "welcome");

    // Each own-balance mode sets its money up only after the classic table has been restored
    // above.
    if (game.round.game_mode == GAME_MODE_RUN)
        run_flow::enter_run(game);
    else if (game.round.game_mode == GAME_MODE_RACE)
        race_flow::setup_race_mode(game);
    else if (game.round.game_mode == GAME_MODE_TUTORIAL)
        tutorial_flow::setup_tutorial_mode(game);
    else if (game.round.game_mode == GAME_MODE_CLASSIC)
        game.round.is_run_complete = false;
    // Tutorial tables are left out of this step. Other modes are saved only when
    // ensure_playable_balance returns true.
    if (game.round.game_mode != GAME_MODE_TUTORIAL && settlement::ensure_playable_balance(game))
        profile_flow::save_game(game);

    game.screen.in_menu = false;
    menu_screen::stop_menu_animations(game.menus);
    clear_container(game);
    // The menu pointers are cleared because clear_container has just destroyed the widgets they
    // pointed to.
    game.menu_widgets.menu_canvas = nullptr;
    game.menu_widgets.menu_btn_frame = nullptr;
    game_screen_ui::setup_game_ui(game.table);
    // A decision saved before a quit is played on before the player can press anything.
    round_flow::resume_decision(game);
    // A hand brought back to the table waits for the player as it did.
    coach_flow::follow_hand(game);
    // The redraw is queued on the scheduler and runs after the layout has settled.
    game.scheduler.after(ENTRY_REDRAW_MS, [&game] { game_screen_ui::render_scene(game.table); });
    // What is played here may not be kept: the player is told at every table, not only at start.
    profile_flow::notice_saving_off(game);
}

void reset_current_mode(BlackjackVelmoraMaster& game) {
    void_round(game);
    // The mode is copied here because leave_run and clear_table can switch the table back to
    // classic before it is re-entered below.
    const std::string mode = game.round.game_mode;
    if (run_flow::run_at_table(game)) {
        // The run ends here, whatever its state; entering RUN below starts the next one.
        run_flow::leave_run(game);
        // Dropping the kept run means enter_run finds nothing to restore, so it starts from
        // INITIAL_BALANCE with level_cash at 0.
        game.run.kept.reset();
    } else {
        // Outside a run, the balance is reset to the start amount and the table emptied before the
        // mode is entered again.
        game.round.balance = constants::INITIAL_BALANCE;
        clear_table(game);
    }
    // The reset state is saved before the mode is entered again, so a quit in between keeps the
    // fresh start.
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
    paint_ahead(game.assets, game.scheduler);
}

void back_to_menu(BlackjackVelmoraMaster& game) {
    void_round(game);
    game.effects.lit_cigarette_slot.reset();
    // The menu flag is set before any money is moved back.
    game.screen.in_menu = true;
    // First, while a bankrupt run can still be told from one under way.
    leave_own_balance_mode(game);
    game.round.is_bankrupt = false;
    game.round.status_message.clear();
    game.round.level_reward_message.reset();
    panel_widgets::clear_insurance_widgets(game.table_widgets);
    game.round.awaiting_new_bet = false;
    game.menu_widgets.falling_cards.clear();
    main_menu::show_main_menu(game.menus);
}

void reset_game(BlackjackVelmoraMaster& game) {
    void_round(game);
    // False means classic play, the only mode here without a balance of its own; only classic play
    // gets a cleared table and a playable balance.
    if (!leave_own_balance_mode(game)) {
        // Classic play went bankrupt: it starts afresh.
        clear_table(game);
        settlement::ensure_playable_balance(game);
    }
    game.progress.stats.current_run_completed = false;
    profile_flow::save_game(game);
    main_menu::show_main_menu(game.menus);
}

void quit_game(BlackjackVelmoraMaster& game) {
    card_theme_effects::stop_devil_card_shine(game.table);
    card_theme_effects::stop_vegas_neon_animation(game.table);
    try {
        // A failed save is logged and the quit goes on, so the program still closes.
        profile_flow::save_game(game);
    } catch (const std::exception& e) {
        log_line(std::string("[UYARI] Çıkış sırasında kayıt hatası: ") + e.what());
    }
    // Waits for the save writer before the window closes and the event loop ends.
    game.save_writer.wait();
    game.window.root.close();
    QCoreApplication::quit();
}

} // namespace orvik::screen_flow
