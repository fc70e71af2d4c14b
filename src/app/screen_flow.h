#pragma once

#include <optional>
#include <string>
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

// "YENİ RUN" and "TEKRAR YARIŞ": the current mode afresh, with a fresh balance of its own.
void reset_current_mode(BlackjackVelmoraMaster& game);

// The end of start-up: the window mode the save asks for, then the press-start screen, or the
// table at once in `mode` (a developer's way in).
void show_first_screen(BlackjackVelmoraMaster& game, const std::optional<std::string>& mode = std::nullopt);

// Leaves any screen for the main menu, with the player's own money on the table. A classic hand
// stays frozen there, a run is kept with its hand until RUN is entered again; a race or a
// lesson gives the player's balance back.
void back_to_menu(BlackjackVelmoraMaster& game);

// "ANA MENÜYE DÖN" after a bankruptcy or a finished race: a bankrupt classic player gets a fresh
// balance; a race or a run gives the player's own balance back. Saved, then the main menu.
void reset_game(BlackjackVelmoraMaster& game);

// "ÇIKIŞ": saves and ends the program. Closing the window by its frame does not save.
void quit_game(BlackjackVelmoraMaster& game);

// Raises the round token and ends the card animation, the card-theme effects and the smoke:
// every step pending for the hand on the table becomes void. In classic and run play what the
// table waited for is first completed at once (round_flow::complete_pending_steps), so the hand
// is left whole.
void void_round(BlackjackVelmoraMaster& game);

// When the table plays on a balance of its own (a run, a race, a lesson), leaves it and puts the
// player's classic money back on the table, in classic mode; true when it did.
bool leave_own_balance_mode(BlackjackVelmoraMaster& game);

// An empty table ready for a bet: no stake, no cards, a fresh shoe, nothing settled or pending.
// The run's completion flag in the stats is left to the caller.
void clear_table(BlackjackVelmoraMaster& game);

// Destroys every widget of the screen shown in main_container.
void clear_container(BlackjackVelmoraMaster& game);

} // namespace screen_flow
} // namespace orvik
