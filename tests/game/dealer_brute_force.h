#pragma once

#include <array>
#include <map>
#include <string>

// The dealer's play worked out the slow way for the odds' tests: every order of cards, one by one,
// from a shoe of counts by rank, with none of the odds' own code.
namespace orvik::testing {

// Counts by points: index 1 aces, 2 to 9, 10 every ten-value card (index 0 unused).
using RankCounts = std::array<int, 11>;

inline RankCounts full_shoe(int decks) {
    RankCounts shoe{};
    for (int points = 1; points <= 9; ++points)
        shoe[points] = 4 * decks;
    shoe[10] = 16 * decks;
    return shoe;
}

// "17" to "21", "blackjack", "bust" -> chance.
using Ends = std::map<std::string, double>;

inline void dealer_orders(RankCounts& shoe, int hard, bool ace, int cards, double chance, Ends& ends) {
    const int total = ace && hard + 10 <= 21 ? hard + 10 : hard;
    if (cards == 2 && total == 21) {
        ends["blackjack"] += chance;
        return;
    }
    if (total >= 17) {
        ends[total > 21 ? "bust" : std::to_string(total)] += chance;
        return;
    }
    int left = 0;
    for (int count : shoe)
        left += count;
    for (int points = 1; points <= 10; ++points) {
        if (shoe[points] == 0)
            continue;
        const double next = chance * shoe[points] / left;
        --shoe[points];
        dealer_orders(shoe, hard + points, ace || points == 1, cards + 1, next, ends);
        ++shoe[points];
    }
}

// The dealer holding `first` (and `second` when not 0), drawing the rest from `shoe`.
inline Ends dealer_ends(RankCounts shoe, int first, int second = 0) {
    Ends ends;
    for (const char* key : {"17", "18", "19", "20", "21", "blackjack", "bust"})
        ends[key] = 0;
    dealer_orders(shoe, first + second, first == 1 || second == 1, second ? 2 : 1, 1.0, ends);
    return ends;
}

} // namespace orvik::testing
