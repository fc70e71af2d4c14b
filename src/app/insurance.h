#pragma once

#include <cstdint>

namespace orvik {

class BlackjackVelmoraMaster;

// The side bet against a dealer natural, offered when the dealer shows an ace, and the dealer's
// peek at the hole card that follows it. Neither exists in race mode.
namespace insurance {

// After a dealer natural is found the table waits this long before the hand is settled; after
// a player's natural survives the peek it waits this long before standing.
inline constexpr int DEALER_NATURAL_SETTLE_MS = 500;
inline constexpr int PLAYER_NATURAL_STAND_MS = 250;

// Half the main bet, rounded down, never below 0.
std::int64_t max_insurance_bet(const BlackjackVelmoraMaster& game);
// The player can stake something on the offer: a bet of 2 or more and a balance above 0. When
// not, the dealer peeks without an offer.
bool insurance_affordable(const BlackjackVelmoraMaster& game);

// The deal has found the dealer's ace and the rules opened the offer: its line, the dealer's
// word, and the hand waits for the answer.
void offer_insurance(BlackjackVelmoraMaster& game);
// The "SİGORTA" and "SİGORTA AL" buttons: stakes the largest allowed side bet, then peeks.
void take_insurance(BlackjackVelmoraMaster& game);
// The "PAS GEÇ" button: no side bet, then peeks.
void decline_insurance(BlackjackVelmoraMaster& game);
// The dealer checks the hole card: insurance is paid or lost, a dealer natural ends the hand,
// a player's natural stands. Nothing when `round_token` is no longer the current round.
void resolve_dealer_blackjack_peek(BlackjackVelmoraMaster& game, bool accepted, std::int64_t round_token);

// No side bet, no open offer, no insurance line, no offer buttons.
void clear_insurance(BlackjackVelmoraMaster& game);

} // namespace insurance
} // namespace orvik
