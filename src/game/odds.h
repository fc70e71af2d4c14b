#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/dealer_odds.h"
#include "game/hand_rules.h"

// The exact odds of a classic hand for the table as the player can know it: a fresh shoe of the
// table's decks without the cards face up (the player's cards and the dealer's up-card). The
// player is assumed to have the money to double or split.
namespace orvik::odds {

inline constexpr std::array<int, 4> DECK_COUNTS = {1, 4, 6, 8};
bool is_deck_count(int decks);

// Each move's expected value as a fraction of the hand's original stake, with the best play
// after it; absent when the move is not legal now.
struct MoveValues {
    std::optional<double> stand;
    std::optional<double> hit;
    std::optional<double> double_down;
    std::optional<double> split;
    std::optional<double> surrender;
    // While the offer is up: 1.5 × the chance of a ten in the hole − 0.5, before the peek.
    std::optional<double> insurance;
};

struct HandOdds {
    // How the dealer's hand ends; under an ace after the peek (no natural).
    DealerFinal dealer_final{};
    // Under an ace every value but insurance's is after the peek.
    MoveValues ev;
    // The legal move of highest value among hit, stand, double, split and surrender (the first
    // of those of equal value); absent when none is legal, as for a natural, which stands.
    std::optional<hand_rules::Move> best;
};

// The odds of the active hand of a classic table at the player's turn or at the insurance offer:
// the dealer holds at least the up-card, the hand at least one card. Neither the hole card nor
// the shoe of `state` is looked at. A split hand is valued on its own stake.
HandOdds hand_odds(const hand_rules::HandState& state, int decks);

// The same for a first hand of these ranks ("A", "2".."10", "J", "Q", "K"), unsplit, under the
// up-card `up`: the table as it stands after the deal (with the insurance offer under an ace
// while the hand holds two cards). The ranks must be known and the shoe must hold the cards.
HandOdds hand_odds(int decks, std::span<const std::string_view> player, std::string_view up);

// The dealer's final hand when only the up-card has left the shoe, before any peek.
DealerFinal up_card_final(int decks, std::string_view up);

} // namespace orvik::odds
