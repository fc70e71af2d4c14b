#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "game/best_play.h"
#include "platform/random.h"

// Plays classic hands at a flat stake through the rules of a hand, each from a new shuffled shoe,
// with the decisions of the best play (insurance never taken), to check the exact odds.
namespace orvik::simulator {

inline constexpr std::int64_t STAKE = 100;

struct Results {
    std::int64_t hands = 0;
    // What a hand returns beyond its stake, as a fraction of the stake, on average; and the
    // standard error of that average.
    double return_per_hand = 0;
    double standard_error = 0;
    double hands_per_second = 0;
    // By up-card (odds::RankIndex): hands dealt, and how many the dealer bust. The dealer's hand
    // is played out even after the player's bust or surrender; a natural is no bust.
    std::array<std::int64_t, odds::RANK_COUNT> up_cards{};
    std::array<std::int64_t, odds::RANK_COUNT> dealer_busts{};
};

// Called now and then with the hands played so far.
using Progress = std::function<void(std::int64_t played)>;

// Plays `hands` hands with the decisions of `play`, shuffling with `random`.
Results simulate(odds::BestPlay& play, std::int64_t hands, Random& random, const Progress& progress = {});

} // namespace orvik::simulator
