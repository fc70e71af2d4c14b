/*
 * Tests the shop purchase service against a player built by able_player, where each case changes
 * one thing. The first test expects buy_shop_item to return one particular Refusal, or none, and
 * checks that a refusal leaves points, themes, accessories and shards untouched. The second buys
 * items and checks three things: the price is taken once, the item is filed as a theme or an
 * accessory by its type, and nothing is spent from shards or equipped. The third reads
 * get_item_states for entries found by item_service::find_shop_item, including ids owned only
 * under an older spelling.
 */
#include "services/purchase_service.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/accessory_shard_service.h"
#include "services/item_service.h"

namespace orvik {
namespace {

namespace ps = purchase_service;
using ps::Refusal;

// A level-6 player with two prestiges and plenty of points: nothing but the case's own change
// stands in the way.
ProgressState able_player() {
    ProgressState progress;
    progress.current_level = 6;
    progress.stats.prestige = 2;
    progress.stats.career_points = 100'000;
    // Normalization runs here, before any case's setup, so setups that write a shard count edit a
    // map that is already normalized.
    accessory_shard_service::normalize_accessory_shards(progress);
    return progress;
}

// The order of the checks is only visible where two checks would fail at once; those cases pin
// which refusal wins.
TEST(Purchase, TheChecksRunInOrderAndARefusalChangesNothing) {
    struct Case {
        std::string name;
        std::string id;
        std::function<void(ProgressState&)> setup;
        std::optional<Refusal> refusal;
    };
    // Worked orders: level 5 with no prestige on ELMAS expects LevelLocked, not PrestigeLocked,
    // and WINSTON with zero points and no shards expects ShardLocked, not PointsShort.
    const std::vector<Case> cases = {
        {"the default card theme has no price", "KLASİK", [](ProgressState&) {}, Refusal::NotForSale},
        {"nor has the run card", "RUN_KARTI", [](ProgressState&) {}, Refusal::NotForSale},
        {"nor the default table", "STANDART", [](ProgressState&) {}, Refusal::NotForSale},
        {"an accessory id matches only exactly", "winston", [](ProgressState&) {}, Refusal::NotForSale},
        {"the race reward is won, not bought", "YARIS_CIKISI", [](ProgressState&) {}, Refusal::RewardLocked},
        {"and once won it is owned", "YARIS_CIKISI",
         [](ProgressState& p) { p.unlocked_themes.emplace_back("YARIS_CIKISI"); }, Refusal::Owned},
        {"an older form of an owned id is owned", "ŞEYTAN",
         [](ProgressState& p) { p.unlocked_themes.emplace_back("SEYTAN"); }, Refusal::Owned},
        {"an owned accessory", "VISKI",
         [](ProgressState& p) {
             p.unlocked_accessories.emplace_back("VISKI");
             p.accessory_shards["VISKI"] = 8;
         },
         Refusal::Owned},
        {"level 5 below ELMAS's 6", "ELMAS", [](ProgressState& p) { p.current_level = 5; },
         Refusal::LevelLocked},
        {"level before prestige", "ELMAS",
         [](ProgressState& p) {
             p.current_level = 5;
             p.stats.prestige = 0;
         },
         Refusal::LevelLocked},
        {"level 6 without prestige", "ELMAS", [](ProgressState& p) { p.stats.prestige = 0; },
         Refusal::PrestigeLocked},
        {"shards before points", "WINSTON", [](ProgressState& p) { p.stats.career_points = 0; },
         Refusal::ShardLocked},
        {"one point short", "ALTIN", [](ProgressState& p) { p.stats.career_points = 8499; },
         Refusal::PointsShort},
        {"the exact price", "ALTIN", [](ProgressState& p) { p.stats.career_points = 8500; }, std::nullopt},
        {"an older form of a new id", "SEYTAN", [](ProgressState&) {}, std::nullopt},
        {"complete shards", "WINSTON", [](ProgressState& p) { p.accessory_shards["WINSTON"] = 7; },
         std::nullopt},
    };
    for (const Case& c : cases) {
        ProgressState progress = able_player();
        c.setup(progress);
        // The snapshot is taken after setup, so a refusal is compared with the state the case
        // built rather than with the plain able player.
        const ProgressState before = progress;
        // An empty optional means the purchase went through, so the null cases expect success.
        EXPECT_EQ(ps::buy_shop_item(progress, c.id), c.refusal) << c.name;
        // Only refusals are checked for an unchanged state; successful cases change points or
        // lists by design.
        if (c.refusal) {
            EXPECT_EQ(progress.stats.career_points, before.stats.career_points) << c.name;
            EXPECT_EQ(progress.unlocked_themes, before.unlocked_themes) << c.name;
            EXPECT_EQ(progress.unlocked_accessories, before.unlocked_accessories) << c.name;
            EXPECT_EQ(progress.accessory_shards, before.accessory_shards) << c.name;
        }
    }
}

TEST(Purchase, ABoughtItemIsAddedOnceUnderItsOwnTypeAndNotEquipped) {
    struct Case {
        std::string id;
        std::int64_t price;
        std::vector<std::string> themes;
        std::vector<std::string> accessories;
    };
    for (const Case& c : {
             // Worked example: ALTIN at 8500 from 100 000 leaves 91 500, and the themes list keeps
             // KLASİK first and appends ALTIN. Buying by the older id SEYTAN stores ŞEYTAN, and
             // WINSTON goes to the accessories only.
             Case{"ALTIN", 8500, {"KLASİK", "ALTIN"}, {}},
             {"SEYTAN", 22000, {"KLASİK", "ŞEYTAN"}, {}},
             {"GECE MAVISI", 4500, {"KLASİK", "GECE MAVISI"}, {}},
             {"WINSTON", 1500, {"KLASİK"}, {"WINSTON"}},
         }) {
        ProgressState progress = able_player();
        // Seven WINSTON shards make WINSTON buyable, as in the complete shards case, and let every
        // case confirm that a purchase leaves them at seven.
        progress.accessory_shards["WINSTON"] = 7;
        EXPECT_FALSE(ps::buy_shop_item(progress, c.id)) << c.id;
        EXPECT_EQ(progress.stats.career_points, 100'000 - c.price) << c.id;
        EXPECT_EQ(progress.unlocked_themes, c.themes) << c.id;
        EXPECT_EQ(progress.unlocked_accessories, c.accessories) << c.id;
        EXPECT_EQ(progress.accessory_shards["WINSTON"], 7) << "buying spends no shards";
        // A second purchase of the same id is refused as Owned, and the point check after it shows
        // nothing more was deducted.
        EXPECT_EQ(ps::buy_shop_item(progress, c.id), Refusal::Owned) << c.id;
        EXPECT_EQ(progress.stats.career_points, 100'000 - c.price) << "never charged twice";
        // The first accessory slot stays empty even after buying WINSTON.
        EXPECT_FALSE(progress.accessory_slots[0]);
    }
}

// The progress here is built directly, with no able_player, so level, prestige and shards keep
// ProgressState's defaults.
TEST(Purchase, ItemStatesFollowTheEntrysOwnType) {
    ProgressState progress;
    progress.unlocked_accessories = {"WINSTON"};
    // The unaccented spellings sit in the owned list so that entries whose older id is listed
    // report owned.
    progress.unlocked_themes = {"KLASİK", "KLASIK", "TURK BAYRAGI"};
    struct Case {
        std::string id;
        bool owned, reward_locked, level_locked, prestige_locked, shard_locked;
    };
    for (const Case& c : {
             Case{"WINSTON", true, false, false, false, false},
             {"PARLIAMENT", false, false, false, false, true},
             {"NEON_NOIR", true, false, false, false, false}, // an older form of its id is owned
             {"YARIS_CIKISI", false, true, false, false, false},
             {"LAS_VEGAS", false, false, true, true, false},
             {"PLATIN_CASINO_ANAHTARI", false, false, true, true, true},
         }) {
        const auto entry = item_service::find_shop_item(c.id);
        ASSERT_TRUE(entry) << c.id;
        const ps::ItemStates states = ps::get_item_states(progress, *entry);
        EXPECT_EQ(states.owned, c.owned) << c.id;
        EXPECT_EQ(states.reward_locked, c.reward_locked) << c.id;
        EXPECT_EQ(states.level_locked, c.level_locked) << c.id;
        EXPECT_EQ(states.prestige_locked, c.prestige_locked) << c.id;
        EXPECT_EQ(states.shard_locked, c.shard_locked) << c.id;
    }
    // owned_id keeps an already current id as it is.
    EXPECT_EQ(ps::owned_id(*item_service::find_shop_item("ŞEYTAN")), "ŞEYTAN");
}

} // namespace
} // namespace orvik
