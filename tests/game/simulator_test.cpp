#include "game/simulator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/odds.h"

namespace orvik::simulator {
namespace {

// Hands played through the rules agree with the exact odds: the return with the expected return
// of the best play, and each up-card's bust rate with the dealer's odds from the up-card alone
// (the player's cards do not change it on average: which cards the player takes depends only on
// cards already seen). The seed is fixed, the bound four standard errors.
TEST(Simulator, AgreesWithTheExactOdds) {
    odds::BestPlay play(1);
    Random random(7);
    const Results results = simulate(play, 400'000, random);
    EXPECT_EQ(results.hands, 400'000);
    EXPECT_GT(results.standard_error, 0.0);
    EXPECT_NEAR(results.return_per_hand, play.expected_return(), 4 * results.standard_error);
    std::int64_t dealt = 0;
    for (odds::RankIndex up = 0; up < odds::RANK_COUNT; ++up) {
        const auto index = static_cast<std::size_t>(up);
        const double expected = odds::up_card_final(1, odds::rank_text(up))[odds::DEALER_BUST];
        const auto hands = static_cast<double>(results.up_cards[index]);
        const double rate = static_cast<double>(results.dealer_busts[index]) / hands;
        EXPECT_NEAR(rate, expected, 4 * std::sqrt(expected * (1 - expected) / hands)) << odds::rank_text(up);
        dealt += results.up_cards[index];
    }
    EXPECT_EQ(dealt, results.hands);
}

TEST(Simulator, SameSeedSameHands) {
    odds::BestPlay play(1);
    const auto run = [&] {
        Random random(42);
        return simulate(play, 5'000, random);
    };
    const Results first = run();
    const Results second = run();
    EXPECT_EQ(first.return_per_hand, second.return_per_hand);
    EXPECT_EQ(first.dealer_busts, second.dealer_busts);
    Random other(43);
    EXPECT_NE(simulate(play, 5'000, other).return_per_hand, first.return_per_hand);
}

} // namespace
} // namespace orvik::simulator
