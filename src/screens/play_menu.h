#pragma once

#include "screens/menu_view.h"

namespace orvik {

// The play menu: four mode cards with their start buttons, and an information panel that
// compares the classic table, the run and the race.
namespace play_menu {

inline constexpr int PANEL_W = 1180;
// Tall enough for the mode cards and their buttons, with no empty band below them.
inline constexpr int PANEL_H = 350;
inline constexpr int MODE_BUTTON_W = 170;
inline constexpr int MODE_BUTTON_H = 50;
inline constexpr int BACK_BUTTON_W = 220;

// Builds the play menu on the menu canvas, laid out once for its size at opening.
void open_play_menu(const MenuView& view);
// Opens the information panel, or closes it when it is open.
void toggle_mode_info_panel(const MenuView& view);
// Removes the information panel and shows the mode cards and buttons again.
void close_mode_info_panel(const MenuView& view);

} // namespace play_menu
} // namespace orvik
