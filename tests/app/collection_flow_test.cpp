/*
 * Exercises the collection's actions on a TestGame: shop purchases, accessory shard boxes, and
 * equipping accessories and themes. Each test sets fields of g.progress directly, calls a
 * game_actions method, and then checks the progress, the profile "1" written to the save, and the
 * tones the RecordingBeeper recorded. One seeded test makes random purchase attempts and checks
 * that every outcome balances: a refusal changes nothing, and a purchase costs exactly the item's
 * price.
 */
#include "app/collection_flow.h"

#include <gtest/gtest.h>

#include "app/test_game.h"
#include "data/achievements.h"
#include "data/game_data.h"
#include "data/themes.h"
#include "platform/diagnostics.h"
#include "seed_count.h"
#include "services/accessory_shard_service.h"
#include "services/item_service.h"

namespace orvik {
namespace {

using Tone = RecordingBeeper::Tone;
// The exact tone sequences expected for a refusal, an equip and a cleared slot; the tests compare
// whole sequences.
const std::vector<Tone> REFUSAL = {{400, 200}};
const std::vector<Tone> CHIP = {{1200, 40}};
const std::vector<Tone> CLICK = {{600, 50}};

// saved_profile reads profile "1" back from the saved JSON, so every check of it sees what was
// actually written.
class Collection : public ::testing::Test {
protected:
    nlohmann::ordered_json saved_profile() const { return t.saved()["profiles"]["1"]; }
    std::vector<Tone>& tones() { return t.beeper->tones; }

    testing::TestGame t;
    BlackjackVelmoraMaster& g = *t.game;
};

TEST_F(Collection, ABoughtItemIsSavedAndMeetsTheCollectionGoals) {
    g.progress.unlocked_themes = {"KLASİK", "PARA", "POLIMER", "TOZLU"};
    g.progress.stats.career_points = 1000;
    // Four themes are owned before the purchase, so buying GEOMETRI makes the fifth.
    EXPECT_TRUE(g.game_actions.buy_shop_item("GEOMETRI"));
    // Five owned: the collector's reward comes with the purchase.
    EXPECT_EQ(g.progress.stats.career_points, 1000 - 550 + 300);
    EXPECT_TRUE(g.progress.achievements.at("collector"));
    EXPECT_EQ(g.progress.stats.collection_count, 5);
    EXPECT_EQ(g.profile.settings.theme, "KLASİK") << "a purchase equips nothing";
    const auto profile = saved_profile();
    EXPECT_EQ(profile["unlocked_themes"].back(), "GEOMETRI");
    EXPECT_EQ(profile["career_points"], 750);

    tones().clear();
    // Buying an owned item again is refused with the refusal tone, and the points stay at 750.
    EXPECT_FALSE(g.game_actions.buy_shop_item("GEOMETRI"));
    EXPECT_EQ(tones(), REFUSAL);
    EXPECT_EQ(g.progress.stats.career_points, 750);
}

// Random attempts over the whole catalogue by players of every standing: points never go below
// zero, a refusal beeps once and changes nothing, and the points spent are the prices of what
// became owned (achievement rewards aside).
TEST_F(Collection, SeededPurchaseAttempts) {
    g.profile.settings.sound_on = false; // only the refusal beep sounds
    const int seeds = testing::seed_count(4);
    std::vector<std::string_view> ids;
    for (const auto& item : themes::SHOP_ITEMS)
        ids.push_back(item.id);
    // Ids outside the catalogue or spelled differently from it are mixed in, so random picks also
    // reach the refusal paths.
    for (std::string_view extra : {"KLASİK", "RUN_KARTI", "STANDART", "SEYTAN", "winston", "BILINMEZ"})
        ids.push_back(extra);

    for (int seed = 1; seed <= seeds; ++seed) {
        // Each seed sets a fresh random standing, owns only KLASİK, and gives each accessory 0 to
        // 25 shards, so every run starts from a known baseline.
        Random random(static_cast<std::uint64_t>(seed));
        g.progress.current_level = random.randint(1, 6);
        g.progress.stats.prestige = random.randint(0, 2);
        g.progress.stats.career_points = random.randint(0, 60000);
        g.progress.unlocked_themes = {"KLASİK"};
        g.progress.unlocked_accessories.clear();
        for (const auto& accessory : game_data::ACCESSORIES)
            g.progress.accessory_shards[std::string(accessory.id)] = random.randint(0, 25);
        for (int attempt = 0; attempt < 60; ++attempt) {
            const std::string id(random.choice(ids));
            // A full copy, so refusals and purchases can be compared field by field.
            const ProgressState before = g.progress;
            tones().clear();
            const bool bought = g.game_actions.buy_shop_item(id);
            const ProgressState& after = g.progress;
            ASSERT_GE(after.stats.career_points, 0) << id;
            if (!bought) {
                EXPECT_EQ(tones(), REFUSAL) << id;
                EXPECT_EQ(after.stats.career_points, before.stats.career_points) << id;
                EXPECT_EQ(after.unlocked_themes, before.unlocked_themes) << id;
                EXPECT_EQ(after.unlocked_accessories, before.unlocked_accessories) << id;
                EXPECT_EQ(after.accessory_shards, before.accessory_shards) << id;
                continue;
            }
            EXPECT_TRUE(tones().empty()) << id;
            const auto entry = item_service::find_shop_item(id);
            ASSERT_TRUE(entry) << id;
            std::int64_t rewards = 0;
            for (const auto& achievement : game_data::ACHIEVEMENTS) {
                const std::string key(achievement.key);
                if (after.achievements.at(key) && !before.achievements.at(key))
                    rewards += achievement.reward;
            }
            // Points spent, with any achievement rewards the purchase triggered added back, must
            // equal the catalogue price.
            EXPECT_EQ(before.stats.career_points - after.stats.career_points + rewards, entry->price) << id;
            // Exactly one item becomes owned, whether it is a theme or an accessory.
            const std::size_t added = after.unlocked_themes.size() + after.unlocked_accessories.size() -
                                      before.unlocked_themes.size() - before.unlocked_accessories.size();
            EXPECT_EQ(added, 1u) << id;
            EXPECT_EQ(after.accessory_shards, before.accessory_shards) << id;
        }
        // Putting every owned id into a set shrinks the count if any id appears twice across the
        // two lists.
        std::set<std::string> owned(g.progress.unlocked_themes.begin(), g.progress.unlocked_themes.end());
        owned.insert(g.progress.unlocked_accessories.begin(), g.progress.unlocked_accessories.end());
        EXPECT_EQ(owned.size(), g.progress.unlocked_themes.size() + g.progress.unlocked_accessories.size())
            << "nothing owned twice";
    }
}

TEST_F(Collection, ShardBoxLinesAndTheRefusal) {
    g.progress.unlocked_accessories.clear();
    // Every accessory except WINSTON is owned, so a box can only yield WINSTON, which has 4
    // shards.
    for (const auto& accessory : game_data::ACCESSORIES) {
        if (accessory.id != std::string_view("WINSTON"))
            g.progress.unlocked_accessories.emplace_back(accessory.id);
    }
    g.progress.accessory_shards["WINSTON"] = 4;
    g.progress.stats.career_points = 700;

    // The "gumus" box is refused and costs nothing; the next call expects "bronz" to succeed for
    // 400 points (700 to 300) and bring the count to 5.
    EXPECT_EQ(g.game_actions.buy_accessory_shard_box("gumus"), "Puan yetersiz veya açılacak shard kalmadı.");
    EXPECT_EQ(tones(), REFUSAL);
    EXPECT_EQ(g.progress.stats.career_points, 700);

    tones().clear();
    EXPECT_EQ(g.game_actions.buy_accessory_shard_box("bronz"),
              "Bronz Shard Kutusu: Winston shard çıktı!\nHOŞ | 5/5 - SATIN ALMA AÇILDI");
    EXPECT_TRUE(tones().empty());
    EXPECT_EQ(g.progress.stats.career_points, 300);
    EXPECT_EQ(saved_profile()["accessory_shards"]["WINSTON"], 5);

    // Nothing left to draw.
    EXPECT_EQ(g.game_actions.buy_accessory_shard_box("AHSAP"), "Puan yetersiz veya açılacak shard kalmadı.");
    EXPECT_EQ(g.progress.stats.career_points, 300);
}

TEST_F(Collection, AccessoriesGoIntoOneSlotEachAndOnlyWhenOwned) {
    g.progress.unlocked_accessories = {"VISKI", "WINSTON"};
    // Slots are indexed from 0; the calls below accept 1 and 3, while 4 and -1 are refused
    // silently.
    g.game_actions.equip_accessory("VISKI", 1);
    EXPECT_EQ(tones(), CHIP);
    g.game_actions.equip_accessory("VISKI", 3);
    // Equipping an accessory that is already in a slot moves it there, emptying the slot it left.
    EXPECT_FALSE(g.progress.accessory_slots[1]) << "moved, not copied";
    EXPECT_EQ(g.progress.accessory_slots[3], "VISKI");
    // Equipping into an occupied slot replaces its contents; the owned list is unaffected.
    g.game_actions.equip_accessory("WINSTON", 3);
    EXPECT_EQ(g.progress.accessory_slots[3], "WINSTON");
    EXPECT_EQ(g.progress.unlocked_accessories, (std::vector<std::string>{"VISKI", "WINSTON"}));
    EXPECT_EQ(saved_profile()["accessory_slots"][3], "WINSTON");

    tones().clear();
    // Every invalid call in this block is expected to leave no tone and no change.
    g.game_actions.equip_accessory("PARLIAMENT", 0); // not owned
    g.game_actions.equip_accessory("VISKI", 4);      // no such slot
    g.game_actions.equip_accessory("VISKI", -1);
    g.game_actions.clear_accessory_slot(4);
    EXPECT_TRUE(tones().empty());
    EXPECT_EQ(g.progress.accessory_slots[3], "WINSTON");

    g.game_actions.clear_accessory_slot(3);
    EXPECT_EQ(tones(), CLICK);
    EXPECT_FALSE(g.progress.accessory_slots[3]);
    // A cleared slot is saved as JSON null.
    EXPECT_TRUE(saved_profile()["accessory_slots"][3].is_null());
}

TEST_F(Collection, ThemesEquipWhenOwnedAndTheDefaultsAlways) {
    // Card themes and table themes are kept apart: the card theme goes to settings.theme, the
    // table theme to table_theme.
    g.progress.unlocked_themes = {"KLASİK", "GECE MAVISI", "ŞEYTAN"};
    g.profile.settings.theme = "ŞEYTAN";
    struct Case {
        std::string id;
        std::string line; // empty: refused
        std::string card;
        std::string table;
    };
    for (const Case& c : {
             // Ids without their diacritics, such as KLASIK and SEYTAN, are expected to resolve to
             // the owned spellings. STANDART applies without being owned, while tables that are
             // not owned are refused.
             Case{"GECE MAVISI", "Masa örtüsü değiştirildi: GECE MAVISI", "ŞEYTAN", "GECE MAVISI"},
             {"SIYAH MERMER", "", "ŞEYTAN", "GECE MAVISI"}, // not owned
             {"ALTIN", "", "ŞEYTAN", "GECE MAVISI"},
             {"STANDART", "Masa örtüsü değiştirildi: STANDART", "ŞEYTAN", "STANDART"},
             {"KLASIK", "Kart teması değiştirildi: KLASİK", "KLASİK", "STANDART"},
             {"SEYTAN", "Kart teması değiştirildi: ŞEYTAN", "ŞEYTAN", "STANDART"},
             {"WINSTON", "", "ŞEYTAN", "STANDART"}, // an accessory is no theme
         }) {
        // A fresh capture per case, so a line logged for one id cannot satisfy the next.
        DiagnosticCapture capture;
        tones().clear();
        g.game_actions.equip_item(c.id);
        EXPECT_EQ(g.profile.settings.theme, c.card) << c.id;
        EXPECT_EQ(g.profile.settings.table_theme, c.table) << c.id;
        if (c.line.empty()) {
            EXPECT_TRUE(tones().empty()) << c.id;
            EXPECT_FALSE(capture.contains("değiştirildi")) << c.id;
        } else {
            EXPECT_EQ(tones(), CHIP) << c.id;
            EXPECT_TRUE(capture.contains(c.line)) << c.id;
        }
    }
    // The last table theme applied is what the profile saves.
    EXPECT_EQ(saved_profile()["settings"]["table_theme"], "STANDART");
}

} // namespace
} // namespace orvik
