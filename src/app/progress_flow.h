#pragma once

#include <string>
#include <vector>

namespace orvik {

class BlackjackVelmoraMaster;

// Level-ups, prestige and achievements: the progression's rules, then the sounds, the reward
// panel, the toasts and the save that follow them.
namespace progress_flow {

// Raises the level as far as the experience reaches: every level pays and plays the "win"
// sound; when any level was gained the reward panel's text is set, the achievements evaluated
// and the game saved. A level's cash is the player's: while a run or a race plays on a balance
// of its own it goes to the balance set aside, not to the mode's (a run counts it toward its
// target all the same), and the reward text says so.
void check_level(BlackjackVelmoraMaster& game);

// From the top level back to level 1 for the prestige rewards: the chip rail and the labels
// follow the new level, the game is saved and an open profile screen is drawn again, with the
// rewards' panel over it (shown that once). Refused with the "error" sound below the top level.
// The profile screen asks the player first (prestige_panel).
void perform_prestige(BlackjackVelmoraMaster& game);

// Unlocks and pays every achievement whose goal the repaired profile has reached. Any unlock
// plays the "win" sound once, saves once and queues a toast for each. Returns the names
// unlocked now, in table order.
std::vector<std::string> update_achievements(BlackjackVelmoraMaster& game);

} // namespace progress_flow
} // namespace orvik
