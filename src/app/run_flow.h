#pragma once

namespace orvik {

class BlackjackVelmoraMaster;

// The run: a balance of its own, from the start balance to the run's target, won in play. The
// player's classic money is set aside while the run plays and comes back untouched; a run left
// unfinished is kept, with a hand left on its table, until the player comes back to it.
namespace run_flow {

// Sits the player at the run's table: whatever is on the classic table is given back and the
// classic balance set aside; the run under way comes back as it was left, or a new one starts
// with the start balance.
void enter_run(BlackjackVelmoraMaster& game);
// Leaves the run's table: a run under way is kept, a finished one (its target reached, or
// bankrupt) ends; the player's classic balance and hand come back, in classic mode.
void leave_run(BlackjackVelmoraMaster& game);
// Whether the table plays the run.
bool run_at_table(const BlackjackVelmoraMaster& game);

} // namespace run_flow
} // namespace orvik
