#pragma once

#include "screens/menu_view.h"

namespace orvik {

// The title screen shown once at start-up: the game's name over the dimmed backdrop and a
// blinking prompt; a click, Return or the space bar opens the main menu.
namespace press_start_screen {

inline constexpr int FIRST_DRAW_MS = 10;
inline constexpr int BLINK_MS = 450;
// A newcomer names a profile first: the profile slots open this long after the main menu.
inline constexpr int PROFILE_SETUP_DELAY_MS = 250;

// Builds the screen on a fresh menu canvas and binds the ways out.
void show_press_start_screen(const MenuView& view);
// Draws the screen for the canvas's current size; also the resize handler.
void draw_press_start_content(const MenuView& view);
// One blink step of the prompt; re-arms itself while the canvas lives.
void animate_press_start_prompt(const MenuView& view);
// Opens the main menu, and on a first start the profile slots after it.
void enter_main_menu_from_press_start(const MenuView& view);

} // namespace press_start_screen
} // namespace orvik
