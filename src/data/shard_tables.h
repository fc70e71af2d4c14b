#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// Accessory shards: how many an accessory of each rarity needs, and the boxes that sell them.
namespace orvik::shard_tables {

using RarityCount = std::pair<std::string_view, int>;

// Any other rarity text counts as "SIRADAN".
inline constexpr std::array<RarityCount, 6> ACCESSORY_SHARD_REQUIREMENTS{{
    {"SIRADAN", 3},
    {"HOŞ", 5},
    {"ENDER", 8},
    {"ULTRA", 12},
    {"EPİK", 18},
    {"BULUNMAZ", 25},
}};

// Drops from won hands: none before this many wins since the last drop, then this chance,
// growing by the pity step with every further win that brings nothing.
inline constexpr std::int64_t ACCESSORY_SHARD_ROLL_WINS = 5;
inline constexpr double ACCESSORY_SHARD_DROP_CHANCE = 0.35;
inline constexpr double ACCESSORY_SHARD_PITY_STEP = 0.1;

// Weights, per rarity, for drawing the accessory whose shard a box gives.
using RarityWeights = std::array<RarityCount, 6>;

struct ShardBox {
    std::string_view id;
    std::string_view name;
    std::int64_t price;
    RarityWeights weights;
};

// In the shard shop's order. An unknown box id means "AHSAP".
inline constexpr std::array<ShardBox, 5> ACCESSORY_SHARD_BOXES{{
    {"AHSAP",
     "Ahşap Shard Kutusu",
     200,
     {{{"SIRADAN", 60}, {"HOŞ", 25}, {"ENDER", 10}, {"ULTRA", 4}, {"EPİK", 1}, {"BULUNMAZ", 0}}}},
    {"BRONZ",
     "Bronz Shard Kutusu",
     400,
     {{{"SIRADAN", 35}, {"HOŞ", 35}, {"ENDER", 20}, {"ULTRA", 8}, {"EPİK", 2}, {"BULUNMAZ", 0}}}},
    {"GUMUS",
     "Gümüş Shard Kutusu",
     800,
     {{{"SIRADAN", 20}, {"HOŞ", 30}, {"ENDER", 30}, {"ULTRA", 15}, {"EPİK", 5}, {"BULUNMAZ", 0}}}},
    {"ALTIN",
     "Altın Shard Kutusu",
     1500,
     {{{"SIRADAN", 8}, {"HOŞ", 18}, {"ENDER", 32}, {"ULTRA", 25}, {"EPİK", 14}, {"BULUNMAZ", 3}}}},
    {"KRISTAL",
     "Kristal Shard Kutusu",
     3000,
     {{{"SIRADAN", 2}, {"HOŞ", 8}, {"ENDER", 20}, {"ULTRA", 30}, {"EPİK", 28}, {"BULUNMAZ", 12}}}},
}};

// Fallbacks for a box record without a price or without weights.
inline constexpr std::int64_t ACCESSORY_SHARD_BOX_PRICE = 200;
inline constexpr RarityWeights ACCESSORY_SHARD_BOX_RARITY_WEIGHTS{{
    {"SIRADAN", 40},
    {"HOŞ", 25},
    {"ENDER", 18},
    {"ULTRA", 10},
    {"EPİK", 6},
    {"BULUNMAZ", 1},
}};

} // namespace orvik::shard_tables
