/*
 * Each setting change writes the profile's settings and saves at once through
 * profile_flow::save_game. The deck choice also updates the engine, and between hands it updates
 * the shoe as well. The window mode is applied to the menus before the save.
 */
#include "app/settings_flow.h"

#include <algorithm>

#include "app/blackjack_velmora_master.h"
#include "app/profile_flow.h"
#include "data/constants.h"
#include "screens/settings_screen.h"

namespace orvik::settings_flow {

void toggle_sound(BlackjackVelmoraMaster& game) {
    game.profile.settings.sound_on = !game.profile.settings.sound_on;
    profile_flow::save_game(game);
}

void set_decks(BlackjackVelmoraMaster& game, std::int64_t deck_count) {
    // A count that is not in constants::DECK_CHOICES returns before anything is changed, saved or
    // played, so a stray value such as 3 leaves both the profile and the engine as they were.
    if (std::ranges::find(constants::DECK_CHOICES, deck_count) == constants::DECK_CHOICES.end())
        return;
    game.profile.settings.deck_count = deck_count;
    game.engine.deck_count = static_cast<int>(deck_count);
    // A hand in play keeps its shoe; every hand is dealt from a new one.
    if (game.round.game_over)
        game.round.deck = game.engine.create_deck();
    profile_flow::save_game(game);
    game.play_sound("click");
}

void toggle_borderless_fullscreen(BlackjackVelmoraMaster& game) {
    SettingsRecord& settings = game.profile.settings;
    settings.borderless_fullscreen = !settings.borderless_fullscreen;
    game.profile.global_settings["borderless_fullscreen"] = settings.borderless_fullscreen;
    settings_screen::apply_window_mode(game.menus);
    profile_flow::save_game(game);
}

} // namespace orvik::settings_flow
