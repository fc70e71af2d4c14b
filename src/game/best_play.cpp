#include "game/best_play.h"

#include <vector>

namespace orvik::odds {

using hand_rules::Move;

namespace {

// The shoe's ranks as the game names them: pairs are told apart by them (a 10 pairs only with a
// 10, J, Q and K with each other), the odds only by their points.
constexpr std::array<RankIndex, 13> CARD_RANKS = {ACE, 1, 2, 3, 4, 5, 6, 7, 8, TEN, TEN, TEN, TEN};
constexpr std::array<bool, 13> FACE = {false, false, false, false, false, false, false,
                                       false, false, false, true,  true,  true};
constexpr int CARDS_OF_A_RANK_PER_DECK = 4;

bool is_pair(std::size_t first, std::size_t second) {
    return first == second || (FACE[first] && FACE[second]);
}

} // namespace

BestPlay::BestPlay(int decks) : decks_(decks), full_(ShoeCounts::full(decks)) {
    // Dealt player, dealer, player: every order of three of the shoe's cards, by the game's ranks.
    const int per_rank = CARDS_OF_A_RANK_PER_DECK * decks;
    const double cards = full_.total();
    std::array<int, 13> left;
    left.fill(per_rank);
    for (std::size_t first = 0; first < left.size(); ++first) {
        const double first_chance = left[first] / cards;
        --left[first];
        for (std::size_t up = 0; up < left.size(); ++up) {
            const double up_chance = first_chance * left[up] / (cards - 1);
            --left[up];
            for (std::size_t second = 0; second < left.size(); ++second) {
                const double chance = up_chance * left[second] / (cards - 2);
                expected_return_ += chance * first_hand(CARD_RANKS[first], CARD_RANKS[second],
                                                        is_pair(first, second), CARD_RANKS[up]);
            }
            ++left[up];
        }
        ++left[first];
    }
}

double BestPlay::first_hand(RankIndex first, RankIndex second, bool pair, RankIndex up) {
    const ShoeCounts shoe = full_.without(first).without(up).without(second);
    const PlayerHand hand = PlayerHand{}.with(first).with(second);
    if (hand.total() == 21)
        return odds_.natural(shoe, up);
    std::vector<Move> moves{Move::Hit, Move::Stand, Move::Double};
    if (pair)
        moves.push_back(Move::Split);
    moves.push_back(Move::Surrender);
    const std::array<RankIndex, 2> cards{first, second};
    const Choice best = best_of(odds_.values(moves, shoe, up, cards, false));
    first_moves_[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)][pair ? 1 : 0]
                [static_cast<std::size_t>(up)] = best.move;
    // Under an ace the values are weighted by the chance of no dealer natural; a natural loses.
    return best.value - (1 - PlayerOdds::weight(shoe, up));
}

Move BestPlay::first_move(RankIndex first, RankIndex second, bool pair, RankIndex up) const {
    return first_moves_[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)][pair ? 1 : 0]
                       [static_cast<std::size_t>(up)];
}

Move BestPlay::later_move(const ShoeCounts& shoe, RankIndex up, PlayerHand hand, bool split_hand) {
    return odds_.later(shoe, up, hand, split_hand).move;
}

} // namespace orvik::odds
