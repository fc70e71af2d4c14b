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

// "YENİ RUN" and "TEKRAR YARIŞ": the current mode afresh, with a fresh balance.
void reset_current_mode(BlackjackVelmoraMaster& game);

// The end of start-up: the window mode the save asks for, then the press-start screen, or the
// table at once in `mode` (a developer's way in).
void show_first_screen(BlackjackVelmoraMaster& game, const std::optional<std::string>& mode = std::nullopt);

// Leaves any screen for the main menu. A classic or run hand stays frozen on the table; a race
// or a lesson gives the player's own balance back.
void back_to_menu(BlackjackVelmoraMaster& game);

// "ANA MENÜYE DÖN" after a bankruptcy or a finished race: a fresh balance (or the one from
// before the race), an empty table, saved, then the main menu.
void reset_game(BlackjackVelmoraMaster& game);

// "ÇIKIŞ": saves and ends the program. Closing the window by its frame does not save.
void quit_game(BlackjackVelmoraMaster& game);

// Raises the round token and ends the card animation, the card-theme effects and the smoke:
// every step pending for the hand on the table becomes void. A dealer's turn under way is first
// played out and settled.
void void_round(BlackjackVelmoraMaster& game);

// An empty table ready for a bet: no stake, no cards, a fresh shoe, nothing settled or pending.
// The run's completion flag in the stats is left to the caller.
void clear_table(BlackjackVelmoraMaster& game);

// Destroys every widget of the screen shown in main_container.
void clear_container(BlackjackVelmoraMaster& game);

} // namespace screen_flow
} // namespace orvik
