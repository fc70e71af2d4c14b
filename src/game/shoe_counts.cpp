#include "game/shoe_counts.h"

namespace orvik::odds {

namespace {

constexpr int TEN_VALUE_RANKS = 4;

} // namespace

std::optional<RankIndex> rank_index(std::string_view rank) {
    // Called for every card the simulator deals, so by the first letter.
    if (rank == "10")
        return TEN;
    if (rank.size() != 1)
        return std::nullopt;
    const char letter = rank.front();
    if (letter >= '2' && letter <= '9')
        return letter - '1';
    if (letter == 'A')
        return ACE;
    if (letter == 'J' || letter == 'Q' || letter == 'K')
        return TEN;
    return std::nullopt;
}

std::string_view rank_text(RankIndex rank) {
    // The game's ranks begin with A, 2 to 10.
    return GAME_RANKS[static_cast<std::size_t>(rank)];
}

ShoeCounts ShoeCounts::full(int decks) {
    ShoeCounts shoe;
    for (RankIndex rank = 0; rank < RANK_COUNT; ++rank) {
        const int count = decks * CARDS_OF_A_RANK_PER_DECK * (rank == TEN ? TEN_VALUE_RANKS : 1);
        shoe.counts_[static_cast<std::size_t>(rank)] = count;
        shoe.total_ += count;
        shoe.key_ += static_cast<std::uint64_t>(count) << shift(rank);
    }
    return shoe;
}

} // namespace orvik::odds
