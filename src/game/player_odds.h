#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/dealer_odds.h"
#include "game/hand_rules.h"
#include "game/odds_memo.h"
#include "game/shoe_counts.h"

// The value of each way to play a hand, exact for the shoe: the cards the player draws leave it
// before the dealer draws, and every later decision is the best one for the cards then known.
//
// Values are fractions of the hand's stake. Under an ace the dealer has peeked when the player
// acts, so the true values are conditioned on the hole card being no ten. The recursions keep
// them multiplied by the chance of that instead ("weighted"): then every step draws from the
// plain shoe, a decision compares values of one shoe, whose common factor does not change which
// is best, and the value before the peek is the weighted one plus the natural's part. Divide by
// `weight` of the shoe the player acts from to get the value after the peek. Under any other
// up-card the weight is 1.
namespace orvik::odds {

// A player's hand: its points with aces as 1, and whether it holds an ace.
struct PlayerHand {
    int hard = 0;
    bool has_ace = false;

    int total() const { return best_total(hard, has_ace); }
    PlayerHand with(RankIndex card) const { return {hard + hard_value(card), has_ace || card == ACE}; }
};

struct Choice {
    hand_rules::Move move = hand_rules::Move::Stand;
    double value = 0;
};

// The first of the choices with the highest value; there must be one.
Choice best_of(std::span<const Choice> choices);

// One analyser serves any number of spots; what it works out for one spot is kept and serves
// every other spot that reaches the same shoe and hand.
class PlayerOdds {
public:
    // The chance that the dealer holds no natural, once the player has seen the up-card and
    // everything else dealt from `shoe`; 1 when there is no peek.
    static double weight(const ShoeCounts& shoe, RankIndex up);

    double stand(const ShoeCounts& shoe, RankIndex up, PlayerHand hand);
    double hit(const ShoeCounts& shoe, RankIndex up, PlayerHand hand, bool split_hand);
    // Twice the stake, one card, then stand.
    double double_down(const ShoeCounts& shoe, RankIndex up, PlayerHand hand);
    // Both hands of a pair of `card`s, as a fraction of one hand's stake; `shoe` holds neither
    // card of the pair. Each hand is valued as drawn from `shoe` and played best for what it
    // holds itself, with no double, surrender or natural. That is exact for a player who plays
    // the second hand as if the first hand's cards were still unseen: which cards the first hand
    // took is a stopping time of the shuffled shoe, so the second hand meets the same chances
    // as the first. A player who also counts the first hand's cards could do slightly better;
    // this value leaves that out.
    double split(const ShoeCounts& shoe, RankIndex up, RankIndex card);
    static double surrender(const ShoeCounts& shoe, RankIndex up);
    // A natural on the first two cards: 3:2, a push against a dealer's 21. Under an ace this is
    // also its value before the peek, as it pushes a dealer's natural.
    double natural(const ShoeCounts& shoe, RankIndex up);
    // The best of stand, hit and (off a split) surrender for a hand that has taken a card.
    Choice later(const ShoeCounts& shoe, RankIndex up, PlayerHand hand, bool split_hand);
    // The value of `move` (hit, stand, double, split or surrender, legal now) for a hand of
    // `cards`; a split parts the pair of `cards`.
    double value(hand_rules::Move move, const ShoeCounts& shoe, RankIndex up,
                 std::span<const RankIndex> cards, bool split_hand);
    // The value of each of `moves`.
    std::vector<Choice> values(std::span<const hand_rules::Move> moves, const ShoeCounts& shoe, RankIndex up,
                               std::span<const RankIndex> cards, bool split_hand);

    DealerFinal dealer_final(const ShoeCounts& shoe, RankIndex up) { return dealer_.final_from(shoe, up); }

    // Entries kept, for measuring.
    std::size_t memo_size() const { return later_.size() + dealer_.memo_size(); }

private:
    // A hand over 21 loses its stake(s).
    static double bust(const ShoeCounts& shoe, RankIndex up, double stakes) {
        return -stakes * weight(shoe, up);
    }

    DealerOdds dealer_;
    OddsMemo<Choice> later_;
};

} // namespace orvik::odds
