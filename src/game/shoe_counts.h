#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// A shoe as the odds see it: how many cards of each value it still holds. Suits never matter and
// 10, J, Q and K play alike, so ten counts are enough.
namespace orvik::odds {

// 0 is the ace, 1 to 8 the twos to nines, 9 every ten-value card.
using RankIndex = int;
inline constexpr int RANK_COUNT = 10;
inline constexpr RankIndex ACE = 0;
inline constexpr RankIndex TEN = 9;
inline constexpr int CARDS_OF_A_RANK_PER_DECK = 4;
// The ranks as the game writes them.
inline constexpr std::array<std::string_view, 13> GAME_RANKS = {"A", "2", "3",  "4", "5", "6", "7",
                                                                "8", "9", "10", "J", "Q", "K"};

// The card's points with an ace as 1.
constexpr int hard_value(RankIndex rank) {
    return rank + 1;
}
// "A", "2".."10", "J", "Q", "K"; nothing for any other text.
std::optional<RankIndex> rank_index(std::string_view rank);
// The game's text of a rank index ("10" for the ten-values).
std::string_view rank_text(RankIndex rank);

class ShoeCounts {
public:
    // A full shoe of `decks` decks (at most 8).
    static ShoeCounts full(int decks);

    int count(RankIndex rank) const { return counts_[static_cast<std::size_t>(rank)]; }
    int total() const { return total_; }
    // The chance that the next card is of `rank`.
    double chance(RankIndex rank) const { return static_cast<double>(count(rank)) / total_; }
    // One number for the whole content: at most 32 cards of a rank (6 bits) but 128 tens (8 bits).
    std::uint64_t key() const { return key_; }

    // The shoe without one card of `rank`, which it must hold.
    ShoeCounts without(RankIndex rank) const {
        ShoeCounts rest = *this;
        rest.remove(rank);
        return rest;
    }
    void remove(RankIndex rank) {
        --counts_[static_cast<std::size_t>(rank)];
        --total_;
        key_ -= std::uint64_t{1} << shift(rank);
    }

private:
    static constexpr int shift(RankIndex rank) { return rank * 6; }

    std::array<int, RANK_COUNT> counts_{};
    int total_ = 0;
    std::uint64_t key_ = 0;
};

} // namespace orvik::odds
