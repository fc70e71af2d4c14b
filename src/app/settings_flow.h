#pragma once

#include <cstdint>

namespace orvik {

class BlackjackVelmoraMaster;

// The settings screen's changes: each is made, saved and heard; the screen redraws itself.
namespace settings_flow {

void toggle_sound(BlackjackVelmoraMaster& game);
// Takes 1, 4, 6 or 8 decks (anything else is ignored): the next shoe has that many, and so does
// the shoe at once when no hand is in play.
void set_decks(BlackjackVelmoraMaster& game, std::int64_t deck_count);
// Switches between the normal window and the borderless one covering the screen.
void toggle_borderless_fullscreen(BlackjackVelmoraMaster& game);

} // namespace settings_flow
} // namespace orvik
