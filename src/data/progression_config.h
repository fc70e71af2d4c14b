#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// Levels, experience, prestige and the numbers of the run, race and classic modes.
namespace orvik {

inline constexpr std::array<std::pair<std::int64_t, std::string_view>, 6> LEVEL_TITLES{{
    {1, "Acemi Oyuncu"},
    {2, "Masa Müdavimi"},
    {3, "Kart Ustası"},
    {4, "Yüksek Bahisçi"},
    {5, "Casino Lordu"},
    {6, "Blackjack Orvik"},
}};

// Total experience needed to reach each level.
inline constexpr std::array<std::pair<std::int64_t, std::int64_t>, 6> XP_THRESHOLDS{{
    {1, 0},
    {2, 120},
    {3, 300},
    {4, 600},
    {5, 1000},
    {6, 1500},
}};

// Paid each time the level is reached; `bonus` is the career-point bonus percentage that holds
// while the player stays at the level. The chip only appears in the reward text: the chip rail
// unlocks it by level on its own.
struct LevelReward {
    std::int64_t level;
    std::int64_t cash;
    std::int64_t points;
    std::optional<std::int64_t> chip;
    std::int64_t bonus;
};

// Level 1 has no reward.
inline constexpr std::array<LevelReward, 5> LEVEL_REWARDS{{
    {2, 250, 30, 1000, 5},
    {3, 500, 75, std::nullopt, 10},
    {4, 1000, 150, 2500, 15},
    {5, 1750, 275, std::nullopt, 20},
    {6, 3000, 500, 5000, 25},
}};

// Experience per settled hand; the two bonuses add to a won hand that was doubled or split.
inline constexpr std::array<std::pair<std::string_view, std::int64_t>, 8> XP_REWARDS{{
    {"WIN", 30},
    {"BLACKJACK", 45},
    {"DOUBLE_WIN_BONUS", 10},
    {"SPLIT_WIN_BONUS", 10},
    {"PUSH", 0},
    {"LOSE", -10},
    {"BUST", -10},
    {"SURRENDER", -6},
}};

// The top level: levelling stops here and prestige becomes possible.
inline constexpr std::int64_t PRESTIGE_MAX_LEVEL = 6;
inline constexpr std::int64_t PRESTIGE_CASH_REWARD = 2500;
inline constexpr std::int64_t PRESTIGE_POINT_REWARD = 250;
// Career-bonus percentage that every prestige adds for good.
inline constexpr std::int64_t PRESTIGE_CAREER_BONUS = 3;

// Scale positive experience and career points; CLASSIC's apply to every mode but RUN and RACE.
inline constexpr double CLASSIC_XP_MULTIPLIER = 1.0;
inline constexpr double RUN_XP_MULTIPLIER = 1.25;
inline constexpr double RACE_XP_MULTIPLIER = 1.1;
inline constexpr double CLASSIC_CAREER_POINT_MULTIPLIER = 0.55;
inline constexpr double RUN_CAREER_POINT_MULTIPLIER = 0.85;
inline constexpr double RACE_CAREER_POINT_MULTIPLIER = 0.7;

// A run is complete once a settled hand leaves the balance at this or more.
inline constexpr std::int64_t RUN_TARGET_BALANCE = 5000;
inline constexpr std::int64_t RUN_COMPLETION_POINT_BONUS = 220;

inline constexpr std::int64_t RACE_START_BALANCE = 3000;
// The race ends when a player's balance reaches this.
inline constexpr std::int64_t RACE_TARGET_BALANCE = 10000;
inline constexpr std::int64_t RACE_COMPLETION_POINT_BONUS = 1000;

// Added to the accessory shard drop chance: RUN's in a run, CLASSIC's everywhere else.
inline constexpr double CLASSIC_SHARD_CHANCE_BONUS = 0.0;
inline constexpr double RUN_SHARD_CHANCE_BONUS = 0.15;

} // namespace orvik
