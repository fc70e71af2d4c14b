#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace orvik {

// The game's one source of chance. Seeded, so a game can be replayed from its seed.
class Random {
  public:
    explicit Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}

    // Seeded from ORVIK_SEED when it holds a whole number, else from the system's entropy (with
    // a warning line when ORVIK_SEED is set but unusable).
    static Random from_environment();
    // A whole number in decimal digits, blanks around it allowed, that fits 64 bits; anything
    // else (signs, fractions, empty or absent text) gives nothing.
    static std::optional<std::uint64_t> parse_seed(const char* text);

    std::uint64_t seed() const { return seed_; }

    // Uniform whole number in [low, high], both ends included.
    std::int64_t randint(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
    }
    // Uniform real in [low, high).
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }

    template <class T> const T& choice(const std::vector<T>& items) {
        if (items.empty())
            throw std::out_of_range("choice from an empty list");
        return items[static_cast<std::size_t>(randint(0, static_cast<std::int64_t>(items.size()) - 1))];
    }

    // Every order equally likely (Fisher-Yates).
    template <class T> void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(randint(0, static_cast<std::int64_t>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

    // Index drawn with probability proportional to its weight. Throws std::invalid_argument when
    // a weight is negative or not finite, or when no weight is above zero.
    std::size_t weighted_index(const std::vector<double>& weights);

    template <class T>
    const T& weighted_choice(const std::vector<T>& items, const std::vector<double>& weights) {
        if (items.size() != weights.size())
            throw std::invalid_argument("weighted_choice: items and weights differ in length");
        return items[weighted_index(weights)];
    }

    // `count` distinct elements in random order.
    template <class T> std::vector<T> sample(const std::vector<T>& items, std::size_t count) {
        if (count > items.size())
            throw std::out_of_range("sample larger than the population");
        std::vector<T> pool = items;
        for (std::size_t i = 0; i < count; ++i) {
            auto j = static_cast<std::size_t>(
                randint(static_cast<std::int64_t>(i), static_cast<std::int64_t>(pool.size()) - 1));
            std::swap(pool[i], pool[j]);
        }
        pool.resize(count);
        return pool;
    }

  private:
    std::uint64_t seed_;
    std::mt19937_64 engine_;
};

} // namespace orvik
