#pragma once

#include "screens/menu_view.h"

namespace orvik {

// The main menu: the game's name, the active profile, seven casino buttons and a rain of
// falling cards. Every way back to the menus ends here.
namespace main_menu {

inline constexpr int BUTTON_WIDTH = 205;
inline constexpr int BUTTON_HEIGHT = 47;
// Space above and below each button of the column.
inline constexpr int BUTTON_PAD = 6;
inline constexpr int FIRST_DRAW_MS = 10;
// The canvas may not have its final size at the first drawing.
inline constexpr int SECOND_DRAW_MS = 100;
inline constexpr int FIRST_FALL_MS = 200;
// The cards' speeds and their chance to appear are per 30 ms step; a frame takes three steps at
// once. Each frame costs a paint and a round trip to the display whatever it moves, so fewer
// frames are what keeps the menu at rest cheap.
inline constexpr int FALL_STEP_MS = 30;
inline constexpr int FALL_STEPS_PER_TICK = 3;
inline constexpr int FALL_TICK_MS = FALL_STEP_MS * FALL_STEPS_PER_TICK;
inline constexpr int FALL_RETRY_MS = 100;

// Builds the menu on a fresh menu canvas and starts the falling cards.
void show_main_menu(const MenuView& view);
// Draws the background, frame, title and profile line for the canvas's current size and
// centres the button column; also the resize handler.
void draw_menu_content(const MenuView& view);
// One tick of the falling cards; re-arms itself while the menu is shown.
void animate_falling_cards(const MenuView& view);

} // namespace main_menu
} // namespace orvik
