/*
 * Tests the collection screen through the shared menu fixture. Most tests seed owned items and the
 * equipped settings in the game's progress, open the inventory on a category, press canvas tags,
 * and then read back the state, the canvas texts and the saved JSON. The last test calls
 * inventory_items directly on a standalone ProgressState, with no screen at all.
 */
#include "screens/collection_screen.h"

#include "menu_fixture.h"

namespace orvik {
namespace {

using namespace collection_screen;

class CollectionScreen : public testing::MenuScreens {
protected:
    // With no category, open_inventory brings back the last category and selection, as
    // SortingKeepsTheSelectionAndScrollsToTheTop checks.
    void open(std::optional<std::string_view> category = std::nullopt) {
        show();
        open_inventory(game.menus, category);
        settle();
    }

    CatalogueWidgets& state() { return game.menu_widgets.catalogue; }

    // Every text item under the tag, in canvas order; a single grid card carries several, such as
    // its name and its status labels.
    std::vector<std::string> texts(const std::string& tag) {
        std::vector<std::string> out;
        for (const CanvasItem* item : menu().items(Target(tag)))
            if (item->type == ItemType::Text)
                out.push_back(item->options.text);
        return out;
    }

    bool shows(const std::string& tag, const std::string& words) {
        const auto all = texts(tag);
        return std::find(all.begin(), all.end(), words) != all.end();
    }
};

// The player owns nothing, yet the card tab lists the default card theme alone at index 0, both
// selected and active.
TEST_F(CollectionScreen, ANewPlayerHasTheDefaultCardAndTableActive) {
    open("CARD");
    EXPECT_TRUE(shows("inv_grid_0", "KLASİK"));
    EXPECT_TRUE(shows("inv_grid_0", "SEÇİLİ"));
    EXPECT_TRUE(shows("inv_grid_0", "AKTİF"));
    EXPECT_FALSE(has("inv_grid_1"));
    EXPECT_TRUE(has("inv_card_actions_0"));  // ÖNİZLE
    EXPECT_FALSE(has("inv_card_actions_1")); // no KUŞAN for the equipped theme
    // The default table is always there, active, instead of an empty tab.
    press("inv_tab_TABLE_1");
    EXPECT_EQ(state().inventory_category, "TABLE");
    EXPECT_TRUE(shows("inv_grid_0", "STANDART"));
    EXPECT_TRUE(shows("inv_grid_0", "AKTİF"));
    EXPECT_EQ(text("Henüz masa örtün yok."), nullptr);
    EXPECT_TRUE(shows("inv_static", "STANDART")); // equipped panel's MASA
    press("inv_tab_ACCESSORY_2");
    EXPECT_NE(text("Henüz aksesuarın yok."), nullptr);
    EXPECT_NE(text("Bir item seç."), nullptr);
}

TEST_F(CollectionScreen, TheDefaultTableCanBePutBackOn) {
    game.progress.unlocked_themes.push_back("KAHVE MASASI");
    game.profile.settings.table_theme = "KAHVE MASASI";
    open("TABLE");
    EXPECT_EQ(state().inventory_selected->id, "KAHVE MASASI"); // A-Z: before STANDART
    press("inv_grid_1");
    press("inv_equip_btn");
    EXPECT_EQ(game.profile.settings.table_theme, "STANDART");
    // The equip is written to the save file at once, under the profile slot "1" this fixture runs
    // on.
    EXPECT_EQ(saved()["profiles"]["1"]["settings"]["table_theme"], "STANDART");
    EXPECT_TRUE(shows("inv_static", "AKTİF"));
}

TEST_F(CollectionScreen, SlotButtonsMoveAnAccessoryAndClearItsSlot) {
    game.progress.unlocked_accessories = {"VISKI", "WINSTON"};
    game.progress.accessory_slots[2] = "VISKI";
    open("ACCESSORY");
    ASSERT_EQ(state().inventory_selected->id, "VISKI");
    // " *" marks the slot that holds the selected accessory, and the buttons count from S1 for
    // index 0.
    EXPECT_TRUE(shows("inv_slot_btn_2", "S3 *"));
    EXPECT_TRUE(shows("inv_slot_btn_0", "S1"));
    press("inv_slot_btn_0");
    EXPECT_EQ(game.progress.accessory_slots[0], "VISKI");
    // Moving empties the old slot, so the accessory is not left in two slots.
    EXPECT_FALSE(game.progress.accessory_slots[2].has_value());
    EXPECT_TRUE(shows("inv_slot_btn_0", "S1 *"));
    press("inv_clear_btn");
    EXPECT_FALSE(game.progress.accessory_slots[0].has_value());
    EXPECT_FALSE(has("inv_clear_btn"));
    // An emptied slot is saved as JSON null.
    EXPECT_EQ(saved()["profiles"]["1"]["accessory_slots"][0], nullptr);
}

TEST_F(CollectionScreen, SortingKeepsTheSelectionAndScrollsToTheTop) {
    game.progress.unlocked_accessories = {"VISKI", "WINSTON", "OKEY_TASI"};
    open("ACCESSORY");
    press("inv_grid_2"); // WINSTON in A-Z
    press("sort_za");
    EXPECT_EQ(state().inventory_selected->id, "WINSTON");
    EXPECT_TRUE(shows("inv_grid_0", "WINSTON"));
    // Sorting resets the scroll offset to zero while keeping the selected item.
    EXPECT_EQ(state().inv_scroll_y, 0);
    // The last category and selection come back when the screen is opened without one.
    open();
    EXPECT_EQ(state().inventory_category, "ACCESSORY");
    EXPECT_EQ(state().inventory_selected->id, "WINSTON");
}

TEST_F(CollectionScreen, ItemsOfACategory) {
    ProgressState progress;
    // "GECE MAVISI" is a table, so the CARD list drops it. "SEYTAN" appears under its normalised
    // id.
    progress.unlocked_themes = {"KLASİK", "SEYTAN", "ŞEYTAN", "GECE MAVISI"};
    progress.unlocked_accessories = {"VISKI", "NOT_AN_ACCESSORY"};
    progress.accessory_slots = {std::string("WINSTON"), std::string("VISKI"), std::nullopt, std::nullopt};
    using Item = ui_sorting::InventoryItem;
    // A theme owned under two ids that normalise alike is listed twice.
    EXPECT_EQ(inventory_items(progress, "CARD"),
              (std::vector<Item>{{"theme", "KLASİK"}, {"theme", "ŞEYTAN"}, {"theme", "ŞEYTAN"}}));
    // TABLE always puts the unowned default "STANDART" first. ACCESSORY drops the unknown id, adds
    // "WINSTON" from an equipped slot even though it is not unlocked, and lists "VISKI" only once
    // although it is both unlocked and slotted.
    EXPECT_EQ(inventory_items(progress, "TABLE"),
              (std::vector<Item>{{"theme", "STANDART"}, {"theme", "GECE MAVISI"}}));
    EXPECT_EQ(inventory_items(progress, "ACCESSORY"),
              (std::vector<Item>{{"accessory", "VISKI"}, {"accessory", "WINSTON"}}));
}

} // namespace
} // namespace orvik
