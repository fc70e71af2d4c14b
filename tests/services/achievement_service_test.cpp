/*
 * Checks that update_achievements unlocks each achievement whose statistic has reached its goal,
 * pays its reward into career_points once, and returns new unlocks in table order. It also checks
 * that unlocks are never taken back, and that add_missing_achievements fills in absent keys as
 * locked. keys() reduces the returned list to key names for comparison. The seeded test moves
 * statistics as a random career would and records the first evaluation that sees each goal
 * reached. Each unlock must land at exactly that evaluation.
 */
#include "services/achievement_service.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "seed_count.h"

namespace orvik {
namespace {

namespace as = achievement_service;
using game_data::ACHIEVEMENTS;
using Keys = std::vector<std::string_view>;

Keys keys(const std::vector<game_data::Achievement>& unlocked) {
    // The keys keep the order the service returned, so comparisons also check table order.
    Keys out;
    for (const auto& achievement : unlocked)
        out.push_back(achievement.key);
    return out;
}

TEST(AchievementService, ALoadedProfileWithTwelveRunsUnlocksFourInTableOrder) {
    ProgressState progress;
    progress.stats.successful_runs = 12;
    progress.stats.total_runs = 12;
    const std::int64_t points = progress.stats.career_points;

    EXPECT_EQ(keys(as::update_achievements(progress)),
              (Keys{"run_apprentice", "run_finisher", "run_card_1", "run_card_2"}));
    // 500 + 1200 + 150 + 400 = 2250 in rewards.
    EXPECT_EQ(progress.stats.career_points, points + 500 + 1200 + 150 + 400);
    EXPECT_TRUE(progress.achievements.at("run_card_2"));
    EXPECT_FALSE(progress.achievements.at("run_card_3"));
    // Paid once: a second evaluation finds nothing new.
    EXPECT_TRUE(as::update_achievements(progress).empty());
    EXPECT_EQ(progress.stats.career_points, points + 2250);
}

TEST(AchievementService, AnUnlockedAchievementStaysUnlockedWhenItsStatisticFalls) {
    ProgressState progress;
    progress.stats.current_level = 6;
    // Level 6 alone unlocks casino_legend.
    EXPECT_EQ(keys(as::update_achievements(progress)), (Keys{"casino_legend"}));
    // A prestige takes the level back to 1.
    progress.stats.current_level = 1;
    const std::int64_t points = progress.stats.career_points;
    EXPECT_TRUE(as::update_achievements(progress).empty());
    EXPECT_TRUE(progress.achievements.at("casino_legend"));
    EXPECT_EQ(progress.stats.career_points, points);
}

TEST(AchievementService, TheRepairAddsEveryMissingKeyLockedAndKeepsTheRest) {
    ProgressState progress;
    progress.achievements = {{"first_win", true}, {"from_an_older_game", true}};
    as::add_missing_achievements(progress);
    // One more than the table, because the unknown key from_an_older_game is kept rather than
    // removed.
    EXPECT_EQ(progress.achievements.size(), ACHIEVEMENTS.size() + 1);
    EXPECT_TRUE(progress.achievements.at("first_win"));
    EXPECT_TRUE(progress.achievements.at("from_an_older_game"));
    EXPECT_FALSE(progress.achievements.at("run_card_5"));
}

// Statistics move as a career's hands move them, now and then in jumps (a loaded save, a
// prestige that takes the level back). Each achievement must unlock exactly at the first
// evaluation that sees its statistic at the goal, paying exactly its reward.
TEST(AchievementService, SeededCareersUnlockEachGoalOnceAtTheFirstEvaluationThatReachesIt) {
    const int seeds = testing::seed_count(20);
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937_64 rng(static_cast<std::uint64_t>(seed));
        auto roll = [&rng](std::int64_t low, std::int64_t high) {
            // The bounds are inclusive, so roll(0, 5) gives six outcomes.
            return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
        };
        ProgressState progress;
        StatsRecord& stats = progress.stats;
        std::map<std::string_view, int> first_reached;
        std::map<std::string_view, int> unlocked_at;
        std::int64_t rewards_paid = 0;

        for (int evaluation = 0; evaluation < 3000; ++evaluation) {
            stats.total_games += 1;
            stats.total_bet += roll(10, 1200);
            // 0 and 1 are wins, 2 is a push, 3 is a surrender that falls through to also count as
            // a loss, and 4 and 5 are losses.
            switch (roll(0, 5)) {
            case 0:
            case 1:
                stats.wins += 1;
                stats.current_win_streak += 1;
                stats.blackjacks += roll(0, 5) == 0;
                stats.double_wins += roll(0, 6) == 0;
                stats.split_wins += roll(0, 8) == 0;
                break;
            case 2:
                stats.pushes += 1;
                break;
            case 3:
                stats.surrenders += 1;
                [[fallthrough]];
            default:
                stats.losses += 1;
                stats.current_win_streak = 0;
            }
            stats.best_win_streak = std::max(stats.best_win_streak, stats.current_win_streak);
            stats.highest_bal = std::max(stats.highest_bal, roll(500, 11000));
            stats.total_runs += roll(0, 40) == 0;
            stats.successful_runs += roll(0, 30) == 0 ? roll(1, 60) : 0;
            stats.collection_count += roll(0, 200) == 0;
            stats.completed_sets += roll(0, 900) == 0;
            // One roll in 151 takes the level back to 1. Otherwise the level rises by 1 on one
            // roll in 61, capped at 6.
            stats.current_level =
                roll(0, 150) == 0 ? 1 : std::min<std::int64_t>(6, stats.current_level + (roll(0, 60) == 0));
            stats.prestige += roll(0, 500) == 0;
            // A rare jump of 400000 in total_bet, so a goal can be passed in one step.
            if (roll(0, 1000) == 0)
                stats.total_bet += 400000;

            for (const auto& achievement : ACHIEVEMENTS) {
                if (*stats.counter(achievement.stat) >= achievement.goal)
                    first_reached.try_emplace(achievement.key, evaluation);
            }
            const std::int64_t points_before = stats.career_points;
            std::int64_t paid_now = 0;
            for (const auto& achievement : as::update_achievements(progress)) {
                // emplace fails if a key is already present, which would mean the same achievement
                // unlocked twice.
                EXPECT_TRUE(unlocked_at.emplace(achievement.key, evaluation).second)
                    << "seed " << seed << ": " << achievement.key << " unlocked twice";
                paid_now += achievement.reward;
            }
            // The points gained must equal exactly the rewards of the achievements just returned.
            ASSERT_EQ(stats.career_points, points_before + paid_now)
                << "seed " << seed << " at " << evaluation;
            rewards_paid += paid_now;
        }
        EXPECT_EQ(unlocked_at, first_reached) << "seed " << seed;

        // The rest of the goals reached at once: all 43 are paid, 46 255 points in all.
        for (const auto& achievement : ACHIEVEMENTS) {
            std::int64_t& value = *stats.counter(achievement.stat);
            value = std::max(value, achievement.goal);
        }
        for (const auto& achievement : as::update_achievements(progress))
            rewards_paid += achievement.reward;
        EXPECT_EQ(rewards_paid, 46255) << "seed " << seed;
        // A fresh ProgressState's 100 points plus every reward.
        EXPECT_EQ(progress.stats.career_points, 100 + 46255) << "seed " << seed;
    }
}

} // namespace
} // namespace orvik
