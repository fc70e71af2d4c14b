#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvik {

// What the buttons of the table and of the menus call. The round operations check their own
// preconditions, so the buttons are never disabled; an entry the controller has not set makes
// its button do nothing.
struct GameActions {
    std::function<void()> hit;
    std::function<void()> stay;
    std::function<void()> start_round;
    std::function<void()> player_double;
    std::function<void()> player_split;
    std::function<void()> take_insurance;
    std::function<void()> decline_insurance;
    std::function<void()> surrender;
    std::function<void()> clear_all_bet;
    std::function<void()> back_to_menu;
    // The result panels' buttons.
    std::function<void()> prepare_next_hand;
    std::function<void()> reset_current_mode;
    std::function<void()> reset_game;
    // The tutorial's panels: the welcome's start, the next lesson, and the way out.
    std::function<void()> start_tutorial;
    std::function<void()> next_tutorial_lesson;
    std::function<void()> finish_tutorial;
    // The menus' ways out: to the table in a mode, and quitting.
    std::function<void(const std::string& mode)> transition_to_game;
    std::function<void()> quit_game;
    // A negative value takes one chip of that value back off the bet.
    std::function<void(std::int64_t value, const std::string& color)> add_bet;
    // A click on the cigarette pack in accessory slot 0 to 3.
    std::function<void(int slot_index)> trigger_cigarette_puff;

    // The settings screen's switches; the screen redraws itself after each.
    std::function<void()> toggle_sound;
    // The coach's İPUCU switch, which the table's T key works too.
    std::function<void()> toggle_hint;
    std::function<void()> toggle_borderless_fullscreen;
    std::function<void(std::int64_t deck_count)> set_decks;
    // The profile slots screen: it saves before it shows the slots, and each slot operation
    // draws the screen again.
    std::function<void()> save_game;
    std::function<void(const std::string& slot)> create_profile_slot;
    std::function<void(const std::string& slot)> switch_profile_slot;
    std::function<void(const std::string& slot)> rename_profile_slot;
    std::function<void(const std::string& slot)> delete_profile_slot;
    // The shop and the inventory: each redraws itself after the action. A purchase answers
    // whether it went through; a shard box answers with the line the shard shop shows.
    std::function<bool(const std::string& item_id)> buy_shop_item;
    std::function<std::string(const std::string& box_id)> buy_accessory_shard_box;
    std::function<void(const std::string& item_id)> equip_item;
    std::function<void(const std::string& accessory_id, int slot_index)> equip_accessory;
    std::function<void(int slot_index)> clear_accessory_slot;
    // The profile screen: it evaluates the achievements before it draws; a prestige draws it
    // again.
    std::function<void()> update_achievements;
    std::function<void()> perform_prestige;
};

// A button's command: it runs the entry as it is set at click time, so a button made before the
// controller wires its operations still works; an unset entry does nothing.
inline std::function<void()> action_command(const GameActions& actions,
                                            std::function<void()> GameActions::*entry) {
    return [&actions, entry] {
        if (const std::function<void()> run = actions.*entry)
            run();
    };
}

// The same for an entry that takes an argument, fixed when the button is made.
template <typename Arg>
std::function<void()> action_command(const GameActions& actions,
                                     std::function<void(const Arg&)> GameActions::*entry, Arg argument) {
    return [&actions, entry, argument = std::move(argument)] {
        if (const std::function<void(const Arg&)> run = actions.*entry)
            run(argument);
    };
}

// What the game screen asks the tutorial whenever it draws a button or a label. Unset, no button
// glows and the mode label names no lesson.
struct TutorialQueries {
    // Whether the button with this label is the action to press.
    std::function<bool(const std::string& label)> should_glow_button;
    // The action expected next; "bet" makes the chips glow.
    std::function<std::string()> primary_action;
    std::function<int()> lesson_count;
    // The game screen's label of an action, "" for none.
    std::function<std::string(const std::string& action)> action_label;
    // Whether the lesson takes this action ("hit", "bet", "start_round" …) now; unset, every
    // action is the table's own to allow.
    std::function<bool(const std::string& action)> takes;
    // A lesson panel on the table keeps the buttons' glow running.
    std::function<void()> ensure_glow;
};

} // namespace orvik
