/*
 * Checks the accessory shard service against the game_data tables. It covers the per-win drop
 * chance by mode, the rolls made for won hands with their win counter, the messages built from
 * drops, and shard boxes bought with career points. requirement() and owning_all_but() build the
 * progress states that the tests start from. Two seeded tests, sized by seed_count, check the
 * statistics. The first compares drop rates at each counter value with drop_chance. The second
 * checks that random box openings gather the whole collection in exactly 236 openings.
 */
#include "services/accessory_shard_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/game_data.h"
#include "data/lookup.h"
#include "seed_count.h"
#include "services/item_service.h"

namespace orvik {
namespace {

namespace ss = accessory_shard_service;
using game_data::ACCESSORIES;

std::int64_t requirement(const ProgressState& progress, std::string_view id) {
    // The requirement takes the whole progress state as well as the id.
    return item_service::get_accessory_shard_requirement(progress, id);
}

// Every accessory owned but the given ones.
ProgressState owning_all_but(std::initializer_list<std::string_view> missing) {
    ProgressState progress;
    for (const auto& accessory : ACCESSORIES) {
        if (std::ranges::find(missing, accessory.id) == missing.end())
            progress.unlocked_accessories.emplace_back(accessory.id);
    }
    ss::normalize_accessory_shards(progress);
    return progress;
}

TEST(ShardDrops, ChanceByWinsSinceTheLastDropAndMode) {
    // Wins 1 to 13 since the last drop.
    const std::vector<double> classic{0, 0, 0, 0, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95, 1.0, 1.0};
    const std::vector<double> run{0.15, 0.15, 0.15, 0.15, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.0, 1.0, 1.0};
    for (std::int64_t wins = 1; wins <= 13; ++wins) {
        const auto i = static_cast<std::size_t>(wins - 1);
        EXPECT_NEAR(ss::drop_chance(wins, "CLASSIC"), classic[i], 1e-12) << wins;
        EXPECT_NEAR(ss::drop_chance(wins, "RACE"), classic[i], 1e-12) << wins;
        EXPECT_NEAR(ss::drop_chance(wins, "RUN"), run[i], 1e-12) << wins;
    }
}

TEST(ShardDrops, NoWonHandRollsNothing) {
    Random random(5);
    // Zero and negative won counts both give no drops and leave the counter at 11.
    for (std::int64_t won : {0, -1}) {
        ProgressState progress;
        progress.stats.accessory_shard_win_counter = 11;
        EXPECT_TRUE(ss::roll_accessory_shards_for_wins(progress, "RUN", random, won).empty());
        EXPECT_EQ(progress.stats.accessory_shard_win_counter, 11);
        EXPECT_TRUE(progress.accessory_shards.empty()) << "not even normalised";
    }
}

TEST(ShardDrops, TheDropThatCompletesAnAccessoryOpensItsPurchase) {
    ProgressState progress = owning_all_but({"WINSTON"});
    progress.accessory_shards["WINSTON"] = 4;
    progress.stats.accessory_shard_win_counter = 11; // the twelfth win always drops
    Random random(1);
    const auto drops = ss::roll_accessory_shards_for_wins(progress, "CLASSIC", random);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].id, "WINSTON");
    EXPECT_TRUE(drops[0].complete);
    EXPECT_FALSE(drops[0].box);
    // 4 + 1 reaches the requirement of 5, so the drop is complete and the counter resets to 0.
    EXPECT_EQ(progress.accessory_shards["WINSTON"], 5);
    EXPECT_EQ(progress.stats.accessory_shard_win_counter, 0);
    EXPECT_EQ(ss::format_shard_drop_messages(drops), "Winston shard: 5/5 - satın alma açıldı!");
}

TEST(ShardDrops, WithNothingLeftToCollectTheCounterKeepsGrowing) {
    ProgressState progress = owning_all_but({"WINSTON"});
    progress.accessory_shards["WINSTON"] = 9; // past its requirement
    progress.stats.accessory_shard_win_counter = 11;
    const auto shards = progress.accessory_shards;
    Random random(1);
    EXPECT_TRUE(ss::roll_accessory_shards_for_wins(progress, "CLASSIC", random, 2).empty());
    // WINSTON is past its requirement and everything else is owned, so two wins drop nothing and
    // the counter goes from 11 to 13 instead of resetting.
    EXPECT_EQ(progress.stats.accessory_shard_win_counter, 13);
    EXPECT_EQ(progress.accessory_shards, shards);
}

TEST(ShardDrops, ASplitPairInARunCanDropTwice) {
    // After a drop the next win of a run still has its chance of 0.15.
    int double_drops = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        ProgressState progress;
        progress.stats.accessory_shard_win_counter = 11;
        Random random(seed);
        // Counter 11 plus one is win 12, which drops for certain and resets the counter; the
        // second win is then win 1, at 0.15. Across 200 seeds about 30 double drops are expected,
        // hence the bounds of 10 and 60. When only one drop happens, the counter is left at 1.
        const auto drops = ss::roll_accessory_shards_for_wins(progress, "RUN", random, 2);
        ASSERT_GE(drops.size(), 1u);
        if (drops.size() == 2) {
            ++double_drops;
            EXPECT_EQ(progress.stats.accessory_shard_win_counter, 0);
        } else {
            EXPECT_EQ(progress.stats.accessory_shard_win_counter, 1);
        }
    }
    EXPECT_GT(double_drops, 10);
    EXPECT_LT(double_drops, 60);
}

TEST(ShardDrops, DropLines) {
    const ss::ShardDrop winston{.id = "WINSTON",
                                .name = "Winston",
                                .count = 2,
                                .required = 5,
                                .complete = false,
                                .box = std::nullopt};
    const ss::ShardDrop okey{.id = "OKEY_TASI",
                             .name = "Okey Taşı",
                             .count = 3,
                             .required = 3,
                             .complete = true,
                             .box = std::nullopt};
    // An empty list formats as an empty string. Several drops are joined with newlines, and only a
    // complete drop adds the purchase suffix.
    EXPECT_EQ(ss::format_shard_drop_messages({}), "");
    EXPECT_EQ(ss::format_shard_drop_messages({winston}), "Winston shard: 2/5");
    EXPECT_EQ(ss::format_shard_drop_messages({winston, okey}),
              "Winston shard: 2/5\nOkey Taşı shard: 3/3 - satın alma açıldı!");
}

// Many wins per mode, the collection renewed whenever nothing is left to collect, a few
// accessories owned each time. The drops follow the chance table and the pity counter.
TEST(ShardDrops, SeededWinsDropAsTheChanceTableSays) {
    struct Mode {
        std::string mode;
        double mean_wins_per_drop;
    };
    const int seeds = testing::seed_count(3);
    for (const Mode& m : {Mode{"CLASSIC", 6.24097}, Mode{"RUN", 4.11225}}) {
        std::map<std::int64_t, std::pair<int, int>> by_counter; // rolls, drops
        std::int64_t wins = 0;
        std::int64_t drops = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            // Multiplying by 7919 gives each seed a different starting value for its stream.
            Random random(static_cast<std::uint64_t>(seed) * 7919);
            ProgressState progress;
            // Clears shards and unlocks, then owns each accessory with chance 0.2, drawing from
            // the same stream as the rolls.
            auto renew = [&] {
                progress.accessory_shards.clear();
                progress.unlocked_accessories.clear();
                for (const auto& accessory : ACCESSORIES) {
                    if (random.uniform(0, 1) < 0.2)
                        progress.unlocked_accessories.emplace_back(accessory.id);
                }
            };
            renew();
            for (int win = 0; win < 6000; ++win) {
                // The win count this roll is made at: the stored counter plus one, the same value
                // that drop_chance is later asked about.
                const std::int64_t counter = progress.stats.accessory_shard_win_counter + 1;
                const auto owned = progress.unlocked_accessories;
                const auto dropped = ss::roll_accessory_shards_for_wins(progress, m.mode, random);
                ASSERT_LE(dropped.size(), 1u);
                auto& [rolls, hits] = by_counter[counter];
                ++rolls;
                ++wins;
                if (dropped.empty())
                    continue;
                ++hits;
                ++drops;
                EXPECT_EQ(std::ranges::find(owned, dropped[0].id), owned.end())
                    << dropped[0].id << " is owned";
                // After a drop, every accessory must hold no more than its requirement. When no
                // unowned accessory is still short, the collection is renewed so that later wins
                // can drop again.
                bool left = false;
                for (const auto& accessory : ACCESSORIES) {
                    const std::int64_t held = progress.accessory_shards[std::string(accessory.id)];
                    ASSERT_LE(held, requirement(progress, accessory.id)) << accessory.id;
                    const bool is_owned = std::ranges::find(owned, accessory.id) != owned.end();
                    left = left || (!is_owned && held < requirement(progress, accessory.id));
                }
                if (!left)
                    renew();
            }
        }
        // Over all seeds, the mean number of wins per drop must match the mode's value to within
        // 0.15.
        EXPECT_NEAR(static_cast<double>(wins) / static_cast<double>(drops), m.mean_wins_per_drop, 0.15)
            << m.mode;
        for (const auto& [counter, tally] : by_counter) {
            const auto [rolls, hits] = tally;
            const double chance = ss::drop_chance(counter, m.mode);
            const double seen = static_cast<double>(hits) / rolls;
            // Where the chance is 0 or 1, the observed rate must equal it exactly. Elsewhere, with
            // at least 30 rolls, it must lie within 4.5 standard errors plus 0.01. For chance 0.5
            // and 100 rolls that is 4.5 × 0.05 + 0.01 = 0.235.
            if (chance == 0.0 || chance == 1.0) {
                EXPECT_EQ(seen, chance) << m.mode << " after " << counter << " wins";
            } else if (rolls >= 30) {
                EXPECT_NEAR(seen, chance, 4.5 * std::sqrt(chance * (1 - chance) / rolls) + 0.01)
                    << m.mode << " after " << counter << " wins, " << rolls << " rolls";
            }
        }
    }
}

TEST(ShardBoxes, TheBoxOfAnIdInAnyCaseOrTheWoodenOne) {
    // Ids match boxes in any letter case. An empty or unknown id, ELMAS included, falls back to
    // AHSAP.
    for (const auto& [id, box] : std::vector<std::pair<std::string, std::string>>{{"bronz", "BRONZ"},
                                                                                  {"KRISTAL", "KRISTAL"},
                                                                                  {"", "AHSAP"},
                                                                                  {"ELMAS", "AHSAP"},
                                                                                  {"Gumus", "GUMUS"}}) {
        EXPECT_EQ(ss::get_shard_box(id).id, box) << id;
    }
    EXPECT_EQ(ss::get_shard_box("altin").price, 1500);
}

TEST(ShardBoxes, ARefusedBoxCostsAndChangesNothing) {
    Random random(3);
    ProgressState short_of_points;
    short_of_points.stats.career_points = 600;
    // 600 points is too few for GUMUS, so both the points and the shard counts stay as they were.
    EXPECT_FALSE(ss::buy_accessory_shard_box(short_of_points, random, "GUMUS"));
    EXPECT_EQ(short_of_points.stats.career_points, 600);
    for (const auto& [id, count] : short_of_points.accessory_shards)
        EXPECT_EQ(count, 0) << id;

    // With every accessory owned there is nothing to drop, so even 5000 points buys no box.
    ProgressState nothing_left = owning_all_but({});
    nothing_left.stats.career_points = 5000;
    EXPECT_FALSE(ss::buy_accessory_shard_box(nothing_left, random, "AHSAP"));
    EXPECT_EQ(nothing_left.stats.career_points, 5000);
}

TEST(ShardBoxes, TheLastCandidateComesEvenFromABoxThatWeighsItNothing) {
    // The one missing accessory is BULUNMAZ. AHSAP still gives it, takes all 200 points, and
    // starts its count at 1 of 25.
    ProgressState progress = owning_all_but({"PLATIN_CASINO_ANAHTARI"});
    progress.stats.career_points = 200;
    Random random(3);
    const auto drop = ss::buy_accessory_shard_box(progress, random, "AHSAP");
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->id, "PLATIN_CASINO_ANAHTARI");
    EXPECT_EQ(drop->box->rarity, "BULUNMAZ");
    EXPECT_EQ(drop->box->box_name, "Ahşap Shard Kutusu");
    EXPECT_EQ(drop->box->price, 200);
    EXPECT_EQ(drop->count, 1);
    EXPECT_EQ(drop->required, 25);
    EXPECT_EQ(progress.stats.career_points, 0);
}

// Fresh profiles open random boxes until nothing is left: every box pays its own price, a box
// never gives what it weighs at 0 while it has anything else to give, and the 236 shards of the
// whole collection take exactly 236 openings.
TEST(ShardBoxes, SeededOpeningsCollectEveryShardInTwoHundredThirtySixBoxes) {
    const int seeds = testing::seed_count(10);
    for (int seed = 1; seed <= seeds; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        ProgressState progress;
        progress.stats.career_points = 1'000'000;
        std::int64_t prices = 0;
        int openings = 0;
        for (;;) {
            // The box index is drawn with randint(0, 4) from the shard box table.
            const auto& box =
                shard_tables::ACCESSORY_SHARD_BOXES[static_cast<std::size_t>(random.randint(0, 4))];
            // Counts unfinished accessories whose rarity this box weighs above 0; each true
            // comparison adds 1.
            std::int64_t weighed_candidates = 0;
            for (const auto& accessory : ACCESSORIES) {
                if (progress.accessory_shards[std::string(accessory.id)] <
                    requirement(progress, accessory.id))
                    weighed_candidates +=
                        *lookup::value(box.weights, item_service::get_item_rarity(progress, accessory.id)) >
                        0;
            }
            const std::int64_t points = progress.stats.career_points;
            const auto drop = ss::buy_accessory_shard_box(progress, random, box.id);
            // A refusal here can only mean the collection is complete, because 1'000'000 points
            // never runs short; the points must be left untouched.
            if (!drop) {
                EXPECT_EQ(progress.stats.career_points, points);
                break;
            }
            ++openings;
            prices += box.price;
            EXPECT_EQ(points - progress.stats.career_points, box.price);
            EXPECT_EQ(drop->box->box_id, box.id);
            // A drop of a rarity that the box weighs at 0 is allowed only when no weighed
            // candidate was left.
            if (*lookup::value(box.weights, drop->box->rarity) == 0) {
                EXPECT_EQ(weighed_candidates, 0) << box.id << " gave " << drop->id;
            }
            // Stops the loop if openings ever pass the expected total.
            ASSERT_LE(openings, 236);
        }
        EXPECT_EQ(openings, 236) << "seed " << seed;
        EXPECT_EQ(progress.stats.career_points, 1'000'000 - prices);
        for (const auto& accessory : ACCESSORIES)
            EXPECT_EQ(progress.accessory_shards[std::string(accessory.id)],
                      requirement(progress, accessory.id));
        EXPECT_EQ(progress.stats.accessory_shard_win_counter, 0) << "boxes leave the win counter alone";
    }
}

} // namespace
} // namespace orvik
