#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace orvik {

class BlackjackVelmoraMaster;

// The settings screen (sound, window mode, decks in the shoe) and the window mode itself, which
// is one setting for the whole installation, applied at start-up and on every profile switch.
namespace settings_screen {

// Builds the screen on the menu canvas; every change redraws it.
void open_settings(BlackjackVelmoraMaster& game);
// Takes 1, 4, 6 or 8 decks (anything else is ignored): the next shoe has that many, and so does
// the shoe at once when no hand is in play.
void set_decks(BlackjackVelmoraMaster& game, std::int64_t deck_count);
// Switches between the normal window and the borderless one covering the screen, and saves.
void toggle_borderless_fullscreen(BlackjackVelmoraMaster& game);
// Makes the main window match settings.borderless_fullscreen.
void apply_window_mode(BlackjackVelmoraMaster& game);

// A window's geometry as "WxH+X+Y", or "WxH" while it has no place on the screen yet.
std::string geometry_text(const QWidget& window);

} // namespace settings_screen
} // namespace orvik
