#pragma once

#include <cstdint>
#include <string>

#include "screens/menu_view.h"

class QWidget;

namespace orvik {

// The settings screen (sound, window mode, decks in the shoe) and the window mode itself, which
// is one setting for the whole installation, applied at start-up and on every profile switch.
namespace settings_screen {

// Builds the screen on the menu canvas; every change redraws it.
void open_settings(const MenuView& view);
// Makes the main window match the profile's settings.borderless_fullscreen.
void apply_window_mode(const MenuView& view);

// A window's geometry as "WxH+X+Y", or "WxH" while it has no place on the screen yet.
std::string geometry_text(const QWidget& window);

} // namespace settings_screen
} // namespace orvik
