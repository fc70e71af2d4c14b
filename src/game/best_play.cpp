/*
 * Builds the best-play tables for a fresh shoe. The constructor walks every ordered deal of player
 * card, dealer up-card and second player card, weighting each by its draw chance. For each deal it
 * asks PlayerOdds for the first hand's value, records the chosen first move and adds the weighted
 * value to the expected return. first_move then only reads that table, while later_move asks
 * PlayerOdds each time.
 */
#include "game/best_play.h"

#include <vector>

namespace orvik::odds {

using hand_rules::Move;

// Draws are without replacement: with n cards of a rank left out of T, that rank comes first with
// chance n/T, and the next draw divides by T−1.
BestPlay::BestPlay(int decks) : decks_(decks), full_(ShoeCounts::full(decks)) {
    // Dealt player, dealer, player: every order of three of the shoe's cards, by the game's ranks,
    // which tell pairs apart (a 10 pairs only with a 10).
    const double cards = full_.total();
    std::array<int, GAME_RANKS.size()> left;
    left.fill(CARDS_OF_A_RANK_PER_DECK * decks);
    for (std::size_t first = 0; first < left.size(); ++first) {
        const double first_chance = left[first] / cards;
        // The count is lowered for the nested draws and restored afterwards, so each branch starts
        // from the same shoe.
        --left[first];
        for (std::size_t up = 0; up < left.size(); ++up) {
            const double up_chance = first_chance * left[up] / (cards - 1);
            --left[up];
            for (std::size_t second = 0; second < left.size(); ++second) {
                const double chance = up_chance * left[second] / (cards - 2);
                // The loop order is first, up, second, but first_hand takes the two player ranks
                // before the up-card.
                expected_return_ +=
                    chance * first_hand(GAME_RANKS[first], GAME_RANKS[second], GAME_RANKS[up]);
            }
            ++left[up];
        }
        ++left[first];
    }
}

double BestPlay::first_hand(std::string_view first, std::string_view second, std::string_view up) {
    hand_rules::HandState state;
    // Only ranks matter to the rules here, so suit and ink are left empty.
    state.player_hands.front() = {Card{std::string(first), "", ""}, Card{std::string(second), "", ""}};
    const std::array<RankIndex, 2> cards{*rank_index(first), *rank_index(second)};
    const RankIndex up_card = *rank_index(up);
    const ShoeCounts shoe = full_.without(cards[0]).without(up_card).without(cards[1]);
    // A natural returns before any move is stored, so its first_moves_ entry keeps its initial
    // value.
    if (hand_rules::is_natural(state.player_hands.front()))
        return odds_.natural(shoe, up_card);
    const std::vector<Move> moves = hand_rules::legal_moves(state, hand_rules::Table::Classic);
    const Choice best = best_of(odds_.values(moves, shoe, up_card, cards, false));
    const bool pair = hand_rules::is_pair(state.player_hands.front());
    first_moves_[static_cast<std::size_t>(cards[0])][static_cast<std::size_t>(cards[1])][pair ? 1 : 0]
                [static_cast<std::size_t>(up_card)] = best.move;
    // Under an ace the values are weighted by the chance of no dealer natural; a natural loses.
    return best.value - (1 - PlayerOdds::weight(shoe, up_card));
}

Move BestPlay::first_move(RankIndex first, RankIndex second, bool pair, RankIndex up) const {
    return first_moves_[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)][pair ? 1 : 0]
                       [static_cast<std::size_t>(up)];
}

Move BestPlay::later_move(const ShoeCounts& shoe, RankIndex up, PlayerHand hand, bool split_hand) {
    // Nothing is stored here; each call asks PlayerOdds again with the shoe the caller passes.
    return odds_.later(shoe, up, hand, split_hand).move;
}

} // namespace orvik::odds
