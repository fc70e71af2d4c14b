#pragma once

#include <cstdint>

#include "game/table_hand.h"

namespace orvik {

class BlackjackVelmoraMaster;

// Whatever the player has on the table, taken off and put back when the table changes hands
// between the player's own (classic) money and a mode that plays on a balance of its own. A bet
// not yet dealt is simply money; a dealt hand is never refunded, played out for the player or
// lost: it is kept, stake and cards and shoe, until its table comes back.
namespace table_money {

// Takes everything off the table: a bet not yet dealt goes back into the balance and a hand in
// play is taken with its stakes. The table is left empty for a bet and holds the balance, which
// the result also carries. Call it while nothing is pending (screen_flow::void_round first).
KeptTable take_table(BlackjackVelmoraMaster& game);
// Puts kept money, and the kept hand waiting for the player, on the table.
void restore_table(BlackjackVelmoraMaster& game, const KeptTable& kept);

// Gives back whatever is on the classic table before a mode that plays on a balance of its own
// (run, race, tutorial) sets the player's money aside: a bet not yet dealt goes back into the
// balance, and a dealt hand left unfinished is kept off the table, in `round.classic_hand_aside`,
// until return_classic_table brings it back. Returns the player's balance for the mode to keep
// as its `original_balance`; the table is left empty for the mode's own balance.
std::int64_t give_back_classic_table(BlackjackVelmoraMaster& game);
// The end of such a mode: whatever the mode had on the table goes, and the player's balance and
// kept classic hand come back, in classic mode.
void return_classic_table(BlackjackVelmoraMaster& game, std::int64_t balance);

// The player's own balance while such a mode plays, set aside until the classic table comes
// back; null in classic play, where the table's balance is the player's.
const std::int64_t* set_aside_balance(const BlackjackVelmoraMaster& game);
// The balance the player keeps, wherever it is: set aside, or on the classic table.
std::int64_t& players_balance(BlackjackVelmoraMaster& game);

} // namespace table_money
} // namespace orvik
