/*
 * Checks the achievements table as data: its size, unique keys and names, that each goal counts a
 * counter StatsRecord knows, positive goals and descriptions, the reward total, and the fixed
 * positions of chosen entries. A default StatsRecord is enough, because the test only asks whether
 * counter() finds the stat name and never reads a value.
 */
#include "data/achievements.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "game/records.h"

namespace orvik {
namespace {

using game_data::ACHIEVEMENTS;

TEST(Achievements, FortyThreeGoalsOnKnownCountersWorth46255Points) {
    ASSERT_EQ(ACHIEVEMENTS.size(), 43u);
    std::set<std::string_view> keys;
    std::set<std::string_view> names;
    const StatsRecord stats;
    for (const auto& achievement : ACHIEVEMENTS) {
        EXPECT_TRUE(keys.insert(achievement.key).second) << achievement.key;
        // Toasts and the achievements screen find a record again by its name.
        EXPECT_TRUE(names.insert(achievement.name).second) << achievement.name;
        // A null result means the stat name matches no counter, so the goal could never be
        // reached.
        EXPECT_NE(stats.counter(achievement.stat), nullptr) << achievement.key << ": " << achievement.stat;
        EXPECT_GT(achievement.goal, 0) << achievement.key;
        EXPECT_FALSE(achievement.desc.empty()) << achievement.key;
    }
    // Summed from an int64_t zero, so the running total keeps that width and does not narrow to
    // int.
    const auto total = std::accumulate(ACHIEVEMENTS.begin(), ACHIEVEMENTS.end(), std::int64_t{0},
                                       [](std::int64_t sum, const auto& a) { return sum + a.reward; });
    EXPECT_EQ(total, 46255);
}

TEST(Achievements, TableOrderEndsWithTheSetThenTheRunCardStages) {
    struct Case {
        std::size_t index;
        std::string_view key;
        std::string_view stat;
        std::int64_t goal;
        std::int64_t reward;
    };
    // Indices are positions in the table, so inserting an entry before one of these rows shifts it
    // and fails that row.
    for (const Case& c : {
             Case{0, "first_win", "wins", 1, 50},
             {18, "casino_legend", "current_level", 6, 1500},
             {32, "million_table", "total_bet", 1000000, 6000},
             {36, "run_finisher", "successful_runs", 5, 1200},
             {37, "first_set", "completed_sets", 1, 0},
             {38, "run_card_1", "successful_runs", 1, 150},
             {39, "run_card_2", "successful_runs", 10, 400},
             {42, "run_card_5", "successful_runs", 500, 10000},
         }) {
        const auto& achievement = ACHIEVEMENTS[c.index];
        EXPECT_EQ(achievement.key, c.key) << c.index;
        EXPECT_EQ(achievement.stat, c.stat) << c.key;
        EXPECT_EQ(achievement.goal, c.goal) << c.key;
        EXPECT_EQ(achievement.reward, c.reward) << c.key;
    }
    EXPECT_EQ(ACHIEVEMENTS[41].name, "Run Kartı IV");
}

} // namespace
} // namespace orvik
