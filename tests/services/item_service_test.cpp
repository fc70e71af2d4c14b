/*
 * Checks item_service, which classifies shop items by id. From the player's progress and settings
 * it derives requirements, set labels, set completion, rarity, shard progress, the equipped look's
 * effect tier and shop data. Ids are normalised before lookup: spellings without Turkish letters,
 * spaces in place of underscores, and lower-case table ids all reach the same catalogue entry.
 * Accessory ids match only exactly. The fixture gives each test a fresh TestGame whose progress
 * and settings are set before the free functions are called.
 */
#include "services/item_service.h"

#include <gtest/gtest.h>

#include "app/test_game.h"

namespace orvik {
namespace {

namespace is = item_service;
using Strings = std::vector<std::string>;

// The fixture owns a fresh TestGame per test. game refers into it, so game must stay declared
// after t to be initialised from a constructed object.
class ItemService : public ::testing::Test {
protected:
    testing::TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
};

TEST_F(ItemService, TypeComesFromTheShopThenFromTheTableMarkers) {
    struct Case {
        std::string id;
        std::string type;
    };
    // A shop entry's type is used first, then table markers in the upper-cased id. CARD is the
    // result when neither applies, as for the lower-case accessory id and the underscored
    // KARANLIK_BAR.
    for (const Case& c : {
             Case{"GECE MAVISI", "TABLE"},
             {"KIZIL KADIFE", "TABLE"},
             {"KARANLIK_BAR", "CARD"},
             {"KARANLIK BAR MASASI", "TABLE"},
             {"ALTIN", "CARD"},  // listed without a type
             {"SEYTAN", "CARD"}, // an older form of "ŞEYTAN"
             {"WINSTON", "ACCESSORY"},
             {"winston", "CARD"}, // accessory ids match only exactly
             {"STANDART", "TABLE"},
             {"KLASİK", "CARD"},
             {"RUN_KARTI", "CARD"},
             {"YENI MERMER", "TABLE"},
             {"gece mavisi", "TABLE"}, // markers are compared upper-cased
         }) {
        EXPECT_EQ(is::get_inventory_item_type(c.id), c.type) << c.id;
    }
}

TEST_F(ItemService, RequirementsOfTheNormalisedIdOrTheDefaults) {
    struct Case {
        std::string id;
        int level;
        int prestige;
    };
    // Both spellings of the devil id share their requirements. Ids with no listed requirement fall
    // back to level 1 and prestige 0.
    for (const Case& c : {Case{"ŞEYTAN", 6, 1},
                          {"SEYTAN", 6, 1},
                          {"LAS VEGAS", 6, 2},
                          {"KAHVE MASASI", 2, 0},
                          {"PLATIN_CASINO_ANAHTARI", 6, 2},
                          {"POLIMER", 1, 0},
                          {"KLASİK", 1, 0}}) {
        EXPECT_EQ(is::get_item_required_level(c.id), c.level) << c.id;
        EXPECT_EQ(is::get_item_required_prestige(c.id), c.prestige) << c.id;
    }
}

TEST_F(ItemService, SetLabels) {
    struct Case {
        std::string id;
        std::optional<std::string> type;
        std::string label;
    };
    // A set label comes from the item's catalogue entry unless a type is passed. Passing TABLE
    // with the devil card id gives the starter set label.
    for (const Case& c : {
             Case{"WINSTON", std::nullopt, "Sigara Seti"},
             {"POLIMER", std::nullopt, "Başlangıç Seti"},
             {"ŞEYTAN", "CARD", "Cehennem Seti"},
             {"ŞEYTAN", "TABLE", "Başlangıç Seti"}, // a given type wins over the catalogue
             {"SEYTAN_TESBIHI", std::nullopt, "Cehennem Seti"},
             {"KARANLIK BAR MASASI", std::nullopt, "Karanlık Bar Seti"},
             {"LAS VEGAS", std::nullopt, "Las Vegas Seti"},
         }) {
        EXPECT_EQ(is::get_item_set_label(c.id, c.type), c.label) << c.id;
    }
}

TEST_F(ItemService, ASetIsCompleteWhenEveryItemIsOwned) {
    // The card theme here is stored under its older spelling and still counts as owned. The set
    // completes only once SEYTAN_TESBIHI is added, and an unknown set id is reported as
    // incomplete.
    game.progress.unlocked_themes = {"KLASİK", "SEYTAN", "CEHENNEM MASASI"};
    game.progress.unlocked_accessories = {"WINSTON", "PARLIAMENT"};
    EXPECT_FALSE(is::is_item_set_completed(game.progress, "CEHENNEM_SETI"));
    EXPECT_EQ(is::get_completed_set_count(game.progress), 0);

    game.progress.unlocked_accessories.push_back("SEYTAN_TESBIHI");
    EXPECT_TRUE(is::is_item_set_completed(game.progress, "CEHENNEM_SETI"));
    EXPECT_FALSE(is::is_item_set_completed(game.progress, "BASLANGIC_SETI"));
    EXPECT_FALSE(is::is_item_set_completed(game.progress, "YOK_SETI"));
    EXPECT_EQ(is::get_completed_set_count(game.progress), 1);
}

TEST_F(ItemService, RarityAndItsColour) {
    // Catalogue rarities come back in their display spelling. The run card's rarity depends
    // instead on successful_runs.
    EXPECT_EQ(is::get_item_rarity(game.progress, "KLASİK"), "SIRADAN");
    EXPECT_EQ(is::get_item_rarity(game.progress, "STANDART"), "SIRADAN");
    EXPECT_EQ(is::get_item_rarity(game.progress, "SEYTAN"), "EPİK");
    EXPECT_EQ(is::get_item_rarity(game.progress, "PLATIN_CASINO_ANAHTARI"), "BULUNMAZ");
    // A record's own rarity wins, repaired.
    EXPECT_EQ(is::get_item_rarity(game.progress, "KLASİK",
                                  themes::ShopItem{.id = "KLASİK", .rarity = "hos", .desc = ""}),
              "HOŞ");
    // An empty rarity on the record does not win, so the catalogue's EPİK for ELMAS is used.
    EXPECT_EQ(is::get_item_rarity(game.progress, "ELMAS",
                                  themes::ShopItem{.id = "ELMAS", .rarity = "", .desc = ""}),
              "EPİK");

    game.progress.stats.successful_runs = 100; // run-card level 4
    EXPECT_EQ(is::get_item_rarity(game.progress, "RUN KARTI"), "EPİK");
    game.progress.stats.successful_runs = 500; // level 5
    EXPECT_EQ(is::get_item_rarity(game.progress, "RUN_KARTI"), "BULUNMAZ");

    // The colour lookup accepts the unaccented EPIK, and a rarity it does not list gets the light
    // default colour.
    EXPECT_EQ(is::get_rarity_color("EPIK"), "#ff3b1f");
    EXPECT_EQ(is::get_rarity_color("BULUNMAZ"), "#d4af37");
    EXPECT_EQ(is::get_rarity_color("EFSANE"), "#f2f2f2");
}

TEST_F(ItemService, ShardsCountUpToTheRequirementOfTheRarity) {
    // The requirement depends on the accessory's rarity. Stored counts are held between 0 and the
    // requirement, so 7 shows 5/5 and -3 shows 0/8. An accessory with no stored count reads 0.
    game.progress.accessory_shards = {{"WINSTON", 7}, {"VISKI", -3}};
    EXPECT_EQ(is::get_accessory_shard_requirement(game.progress, "WINSTON"), 5);
    EXPECT_EQ(is::get_accessory_shard_label(game.progress, "WINSTON"), "5/5 shard");
    EXPECT_TRUE(is::is_accessory_shard_complete(game.progress, "WINSTON"));

    EXPECT_EQ(is::get_accessory_shard_count(game.progress, "VISKI"), 0);
    EXPECT_EQ(is::get_accessory_shard_label(game.progress, "VISKI"), "0/8 shard");
    EXPECT_EQ(is::get_accessory_shard_label(game.progress, "PLATIN_CASINO_ANAHTARI"), "0/25 shard");
    EXPECT_FALSE(is::is_accessory_shard_complete(game.progress, "PLATIN_CASINO_ANAHTARI"));
}

TEST_F(ItemService, EquippedLookSummaries) {
    struct Case {
        std::string card;
        std::string table;
        std::string tier;
        Strings sources;
        std::string rarity;
    };
    // The tier follows the stronger of the card and the table. The epic sources list only the
    // devil card and the hell table. An epic card without its own effect, such as ELMAS, gives
    // tier NONE yet rarity EPİK.
    for (const Case& c : {
             Case{"KLASİK", "STANDART", "NONE", {}, "SIRADAN"},
             {"ELMAS", "STANDART", "NONE", {}, "EPİK"}, // an epic theme without its own fire
             {"ALTIN", "STANDART", "ULTRA", {}, "ULTRA"},
             {"KLASİK", "SIYAH MERMER", "ULTRA", {}, "ULTRA"},
             {"LAS_VEGAS", "SIYAH MERMER", "BULUNMAZ", {}, "BULUNMAZ"},
             {"ŞEYTAN", "STANDART", "EPIC_THEME", {"DEVIL_CARD"}, "EPİK"},
             {"SEYTAN", "CEHENNEM MASASI", "EPIC_THEME", {"DEVIL_CARD", "HELL_TABLE"}, "EPİK"},
             {"ALTIN", "CEHENNEM MASASI", "EPIC_THEME", {"HELL_TABLE"}, "EPİK"},
             {"ELMAS", "MOROTESI MASA", "NONE", {}, "EPİK"},
         }) {
        game.profile.settings.theme = c.card;
        game.profile.settings.table_theme = c.table;
        EXPECT_EQ(is::get_active_result_effect_tier(game.progress, game.profile.settings), c.tier)
            << c.card << " " << c.table;
        EXPECT_EQ(is::get_active_epic_effect_sources(game.profile.settings), c.sources)
            << c.card << " " << c.table;
        EXPECT_EQ(is::get_active_skin_rarity(game.progress, game.profile.settings), c.rarity)
            << c.card << " " << c.table;
    }
}

TEST_F(ItemService, AnAccessoryRaisesTheActiveRarityButNotTheResultTier) {
    game.profile.settings.theme = "ELMAS";
    // Equipped accessories count toward the active rarity, here raised to BULUNMAZ by the key in
    // the third slot, but not toward the result-effect tier.
    game.progress.accessory_slots = {std::nullopt, "WINSTON", "PLATIN_CASINO_ANAHTARI", std::nullopt};
    EXPECT_EQ(is::get_active_skin_rarity(game.progress, game.profile.settings), "BULUNMAZ");
    EXPECT_EQ(is::get_active_result_effect_tier(game.progress, game.profile.settings), "NONE");
}

TEST_F(ItemService, SlotRepairKeepsKnownAccessoriesAndOwnsTheEquippedOnes) {
    // Duplicates leave the owned list. POLIMER is not an accessory, so it leaves both its slot and
    // the list. The id equipped in the third slot was not owned and is appended to the owned list.
    game.progress.unlocked_accessories = {"WINSTON", "POLIMER", "WINSTON", "VISKI"};
    game.progress.accessory_slots = {"VISKI", "POLIMER", "BMW_ANAHTAR", std::nullopt};
    is::normalize_accessory_slots(game.progress);
    EXPECT_EQ(game.progress.accessory_slots, (std::array<std::optional<std::string>, 4>{
                                                 "VISKI", std::nullopt, "BMW_ANAHTAR", std::nullopt}));
    EXPECT_EQ(game.progress.unlocked_accessories, (Strings{"WINSTON", "VISKI", "BMW_ANAHTAR"}));
}

TEST_F(ItemService, ShopDataOfListedAndUnlistedItems) {
    game.progress.stats.successful_runs = 12; // run-card level 2
    struct Case {
        std::string id;
        std::string data_id;
        std::string type;
        std::string desc;
        bool listed;
    };
    // Listed items carry their catalogue entry and description. The run card is unlisted but gets
    // a generated description holding its current level, and the plain defaults get empty text.
    for (const Case& c : {
             Case{"ALTIN", "ALTIN", "CARD", "VIP Altın Deste", true},
             {"SEYTAN", "ŞEYTAN", "CARD", "Demonic alevli cehennem destesi", true},
             {"WINSTON", "WINSTON", "ACCESSORY", "Kirmizi detayli Winston sigara paketi", true},
             {"RUN KARTI", "RUN_KARTI", "CARD", "Başarılı runlarla gelişen özel deste. Seviye 2/5", false},
             {"STANDART", "STANDART", "TABLE", "", false},
             {"KLASİK", "KLASİK", "CARD", "", false},
         }) {
        const is::ShopItemData data = is::get_shop_item_data(game.progress, c.id);
        EXPECT_EQ(data.id, c.data_id) << c.id;
        EXPECT_EQ(data.type, c.type) << c.id;
        EXPECT_EQ(data.desc, c.desc) << c.id;
        EXPECT_EQ(data.entry.has_value(), c.listed) << c.id;
    }
    // This dereference assumes the id is listed, so the optional entry holds a value.
    EXPECT_EQ(is::get_shop_item_data(game.progress, "ANTİK").entry->back_img, "ant_back.png");
}

} // namespace
} // namespace orvik
