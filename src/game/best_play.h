#pragma once

#include <array>
#include <string_view>

#include "game/hand_rules.h"
#include "game/player_odds.h"

// The best play of a classic hand for a fresh shoe of some decks, worked out once: the value of
// every first hand against every up-card, and so the expected return of a hand before any card
// is seen, and the move that play makes at every point of a hand. Insurance is never taken.
namespace orvik::odds {

class BestPlay {
public:
    // Works out every first hand; a few seconds at 8 decks.
    explicit BestPlay(int decks);

    int decks() const { return decks_; }
    // The expected return of a hand as a fraction of its stake.
    double expected_return() const { return expected_return_; }

    // The first move of a hand of two cards that is no natural; `pair` when they may be split.
    hand_rules::Move first_move(RankIndex first, RankIndex second, bool pair, RankIndex up) const;
    // The move of a hand that has taken a card or was split. `shoe` is the full shoe without the
    // up-card and the cards of this hand (and, off a split, the pair's other card; not the cards
    // the other hand drew: the split's value assumes the second hand is played without them).
    hand_rules::Move later_move(const ShoeCounts& shoe, RankIndex up, PlayerHand hand, bool split_hand);

    const ShoeCounts& full_shoe() const { return full_; }

private:
    // The value of the first hand `first`, `second` under `up`, before the peek.
    double first_hand(std::string_view first, std::string_view second, std::string_view up);

    int decks_;
    ShoeCounts full_;
    PlayerOdds odds_;
    // By first card, second card, pair or not, up-card.
    std::array<std::array<std::array<std::array<hand_rules::Move, RANK_COUNT>, 2>, RANK_COUNT>, RANK_COUNT>
        first_moves_{};
    double expected_return_ = 0;
};

} // namespace orvik::odds
