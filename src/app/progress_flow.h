#pragma once

namespace orvik {

class BlackjackVelmoraMaster;

// Level-ups and prestige: the progression's rules, then the sounds, the reward panel and the
// save that follow them.
namespace progress_flow {

// Raises the level as far as the experience reaches: every level pays and plays the "win"
// sound; the reward panel's text is set and the game saved when any level was gained.
void check_level(BlackjackVelmoraMaster& game);

// From the top level back to level 1 for the prestige rewards, then saved; refused with the
// "error" sound below the top level.
void perform_prestige(BlackjackVelmoraMaster& game);

} // namespace progress_flow
} // namespace orvik
