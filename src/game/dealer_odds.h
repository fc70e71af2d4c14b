#pragma once

#include <array>

#include "game/odds_memo.h"
#include "game/shoe_counts.h"

// How the dealer's hand ends, exactly, for a shoe whose every card counts: the hole card and each
// draw leave the shoe. The dealer stands on every 17, soft or hard.
namespace orvik::odds {

// Chances of the dealer's final hand: totals 17 to 21 at indices 0 to 4, then a natural, then a
// bust.
using DealerFinal = std::array<double, 7>;
inline constexpr std::size_t DEALER_NATURAL = 5;
inline constexpr std::size_t DEALER_BUST = 6;
inline constexpr int DEALER_LOWEST_FINAL = 17;

// The best total of cards whose points, aces as 1, sum to `hard`.
constexpr int best_total(int hard, bool has_ace) {
    return has_ace && hard + 10 <= 21 ? hard + 10 : hard;
}

class DealerOdds {
public:
    // The dealer's final hand from the up-card `up`, with the hole card and every draw from `shoe`
    // (before any peek: a natural under an ace or a ten keeps its chance).
    DealerFinal final_from(const ShoeCounts& shoe, RankIndex up);

    std::size_t memo_size() const { return finals_.size(); }

private:
    OddsMemo<DealerFinal> finals_;
};

} // namespace orvik::odds
