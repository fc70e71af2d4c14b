/*
 * Checks the shop catalogue and the tables around it as data: the shop's order by type and its
 * boundary ids, unique and complete entries, which items are reward-only or name a card back, that
 * accessory shop items match the accessory records, that level and prestige requirements and item
 * sets name catalogue items, and that shard tables follow the rarity order with box weights adding
 * up to 100. The tests search these tables only through lookup::record and lookup::value, so a
 * null or nullopt result also serves as the check that something is absent.
 */
#include "data/game_config.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "data/shard_tables.h"
#include "data/themes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace orvik {
namespace {

using themes::SHOP_ITEMS;

// An item with no type is read as a card, so typeless entries count the same way the catalogue
// means them.
std::string_view type_of(const themes::ShopItem& item) {
    return item.type.value_or("CARD");
}

TEST(ShopCatalogue, ListsCardsThenTablesThenAccessories) {
    ASSERT_EQ(SHOP_ITEMS.size(), 48u);
    for (std::size_t i = 0; i < SHOP_ITEMS.size(); ++i) {
        // Worked split of the 48 entries: indices 0 to 13 are the 14 cards, 14 to 21 the 8 tables
        // and 22 to 47 the 26 accessories, so moving an item across a group boundary fails here.
        const std::string_view expected = i < 14 ? "CARD" : i < 22 ? "TABLE" : "ACCESSORY";
        EXPECT_EQ(type_of(SHOP_ITEMS[i]), expected) << SHOP_ITEMS[i].id;
    }
    EXPECT_EQ(SHOP_ITEMS.front().id, "ANTİK");
    EXPECT_EQ(SHOP_ITEMS[13].id, "SPQR");
    EXPECT_EQ(SHOP_ITEMS[21].id, "MOROTESI MASA");
    EXPECT_EQ(SHOP_ITEMS.back().id, "PLATIN_CASINO_ANAHTARI");
    // An entry without a type is a card theme.
    EXPECT_FALSE(lookup::record(SHOP_ITEMS, "ALTIN")->type.has_value());
}

TEST(ShopCatalogue, EntriesAreCompleteAndUnique) {
    std::set<std::string_view> ids;
    for (const auto& item : SHOP_ITEMS) {
        EXPECT_TRUE(ids.insert(item.id).second) << "duplicate " << item.id;
        // The item's rarity must be found as an id in RARITIES.
        EXPECT_TRUE(lookup::record(game_config::RARITIES, item.rarity)) << item.id << ": " << item.rarity;
        EXPECT_FALSE(item.desc.empty()) << item.id;
        // Theme ids are stored in their current form, so normalising leaves them alone.
        if (type_of(item) != "ACCESSORY") {
            EXPECT_EQ(game_config::normalize_theme_id(item.id), item.id);
        }
    }
}

TEST(ShopCatalogue, OnlyTheRaceRewardIsRewardOnlyAndOnlyAntikNamesACardBack) {
    for (const auto& item : SHOP_ITEMS) {
        EXPECT_EQ(item.reward_only, item.id == "YARIS_CIKISI") << item.id;
        EXPECT_EQ(item.back_img.has_value(), item.id == "ANTİK") << item.id;
    }
    // The one reward-only item is also the one priced at 0.
    const auto race_reward = lookup::record(SHOP_ITEMS, "YARIS_CIKISI");
    EXPECT_EQ(race_reward->price, 0);
    EXPECT_EQ(lookup::record(SHOP_ITEMS, "ANTİK")->back_img, "ant_back.png");
}

TEST(ShopCatalogue, AccessoryShopItemsAndAccessoryRecordsNameTheSameIdsInTheSameOrder) {
    std::vector<std::string_view> from_shop;
    for (const auto& item : SHOP_ITEMS) {
        if (type_of(item) == "ACCESSORY") {
            from_shop.push_back(item.id);
        }
    }
    std::vector<std::string_view> from_records;
    for (const auto& accessory : game_data::ACCESSORIES) {
        from_records.push_back(accessory.id);
        EXPECT_FALSE(accessory.name.empty()) << accessory.id;
        EXPECT_FALSE(accessory.desc.empty()) << accessory.id;
    }
    EXPECT_EQ(from_records.size(), 26u);
    // Compared as whole vectors, so a missing id, an extra id or a swapped pair all fail; the 48
    // shop items minus 22 cards and tables leave the 26 records.
    EXPECT_EQ(from_shop, from_records);
}

TEST(ShopCatalogue, RequirementsNameCatalogueItems) {
    for (const auto& [id, level] : game_config::SHOP_LEVEL_REQUIREMENTS) {
        EXPECT_TRUE(lookup::record(SHOP_ITEMS, id)) << id;
        // Levels are held to the same 1 to 6 range that the LEVELS table covers below.
        EXPECT_TRUE(level >= 1 && level <= 6) << id;
    }
    for (const auto& [id, prestige] : game_config::SHOP_PRESTIGE_REQUIREMENTS) {
        EXPECT_TRUE(lookup::record(SHOP_ITEMS, id)) << id;
        EXPECT_GE(prestige, 1) << id;
    }
    EXPECT_EQ(lookup::value(game_config::SHOP_LEVEL_REQUIREMENTS, "ŞEYTAN"), 6);
    EXPECT_EQ(lookup::value(game_config::SHOP_PRESTIGE_REQUIREMENTS, "PLATIN_CASINO_ANAHTARI"), 2);
    // KLASİK has no level requirement, so value returns nullopt rather than a level.
    EXPECT_EQ(lookup::value(game_config::SHOP_LEVEL_REQUIREMENTS, "KLASİK"), std::nullopt);
}

TEST(ShopCatalogue, TopAccessoryTakesPriceRarityAndShardsFromTheTables) {
    const auto item = lookup::record(SHOP_ITEMS, "PLATIN_CASINO_ANAHTARI");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->price, 52000);
    EXPECT_EQ(item->rarity, "BULUNMAZ");
    // The shard count is looked up by the item's rarity, not by its id: BULUNMAZ needs 25 shards.
    EXPECT_EQ(lookup::value(shard_tables::ACCESSORY_SHARD_REQUIREMENTS, item->rarity), 25);
}

TEST(ItemSets, ListOnlyCatalogueItemsOfTheirType) {
    std::vector<std::string_view> ids;
    for (const auto& set : game_data::ITEM_SETS) {
        ids.push_back(set.id);
        for (std::string_view id : set.items("CARD")) {
            // Card and table ids go through normalize_theme_id before the lookup, so an old
            // spelling still resolves to its current item; accessory ids below are looked up as
            // they stand.
            const auto item = lookup::record(SHOP_ITEMS, game_config::normalize_theme_id(id));
            EXPECT_TRUE(item && type_of(*item) == "CARD") << set.id << ": " << id;
        }
        for (std::string_view id : set.items("TABLE")) {
            const auto item = lookup::record(SHOP_ITEMS, game_config::normalize_theme_id(id));
            EXPECT_TRUE(item && type_of(*item) == "TABLE") << set.id << ": " << id;
        }
        for (std::string_view id : set.items("ACCESSORY")) {
            EXPECT_TRUE(lookup::record(game_data::ACCESSORIES, id)) << set.id << ": " << id;
        }
        EXPECT_TRUE(set.items("BOX").empty());
    }
    EXPECT_EQ(ids, (std::vector<std::string_view>{"BASLANGIC_SETI", "CEHENNEM_SETI", "SIGARA_SETI",
                                                  "ARABA_SETI", "KARANLIK_BAR_SETI", "LAS_VEGAS_SETI"}));
    const auto& starter = game_data::ITEM_SETS.front();
    EXPECT_TRUE(starter.cards.empty() && starter.tables.empty() && starter.accessories.empty());
    // The devil set names the old card id; it still means the devil card.
    EXPECT_EQ(game_data::ITEM_SETS[1].items("CARD").front(), "SEYTAN");
}

// Collects the first element of each pair in table order, because the shard tests compare that
// order.
std::vector<std::string_view> rarities_of(const auto& table) {
    std::vector<std::string_view> out;
    for (const auto& [rarity, count] : table) {
        out.push_back(rarity);
    }
    return out;
}

// Adds up the second element of each entry, the weight, starting from 0.
int total_of(const shard_tables::RarityWeights& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

TEST(ShardTables, FollowTheRarityOrderAndBoxWeightsAddUpToAHundred) {
    std::vector<std::string_view> rarity_order;
    for (const auto& rarity : game_config::RARITIES) {
        rarity_order.push_back(rarity.id);
    }
    EXPECT_EQ(rarities_of(shard_tables::ACCESSORY_SHARD_REQUIREMENTS), rarity_order);
    EXPECT_EQ(rarities_of(shard_tables::ACCESSORY_SHARD_BOX_RARITY_WEIGHTS), rarity_order);
    // A total of 100 makes each weight a share out of 100.
    EXPECT_EQ(total_of(shard_tables::ACCESSORY_SHARD_BOX_RARITY_WEIGHTS), 100);

    std::vector<std::string_view> box_ids;
    for (const auto& box : shard_tables::ACCESSORY_SHARD_BOXES) {
        box_ids.push_back(box.id);
        EXPECT_EQ(rarities_of(box.weights), rarity_order) << box.id;
        EXPECT_EQ(total_of(box.weights), 100) << box.id;
    }
    EXPECT_EQ(box_ids, (std::vector<std::string_view>{"AHSAP", "BRONZ", "GUMUS", "ALTIN", "KRISTAL"}));
    // The first box, AHSAP, costs exactly the single box-price constant.
    EXPECT_EQ(shard_tables::ACCESSORY_SHARD_BOXES.front().price, shard_tables::ACCESSORY_SHARD_BOX_PRICE);
}

TEST(TableLevels, GiveOneColourPerLevelOneToSix) {
    for (int level = 1; level <= 6; ++level) {
        EXPECT_TRUE(lookup::value(themes::LEVELS, level)) << level;
    }
    EXPECT_EQ(lookup::value(themes::LEVELS, 4), "#4b0082");
    // Level 7 is outside the table, so the lookup gives nullopt.
    EXPECT_EQ(lookup::value(themes::LEVELS, 7), std::nullopt);
}

} // namespace
} // namespace orvik
