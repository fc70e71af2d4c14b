/*
 * Checks the seeded Random generator from several sides. Equal seeds must give equal randint and
 * uniform streams, shuffle and sample must keep the elements, and randint and uniform must stay
 * within their bounds. parse_seed must accept only plain decimal digits, and from_environment
 * reads ORVIK_SEED and warns through a DiagnosticCapture when the text is not a whole number.
 * weighted_index must draw in proportion to its weights and reject weights it cannot use.
 */
#include "platform/random.h"

#include <cstdlib>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"

namespace orvik {
namespace {

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    // The three generators each draw 50 values from 0 to 1,000,000, so any difference between a
    // and b can only come from the generator itself.
    Random a(12345);
    Random b(12345);
    Random other(12346);
    std::vector<std::int64_t> from_a, from_b, from_other;
    for (int i = 0; i < 50; ++i) {
        from_a.push_back(a.randint(0, 1'000'000));
        from_b.push_back(b.randint(0, 1'000'000));
        from_other.push_back(other.randint(0, 1'000'000));
    }
    EXPECT_EQ(from_a, from_b);
    // Seeds one apart must already give a different sequence; with fixed seeds this result is the
    // same on every run.
    EXPECT_NE(from_a, from_other);
    // Both generators have made the same 50 draws, so their next uniform values must match
    // exactly, not just closely.
    EXPECT_EQ(a.uniform(0.0, 1.0), b.uniform(0.0, 1.0));
    // seed() still reports the construction seed after draws have been made.
    EXPECT_EQ(a.seed(), 12345u);
}

TEST(RandomTest, ShuffleAndSampleKeepTheElements) {
    Random random(7);
    std::vector<int> deck(52);
    // deck holds 0 to 51, so every card is distinct and both is_permutation and the set size can
    // detect a lost or doubled element.
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<int> shuffled = deck;
    random.shuffle(shuffled);
    // A shuffle could in principle return the same order, but seed 7 fixes the outcome, so this
    // expectation is stable.
    EXPECT_NE(shuffled, deck);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), deck.begin()));

    const auto picked = random.sample(deck, 10);
    EXPECT_EQ(picked.size(), 10u);
    // Ten distinct values in the set show that sample picks without replacement.
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 10u);
    // Sampling the whole deck is allowed; one more than its size throws out_of_range, and choice
    // on an empty vector throws the same.
    EXPECT_EQ(random.sample(deck, 52).size(), 52u);
    EXPECT_THROW(random.sample(deck, 53), std::out_of_range);
    EXPECT_THROW(random.choice(std::vector<int>{}), std::out_of_range);
}

TEST(RandomTest, RandintAndUniformStayInRange) {
    Random random(99);
    std::set<std::int64_t> seen;
    // 600 draws over the six values -2 to 3 make missing one of them practically impossible, and
    // the fixed seed makes the result repeatable.
    for (int i = 0; i < 600; ++i) {
        const auto n = random.randint(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 3);
        seen.insert(n);
        const double x = random.uniform(0.5, 0.75);
        ASSERT_GE(x, 0.5);
        // uniform is half-open, so 0.75 itself must never come out, while randint includes both of
        // its ends.
        ASSERT_LT(x, 0.75);
    }
    EXPECT_EQ(seen.size(), 6u); // both ends are reached
}

TEST(RandomTest, ParseSeedAcceptsOnlyWholeNumbers) {
    // Surrounding blanks are trimmed and leading zeros allowed, but signs, inner blanks, trailing
    // letters, decimals and hex are refused. 18446744073709551615 is 2^64 - 1 and still fits; one
    // more overflows and gives nullopt, as do empty, blank and null input.
    const struct {
        const char* text;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"42", 42},
        {"  42\t\n", 42},
        {"0", 0},
        {"007", 7},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt}, // does not fit 64 bits
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"4 2", std::nullopt},
        {"42abc", std::nullopt},
        {"4.2", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {nullptr, std::nullopt},
    };
    // The case text is streamed into the failure message; a null pointer is replaced by "(null)"
    // because streaming a null char pointer is undefined.
    for (const auto& c : cases)
        EXPECT_EQ(Random::parse_seed(c.text), c.seed) << (c.text ? c.text : "(null)");
}

TEST(RandomTest, FromEnvironmentUsesOrvikSeedOrWarns) {
    // The pointer from getenv may be invalidated by the setenv calls below, so the old value is
    // copied into a string before anything changes.
    const char* saved = std::getenv("ORVIK_SEED");
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    // The value has blanks on both sides, which parse_seed trims, so 2024 is taken as the seed.
    setenv("ORVIK_SEED", " 2024 ", 1);
    EXPECT_EQ(Random::from_environment().seed(), 2024u);
    {
        // The capture records the diagnostic lines written while it is in scope, so lines() shows
        // what from_environment reported.
        DiagnosticCapture capture;
        setenv("ORVIK_SEED", "abc", 1);
        Random::from_environment();
        // The warning quotes the rejected text at its end.
        EXPECT_EQ(capture.lines(),
                  (std::vector<std::string>{"[UYARI] ORVIK_SEED tam sayı değil, yok sayıldı: abc"}));
        unsetenv("ORVIK_SEED");
        // After unsetenv a generator is still made, but no line is added.
        Random::from_environment();
        EXPECT_EQ(capture.lines().size(), 1u); // unset is not a mistake
    }

    // Restores the variable as it was before the test; if it had no value, it stays unset from the
    // unsetenv above.
    if (previous)
        setenv("ORVIK_SEED", previous->c_str(), 1);
}

TEST(RandomTest, WeightedIndexFollowsTheWeightsAndNeverPicksZero) {
    Random random(2718);
    // The weights sum to 10, so the expected shares are 1/10, 3/10 and 6/10; over 20,000 draws a
    // tolerance of 0.02 allows for chance while still catching a wrong proportion.
    const std::vector<double> weights = {1.0, 0.0, 3.0, 0.0, 6.0};
    std::vector<int> counts(weights.size());
    constexpr int DRAWS = 20'000;
    for (int i = 0; i < DRAWS; ++i)
        ++counts[random.weighted_index(weights)];
    // Zero-weight entries must never be picked, however many draws are made.
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    EXPECT_NEAR(counts[0] / double(DRAWS), 0.1, 0.02);
    EXPECT_NEAR(counts[2] / double(DRAWS), 0.3, 0.02);
    EXPECT_NEAR(counts[4] / double(DRAWS), 0.6, 0.02);

    // A lone positive weight, even a tiny one at the end, is always the answer.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(random.weighted_index({0.0, 0.0, 1e-300}), 2u);
    // weighted_choice maps the drawn index back to its item: "a" has weight zero, so "b" is the
    // only possible result.
    EXPECT_EQ(random.weighted_choice(std::vector<std::string>{"a", "b"}, {0.0, 2.5}), "b");
}

TEST(RandomTest, WeightedIndexRejectsUnusableWeights) {
    Random random(1);
    // Empty, all zero, a negative weight, NaN, infinity, and two finite weights whose sum
    // overflows: 1e308 + 1e308 exceeds the largest double and becomes infinity.
    const std::vector<std::vector<double>> bad = {
        {}, {0.0, 0.0}, {1.0, -0.5}, {std::nan(""), 1.0}, {INFINITY, 1.0}, {1e308, 1e308},
    };
    for (const auto& weights : bad)
        EXPECT_THROW(random.weighted_index(weights), std::invalid_argument) << weights.size();
    // A weight count that differs from the item count is rejected with invalid_argument too.
    EXPECT_THROW(random.weighted_choice(std::vector<int>{1, 2}, {1.0}), std::invalid_argument);
}

} // namespace
} // namespace orvik
