#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/card.h"
#include "game/hand_rules.h"

namespace orvik {

struct RoundState;

// A hand dealt and not yet settled, with everything staked on it: what stays the player's when
// the table is left for another mode, and what the save file keeps of a hand in play. It is
// taken while the hand waits for the player (the player's turn or the insurance offer), or as
// the player decided, before the decision was played: so the dealer's hole card is still down
// and nothing was doubled. A hand with no cards is one whose deal was asked for.
struct TableHand {
    std::int64_t bet = 0; // the stake of each player hand
    std::int64_t insurance_bet = 0;
    bool insurance_pending = false;
    std::string insurance_message;
    std::vector<Hand> player_hands;
    int active_hand_index = 0;
    Hand dealer_hand;
    Hand deck;
    // The move the player made on this hand and the game has still to play.
    std::optional<hand_rules::Move> decision{};
    // The coach's lines for the hand so far.
    std::vector<std::string> hints{};

    bool operator==(const TableHand&) const = default;
};

// Whether the game owes this hand a decision already made: a move, or the deal.
bool decision_pending(const TableHand& hand);
// The hand as the rules see it, the hole card down.
hand_rules::HandState rules_state(const TableHand& hand);

// Money kept off the table while the table plays something else: a balance, a bet not yet dealt
// counted in, and the hand left unfinished on it, if any.
struct KeptTable {
    std::int64_t balance = 0;
    std::optional<TableHand> hand;

    bool operator==(const KeptTable&) const = default;
};

// A hand has been dealt and waits for the player, or is being dealt.
bool hand_in_play(const RoundState& round);
// Everything staked on the table's hands: the bet, twice over once the hand is split.
std::int64_t stakes_on_table(const RoundState& round);
// All the player's money at the table: the balance and the stakes on it.
std::int64_t money_at_table(const RoundState& round);

// What the table holds, as it would be kept: the balance with a bet not yet dealt counted in,
// and the hand in play.
KeptTable kept_table(const RoundState& round);
// The table as it stands when the player makes `decision` (none: the deal, once the shoe is
// ready), for saving before the decision is played.
KeptTable table_at_decision(const RoundState& round, std::optional<hand_rules::Move> decision);
// Puts a kept table on the table: its balance, and its hand, where it waits for the player again
// or, with a decision pending, for the game to play that decision on.
void put_on_table(RoundState& round, const KeptTable& kept);

} // namespace orvik
