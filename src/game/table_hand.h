#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/card.h"

namespace orvik {

struct RoundState;

// A hand dealt and not yet settled, with everything staked on it: what stays the player's when
// the table is left for another mode, and what the save file keeps of a hand in play. It is
// always taken while the hand waits for the player (the player's turn or the insurance offer),
// so the dealer's hole card is still down and nothing was doubled.
struct TableHand {
    std::int64_t bet = 0; // the stake of each player hand
    std::int64_t insurance_bet = 0;
    bool insurance_pending = false;
    std::string insurance_message;
    std::vector<Hand> player_hands;
    int active_hand_index = 0;
    Hand dealer_hand;
    Hand deck;
    // The coach's lines for the hand so far.
    std::vector<std::string> hints{};

    bool operator==(const TableHand&) const = default;
};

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
// Puts a kept hand on the table, where it waits for the player again.
void put_hand_on_table(RoundState& round, const TableHand& hand);

} // namespace orvik
