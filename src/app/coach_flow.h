#pragma once

#include "game/hand_rules.h"

namespace orvik {

class BlackjackVelmoraMaster;

// The coach at the table: the value of every move while the player's turn waits, worked out away
// from the UI thread, and the record of how often the player makes the best move.
namespace coach_flow {

// The settings' İPUCU switch and the table's T key: the panel on or off, saved with the profile.
void toggle_hint(BlackjackVelmoraMaster& game);

// The hand waits for the player: with the coach on, the odds of the spot are worked out and the
// table is drawn again when they come, unless the hand, the table or the profile has changed by
// then.
void follow_hand(BlackjackVelmoraMaster& game);

// Called as the player makes `move`, before it changes the hand, whether the coach is shown or
// not: a decision at a coached table counts, and one that was not the best leaves its line for
// the hand's journal entry. A move that was the only one is no decision.
void judge(BlackjackVelmoraMaster& game, hand_rules::Move move);

} // namespace coach_flow
} // namespace orvik
