#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/hand_rules.h"
#include "game/odds.h"
#include "game/round_state.h"

// What the coach at the table makes of the exact odds: the moves the player can make now, each
// with its value, best first; whether a move taken was the best; and how it says so.
namespace orvik::coach {

// A move within this of the best counts as the best: the values are exact, and a tenth of a
// percent of the stake, half of it either way, is the finest the panel shows.
inline constexpr double BEST_MARGIN = 0.0005;

struct Choice {
    hand_rules::Move move;
    double value; // as a share of the hand's stake
};

struct Advice {
    std::vector<Choice> choices; // best first; moves of equal value in the odds' order
    double dealer_bust = 0;
};

// Everything the odds of a spot depend on: the cards face up, which hand is played, whether
// the insurance offer is up, and the decks of the shoe. The hole card and the shoe are left out.
struct Spot {
    hand_rules::HandState hand;
    int decks = 0;

    bool operator==(const Spot&) const = default;
};
Spot spot_of(const hand_rules::HandState& table, int decks);

// The choices at a spot from its odds: while the offer is up its two answers (declining is worth
// nothing), else every move the odds valued, a double or a split only when the balance can stake
// it again (`can_stake_again`).
Advice advise(const odds::HandOdds& odds, bool insurance_offer, bool can_stake_again);
// The odds of the spot, then advise().
Advice advise(const Spot& spot, bool can_stake_again);

// The table as it stands: the choices from the odds of its spot, a double or a split only while
// the balance covers a second stake.
Advice advise(const RoundState& round, const odds::HandOdds& odds);

// The player's turn or the insurance offer waits at a table the coach advises: classic or run.
// Not the race, whose standings change what is best, nor a lesson, whose deck is fixed.
bool advises(const RoundState& round);

// A choice that was never the player's alone (a natural, a split hand's first card) teaches
// nothing: only two choices or more make a decision.
bool is_decision(const Advice& advice);
const Choice* find(const Advice& advice, hand_rules::Move move);
// `move` is a choice within BEST_MARGIN of the best.
bool is_best(const Advice& advice, hand_rules::Move move);

// The move as the table's buttons name it: "KART ÇEK", "KAL", "DOUBLE", "SPLIT", "PES ET",
// "SİGORTA AL", "PAS GEÇ".
std::string_view move_label(hand_rules::Move move);
// A share as the profile writes a rate, a percentage with one decimal: "%22.9".
std::string percent(double share);
// The same with its sign in front: "-%50.0", "+%4.2", "%0.0".
std::string signed_percent(double share);
// The line the journal keeps for a choice (`chosen` is one) that was not the best:
// "İpucu: PES ET daha iyiydi (-%50.0, KAL -%54.3)".
std::string hint_line(const Advice& advice, hand_rules::Move chosen);

} // namespace orvik::coach
