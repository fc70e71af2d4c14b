#pragma once

#include <optional>
#include <string>

namespace orvik {

class BlackjackVelmoraMaster;

// The race: the player and two computer opponents from the same start balance at one table,
// the first to the target wins. The player's own money is set aside while it runs and comes
// back, untouched, when the player leaves.
namespace race_flow {

// The pauses after an opponent's step, before the next one acts.
inline constexpr int AI_SITS_OUT_MS = 180;
inline constexpr int AI_HAS_21_MS = 320;
inline constexpr int AI_CARD_MS = 520;
inline constexpr int AI_STAND_MS = 360;

// A new race: whatever is on the classic table is given back and the player's balance set
// aside; the player and two opponents named from the dealers' list start from 3000.
void setup_race_mode(BlackjackVelmoraMaster& game);

// "DAĞIT" in a race: the opponents bet after the player, in seat order, and the cards go to
// four places.
void start_race_round(BlackjackVelmoraMaster& game);
// The player's hand is done (stood, or bust): the opponents play in turn, then the dealer.
void run_race_ai_turns(BlackjackVelmoraMaster& game);
// The dealer has played: every hand at the table is paid, the race checked for a winner.
void end_race_round(BlackjackVelmoraMaster& game);

// How the race was decided.
struct RaceWinner {
    // "PLAYER" or the opponent's name.
    std::string name;
    // At the target; otherwise by elimination, the others having fallen under the minimum bet.
    bool reached_target;
};
// The first that matches: the player at the target; the first opponent at it; the player alone
// left with money; everybody out of money, the richest (the player winning ties); else nobody.
std::optional<RaceWinner> get_race_winner(const BlackjackVelmoraMaster& game);

} // namespace race_flow
} // namespace orvik
