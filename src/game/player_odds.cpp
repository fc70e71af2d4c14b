/*
 * Values each player move by recursion over the shoe's next card. A hit goes on into `later`,
 * which memoises the best of hit, stand and surrender per shoe and hand. Stand and double score
 * against the dealer's final distribution. Under an ace every result stays multiplied by the
 * chance of no dealer natural, so busts, surrender and stands scale alike.
 */
#include "game/player_odds.h"

#include <stdexcept>

namespace orvik::odds {

using hand_rules::Move;

namespace {

constexpr double NATURAL_PAYS = 1.5;
constexpr double SURRENDER_VALUE = -0.5;

// The hard total takes the low five bits, which suffices because `later` only sees totals up to
// 21; the ace flag is 32, the split flag 64, and the up-card starts at bit 7.
std::uint32_t later_state(RankIndex up, PlayerHand hand, bool split_hand) {
    return static_cast<std::uint32_t>(hand.hard) | (hand.has_ace ? 32U : 0U) | (split_hand ? 64U : 0U) |
           static_cast<std::uint32_t>(up) << 7;
}

// The expected `value_after(shoe without the card, hand with it)` over the shoe's next card.
template <class ValueAfter>
double over_next_card(const ShoeCounts& shoe, PlayerHand hand, ValueAfter value_after) {
    double value = 0;
    for (RankIndex card = 0; card < RANK_COUNT; ++card)
        if (shoe.count(card) > 0)
            value += shoe.chance(card) * value_after(shoe.without(card), hand.with(card));
    return value;
}

} // namespace

double PlayerOdds::weight(const ShoeCounts& shoe, RankIndex up) {
    // This is the chance that the hole card is no ten: with 16 tens among 49 cards it is 33/49.
    return up == ACE ? 1.0 - shoe.chance(TEN) : 1.0;
}

double PlayerOdds::stand(const ShoeCounts& shoe, RankIndex up, PlayerHand hand) {
    const DealerFinal final = dealer_.final_from(shoe, up);
    const int total = hand.total();
    double value = final[DEALER_BUST];
    for (int dealer = DEALER_LOWEST_FINAL; dealer <= 21; ++dealer) {
        const double chance = final[static_cast<std::size_t>(dealer - DEALER_LOWEST_FINAL)];
        // A total of 18 wins against the dealer's 17, pushes 18 and loses to 19 through 21.
        value += total > dealer ? chance : total < dealer ? -chance : 0.0;
    }
    // Under an ace the peek has ruled the natural out (it stays out of the weighted value); under a
    // ten it is found in the dealer's turn and counts as 21.
    if (up != ACE && total != 21)
        value -= final[DEALER_NATURAL];
    return value;
}

double PlayerOdds::hit(const ShoeCounts& shoe, RankIndex up, PlayerHand hand, bool split_hand) {
    return over_next_card(shoe, hand, [&](const ShoeCounts& rest, PlayerHand next) {
        // A bust costs the one stake at once, weighted; any other total goes on to the best
        // continuation.
        return next.total() > 21 ? bust(rest, up, 1) : later(rest, up, next, split_hand).value;
    });
}

double PlayerOdds::double_down(const ShoeCounts& shoe, RankIndex up, PlayerHand hand) {
    return over_next_card(shoe, hand, [&](const ShoeCounts& rest, PlayerHand next) {
        // A bust loses both stakes, and a hand that stands earns twice the one-stake value.
        return next.total() > 21 ? bust(rest, up, 2) : 2 * stand(rest, up, next);
    });
}

double PlayerOdds::split(const ShoeCounts& shoe, RankIndex up, RankIndex card) {
    // Each hand starts from the pair's single card and must hit first. The split flag keeps
    // surrender out of its later choices, and its 21 is scored by `stand` with no 3:2.
    return 2 * hit(shoe, up, PlayerHand{}.with(card), true);
}

double PlayerOdds::surrender(const ShoeCounts& shoe, RankIndex up) {
    return SURRENDER_VALUE * weight(shoe, up);
}

double PlayerOdds::natural(const ShoeCounts& shoe, RankIndex up) {
    const DealerFinal final = dealer_.final_from(shoe, up);
    double beaten = final[DEALER_BUST];
    // Entries 0 to 3 are the totals from DEALER_LOWEST_FINAL upward; together with a bust they are
    // beaten, while a dealer 21 pushes and adds nothing.
    for (std::size_t i = 0; i < 4; ++i)
        beaten += final[i];
    return NATURAL_PAYS * beaten;
}

Choice PlayerOdds::later(const ShoeCounts& shoe, RankIndex up, PlayerHand hand, bool split_hand) {
    const MemoKey key{shoe.key(), later_state(up, hand, split_hand)};
    if (const Choice* known = later_.find(key))
        return *known;
    // In the order the rules list the moves, the first of equal values wins.
    Choice best{Move::Hit, hit(shoe, up, hand, split_hand)};
    if (const double value = stand(shoe, up, hand); value > best.value)
        best = {Move::Stand, value};
    // Strict comparisons keep the earlier move on equal values, so a tie between hit and stand
    // stays a hit.
    if (const double value = surrender(shoe, up); !split_hand && value > best.value)
        best = {Move::Surrender, value};
    later_.insert(key, best);
    return best;
}

double PlayerOdds::value(Move move, const ShoeCounts& shoe, RankIndex up, std::span<const RankIndex> cards,
                         bool split_hand) {
    PlayerHand hand;
    for (RankIndex card : cards)
        hand = hand.with(card);
    switch (move) {
    case Move::Hit:
        return hit(shoe, up, hand, split_hand);
    case Move::Stand:
        return stand(shoe, up, hand);
    case Move::Double:
        return double_down(shoe, up, hand);
    case Move::Split:
        return split(shoe, up, cards.front());
    case Move::Surrender:
        return surrender(shoe, up);
    case Move::TakeInsurance:
    case Move::DeclineInsurance:
        break;
    }
    throw std::invalid_argument("no value for an insurance answer");
}

std::vector<Choice> PlayerOdds::values(std::span<const Move> moves, const ShoeCounts& shoe, RankIndex up,
                                       std::span<const RankIndex> cards, bool split_hand) {
    std::vector<Choice> choices;
    for (Move move : moves)
        choices.push_back({move, value(move, shoe, up, cards, split_hand)});
    return choices;
}

Choice best_of(std::span<const Choice> choices) {
    Choice best = choices.front();
    // Only a strictly higher value replaces the best, so the first of equal choices wins; the span
    // must not be empty.
    for (const Choice& choice : choices.subspan(1))
        if (choice.value > best.value)
            best = choice;
    return best;
}

} // namespace orvik::odds
