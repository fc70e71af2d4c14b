/*
 * Fills the game's GameActions and TutorialQueries tables with callables that forward to the free
 * functions of the round, insurance, screen, tutorial, settings, coach, profile, slot, collection,
 * progress and accessory flows. Each callable captures the game by reference and passes it as the
 * first argument, so the game must outlive every holder of these tables. The constructor of
 * BlackjackVelmoraMaster calls this once, after the table, menus and loaded save are in place.
 */
#include "app/action_wiring.h"

#include "app/accessory_flow.h"
#include "app/blackjack_velmora_master.h"
#include "app/coach_flow.h"
#include "app/collection_flow.h"
#include "app/insurance.h"
#include "app/profile_flow.h"
#include "app/progress_flow.h"
#include "app/round_flow.h"
#include "app/screen_flow.h"
#include "app/settings_flow.h"
#include "app/slot_flow.h"
#include "app/tutorial_flow.h"
#include "data/tutorial_lessons.h"

namespace orvik::action_wiring {

void wire_game_actions(BlackjackVelmoraMaster& game) {
    GameActions& actions = game.game_actions;
    // Turns an operation that takes only the game into a callable with no arguments; the function
    // pointer is captured by value, the game by reference.
    const auto bind = [&game](void (*operation)(BlackjackVelmoraMaster&)) {
        return [&game, operation] { operation(game); };
    };
    // Same as bind for slot operations: the callable takes the slot's string and forwards it after
    // the game.
    const auto bind_slot = [&game](void (*operation)(BlackjackVelmoraMaster&, const std::string&)) {
        return [&game, operation](const std::string& slot) { operation(game, slot); };
    };
    actions.hit = bind(round_flow::hit);
    actions.stay = bind(round_flow::stay);
    actions.start_round = bind(round_flow::start_round);
    actions.player_double = bind(round_flow::player_double);
    actions.player_split = bind(round_flow::player_split);
    actions.take_insurance = bind(insurance::take_insurance);
    actions.decline_insurance = bind(insurance::decline_insurance);
    actions.surrender = bind(round_flow::surrender);
    actions.clear_all_bet = bind(round_flow::clear_all_bet);
    actions.prepare_next_hand = bind(round_flow::prepare_next_hand);
    actions.reset_current_mode = bind(screen_flow::reset_current_mode);
    actions.back_to_menu = bind(screen_flow::back_to_menu);
    actions.reset_game = bind(screen_flow::reset_game);
    actions.quit_game = bind(screen_flow::quit_game);
    actions.start_tutorial = bind(tutorial_flow::start_tutorial);
    actions.next_tutorial_lesson = bind(tutorial_flow::next_tutorial_lesson);
    actions.finish_tutorial = bind(tutorial_flow::finish_tutorial);
    TutorialQueries& tutorial = game.tutorial_queries;
    // The tutorial queries read the game's current tutorial state at each call, not when they are
    // wired.
    tutorial.should_glow_button = [&game](const std::string& label) {
        return tutorial_flow::tutorial_should_glow_button(game, label);
    };
    tutorial.primary_action = [&game] { return tutorial_flow::tutorial_primary_action(game); };
    // Captures nothing: the lesson count is read from the tutorial scenarios on every call.
    tutorial.lesson_count = [] { return static_cast<int>(game_data::tutorial_scenarios().size()); };
    // Assigned the function itself, since it needs no game.
    tutorial.action_label = tutorial_flow::tutorial_action_label;
    tutorial.takes = [&game](const std::string& action) {
        return tutorial_flow::tutorial_action_open(game, action);
    };
    tutorial.ensure_glow = [&game] { tutorial_flow::ensure_tutorial_button_glow(game); };
    actions.transition_to_game = [&game](const std::string& mode) {
        screen_flow::transition_to_game(game, mode);
    };
    // Bets carry an amount and a chip colour, so this entry is written out rather than built with
    // bind.
    actions.add_bet = [&game](std::int64_t value, const std::string& color) {
        round_flow::add_bet(game, value, color);
    };
    // The slot index is passed through unchecked; trigger_cigarette_puff ignores indices outside 0
    // to ACCESSORY_SLOT_COUNT - 1.
    actions.trigger_cigarette_puff = [&game](int slot_index) {
        accessory_flow::trigger_cigarette_puff(game, slot_index);
    };
    actions.toggle_sound = bind(settings_flow::toggle_sound);
    actions.toggle_hint = bind(coach_flow::toggle_hint);
    actions.toggle_borderless_fullscreen = bind(settings_flow::toggle_borderless_fullscreen);
    actions.set_decks = [&game](std::int64_t deck_count) { settings_flow::set_decks(game, deck_count); };
    actions.save_game = bind(profile_flow::save_game);
    actions.create_profile_slot = bind_slot(slot_flow::create_profile_slot);
    actions.switch_profile_slot = bind_slot(slot_flow::switch_profile_slot);
    actions.rename_profile_slot = bind_slot(slot_flow::rename_profile_slot);
    actions.delete_profile_slot = bind_slot(slot_flow::delete_profile_slot);
    // Unlike most entries, the two buying actions hand back whatever the collection flow returns.
    actions.buy_shop_item = [&game](const std::string& item_id) {
        return collection_flow::buy_shop_item(game, item_id);
    };
    actions.buy_accessory_shard_box = [&game](const std::string& box_id) {
        return collection_flow::buy_accessory_shard_box(game, box_id);
    };
    // equip_item forwards to equip_logic, not to a function of its own name.
    actions.equip_item = [&game](const std::string& item_id) { collection_flow::equip_logic(game, item_id); };
    actions.equip_accessory = [&game](const std::string& accessory_id, int slot_index) {
        collection_flow::equip_accessory(game, accessory_id, slot_index);
    };
    actions.clear_accessory_slot = [&game](int slot_index) {
        collection_flow::clear_accessory_slot(game, slot_index);
    };
    actions.update_achievements = [&game] { progress_flow::update_achievements(game); };
    actions.perform_prestige = bind(progress_flow::perform_prestige);
}

} // namespace orvik::action_wiring
