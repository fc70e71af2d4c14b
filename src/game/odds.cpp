/*
 * Works out a classic spot's odds from a fresh shoe of `decks` decks, less the dealer's up-card
 * and every player card; the hole card stays in the shoe. One PlayerOdds supplies the dealer's
 * final hand and the move values. Under an ace both become after-peek values: the dealer's by
 * dropping the natural and renormalising, the moves' by dividing by the weight. Insurance stays a
 * before-peek value.
 */
#include "game/odds.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/card.h"
#include "game/player_odds.h"

namespace orvik::odds {

using hand_rules::Move;

namespace {

// Insurance stakes half the bet and pays 2:1, so it returns 3 × 0.5 of the bet when the hole card
// is a ten.
constexpr double INSURANCE_PAYS = 2.0;
constexpr double INSURANCE_STAKE = 0.5;

RankIndex known_rank(std::string_view rank) {
    const std::optional<RankIndex> index = rank_index(rank);
    if (!index)
        throw std::invalid_argument("no such rank");
    return *index;
}

// Takes a card of `rank` out of the shoe, which must still hold one.
void take(ShoeCounts& shoe, std::string_view rank) {
    const RankIndex index = known_rank(rank);
    // Asking for more cards of a rank than remain, such as a fifth ace from a one-deck shoe,
    // throws instead of letting the count go below zero.
    if (shoe.count(index) == 0)
        throw std::invalid_argument("more cards of a rank than the shoe holds");
    shoe.remove(index);
}

Card card_of(std::string_view rank) {
    return Card{std::string(rank), "♠", "#111"};
}

// Under an ace the dealer has peeked when the player acts: no natural.
DealerFinal after_peek(DealerFinal final, RankIndex up) {
    if (up != ACE)
        return final;
    // With a natural chance of 0.3, every other final chance is divided by 0.7, so they keep their
    // proportions and take over the natural's share.
    const double no_natural = 1 - final[DEALER_NATURAL];
    final[DEALER_NATURAL] = 0;
    for (double& chance : final)
        chance /= no_natural;
    return final;
}

std::optional<double>& value_of(MoveValues& values, Move move) {
    switch (move) {
    case Move::Hit:
        return values.hit;
    case Move::Stand:
        return values.stand;
    case Move::Double:
        return values.double_down;
    case Move::Split:
        return values.split;
    case Move::Surrender:
        return values.surrender;
    case Move::TakeInsurance:
    case Move::DeclineInsurance:
        break;
    }
    return values.insurance;
}

} // namespace

bool is_deck_count(int decks) {
    return std::ranges::find(DECK_COUNTS, decks) != DECK_COUNTS.end();
}

HandOdds hand_odds(const hand_rules::HandState& state, int decks) {
    const RankIndex up = known_rank(state.dealer_hand.front().rank);
    ShoeCounts shoe = ShoeCounts::full(decks);
    take(shoe, state.dealer_hand.front().rank);
    for (const Hand& hand : state.player_hands)
        for (const Card& card : hand)
            take(shoe, card.rank);
    const Hand& active = state.player_hands[static_cast<std::size_t>(state.active_hand_index)];
    std::vector<RankIndex> cards;
    for (const Card& card : active)
        cards.push_back(known_rank(card.rank));

    HandOdds odds;
    PlayerOdds player;
    odds.dealer_final = after_peek(player.dealer_final(shoe, up), up);
    if (state.insurance_pending)
        odds.ev.insurance = (1 + INSURANCE_PAYS) * INSURANCE_STAKE * shoe.chance(TEN) - INSURANCE_STAKE;
    // A natural stands by itself.
    if (!state.is_split && hand_rules::is_natural(active))
        return odds;
    // The moves of the player's turn, which comes after the insurance answer.
    hand_rules::HandState turn = state;
    // legal_moves offers only the insurance answers while the offer is up; clearing it on the copy
    // gives the turn's own moves to value.
    turn.insurance_pending = false;
    const std::vector<Move> moves = hand_rules::legal_moves(turn, hand_rules::Table::Classic);
    const std::vector<Choice> choices = player.values(moves, shoe, up, cards, state.is_split);
    // The values come back multiplied by the chance of no dealer natural; dividing gives the value
    // after the peek.
    const double weight = PlayerOdds::weight(shoe, up);
    for (const Choice& choice : choices)
        value_of(odds.ev, choice.move) = choice.value / weight;
    odds.best = best_of(choices).move;
    return odds;
}

HandOdds hand_odds(int decks, std::span<const std::string_view> player, std::string_view up) {
    hand_rules::HandState state;
    for (std::string_view rank : player)
        state.player_hands.front().push_back(card_of(rank));
    state.dealer_hand.push_back(card_of(up));
    // The offer is assumed whenever the up-card is an ace and the hand holds two cards; no balance
    // is considered here.
    state.insurance_pending = up == "A" && player.size() == 2;
    return hand_odds(state, decks);
}

DealerFinal up_card_final(int decks, std::string_view up) {
    const RankIndex up_card = known_rank(up);
    return DealerOdds().final_from(ShoeCounts::full(decks).without(up_card), up_card);
}

} // namespace orvik::odds
