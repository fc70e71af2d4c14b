#pragma once

#include <string_view>

namespace orvik {

class BlackjackVelmoraMaster;

// Switching between the table and the other screens. Every switch first voids the hand in play,
// so nothing still pending for it acts on the new screen.
namespace screen_flow {

// The table is drawn once more this long after it is entered, when its layout has settled.
inline constexpr int ENTRY_REDRAW_MS = 100;

// Enters the game screen in `mode` (an unknown mode means "CLASSIC"). A bet or a hand left on
// the table when it was last left is still there.
void transition_to_game(BlackjackVelmoraMaster& game, std::string_view mode = "CLASSIC");

// "YENİ RUN" and "TEKRAR YARIŞ": the current mode afresh, with a fresh balance.
void reset_current_mode(BlackjackVelmoraMaster& game);

// Raises the round token and ends the card animation: every step pending for the hand on the
// table becomes void.
void void_round(BlackjackVelmoraMaster& game);

// An empty table ready for a bet: no stake, no cards, a fresh shoe, nothing settled or pending.
// The run's completion flag in the stats is left to the caller.
void clear_table(BlackjackVelmoraMaster& game);

// Destroys every widget of the screen shown in main_container.
void clear_container(BlackjackVelmoraMaster& game);

} // namespace screen_flow
} // namespace orvik
