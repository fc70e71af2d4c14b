/*
 * Checks how shop and inventory items are ordered by name or rarity, and that the sort buttons
 * report the chosen mode. Items come from the catalogue and theme tables, with a default
 * ProgressState. The tests compare names as std::string, byte by byte in UTF-8, so a Turkish
 * capital such as Ş sorts after Z, as the card test expects. A shuffled-input test checks each
 * mode in SORT_BUTTONS for order, stability and idempotence.
 */
#include "ui/ui_sorting.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "screens/catalogue_items.h"
#include "seed_count.h"

namespace orvik::ui_sorting {
namespace {

std::vector<std::string> ids(const std::vector<themes::ShopItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items)
        out.emplace_back(item.id);
    return out;
}

TEST(UiSorting, CardThemesByNameWithTurkishCapitalsAfterZ) {
    const ProgressState progress;
    const auto sorted = ids(sort_shop_items(progress, catalogue_items::shop_items_of("CARD"), "az"));
    ASSERT_EQ(sorted.size(), 14u);
    EXPECT_EQ(sorted.front(), "ALTIN");
    EXPECT_EQ(sorted[1], "ANTİK");
    EXPECT_EQ(sorted.back(), "ŞEYTAN");
    EXPECT_EQ(sorted[sorted.size() - 2], "YARIS_CIKISI");
    // Any other mode, an empty one too, sorts A to Z.
    for (const std::string mode : {"", "nonsense"})
        EXPECT_EQ(ids(sort_shop_items(progress, catalogue_items::shop_items_of("CARD"), mode)), sorted)
            << mode;
}

TEST(UiSorting, RarityModesRankUpOrDownWithNamesAToZWithin) {
    const ProgressState progress;
    const auto down = sort_shop_items(progress, catalogue_items::shop_items_of("CARD"), "rarity_desc");
    EXPECT_EQ(down.front().id, "LAS_VEGAS"); // the only BULUNMAZ card
    const auto up = sort_shop_items(progress, catalogue_items::shop_items_of("CARD"), "rarity_asc");
    EXPECT_EQ(up.back().id, "LAS_VEGAS");
    // The two ENDER cards, A to Z in both directions.
    for (const auto& list : {up, down}) {
        // Ties in rarity fall back to A to Z in both directions, so ANTİK precedes NEON_NOIR in
        // each list.
        const auto antik =
            std::find_if(list.begin(), list.end(), [](const auto& i) { return i.id == "ANTİK"; });
        const auto noir =
            std::find_if(list.begin(), list.end(), [](const auto& i) { return i.id == "NEON_NOIR"; });
        EXPECT_LT(antik, noir);
    }
    // The rank accepts EPIK written with a plain I, giving 4.
    themes::ShopItem undotted{.id = "X", .rarity = "EPIK"};
    EXPECT_EQ(rarity_rank(progress, "X", undotted), 4);
}

// A_B and A B give the same name, so Z to A must keep them in input order, as told apart by desc.
TEST(UiSorting, ZToAKeepsEqualNamesInTheirOrder) {
    const ProgressState progress;
    // Two ids that give the same name.
    const std::vector<themes::ShopItem> items{
        {.id = "A_B", .desc = "first"}, {.id = "C"}, {.id = "A B", .desc = "second"}};
    const auto sorted = sort_shop_items(progress, items, "za");
    EXPECT_EQ(sorted[0].id, "C");
    EXPECT_EQ(sorted[1].desc, "first");
    EXPECT_EQ(sorted[2].desc, "second");
}

TEST(UiSorting, InventoryNamesAccessoriesByTheirCatalogueName) {
    // Accessories take their catalogue name, or their id when not listed; theme ids have
    // underscores turned into spaces and are upper-cased.
    EXPECT_EQ(inventory_item_name({"accessory", "MARLBORO_GOLD"}), "MARLBORO GOLD");
    EXPECT_EQ(inventory_item_name({"accessory", "NOT_LISTED"}), "NOT_LISTED");
    EXPECT_EQ(inventory_item_name({"theme", "KIZIL_kadife"}), "KIZIL KADIFE");
    const ProgressState progress;
    const auto sorted = sort_inventory_items(
        progress, {{"accessory", "VISKI"}, {"theme", "ŞEYTAN"}, {"accessory", "BMW_ANAHTAR"}}, "rarity_desc");
    EXPECT_EQ(sorted.front().id, "BMW_ANAHTAR"); // EPİK, before ŞEYTAN by name
    EXPECT_EQ(sorted[1].id, "ŞEYTAN");
    EXPECT_EQ(sorted.back().id, "VISKI");
}

TEST(UiSorting, RandomPermutationsSortStablyAndIdempotently) {
    const ProgressState progress;
    // Ten duplicates differing only in desc give equal names and ranks, so any reordering among
    // them shows up.
    std::vector<themes::ShopItem> pool;
    for (const themes::ShopItem& item : themes::SHOP_ITEMS)
        pool.push_back(item);
    // Duplicates with the same name tell a stable sort from an unstable one.
    for (std::size_t i = 0; i < 10; ++i) {
        themes::ShopItem copy = themes::SHOP_ITEMS[i];
        copy.desc = "copy";
        pool.push_back(copy);
    }
    // Each seed gives a reproducible shuffle; every mode is checked for size, for idempotence on
    // its own output, for pairwise order and for stability.
    for (int seed = 0; seed < testing::seed_count(40); ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        std::vector<themes::ShopItem> items = pool;
        std::shuffle(items.begin(), items.end(), random);
        for (const SortButton& button : SORT_BUTTONS) {
            const auto sorted = sort_shop_items(progress, items, button.mode);
            ASSERT_EQ(sorted.size(), items.size());
            EXPECT_EQ(ids(sort_shop_items(progress, sorted, button.mode)), ids(sorted)) << button.mode;
            for (std::size_t k = 1; k < sorted.size(); ++k) {
                const std::string a = shop_item_name(sorted[k - 1]);
                const std::string b = shop_item_name(sorted[k]);
                const int ra = rarity_rank(progress, sorted[k - 1].id, sorted[k - 1]);
                const int rb = rarity_rank(progress, sorted[k].id, sorted[k]);
                if (button.mode == "az") {
                    EXPECT_LE(a, b);
                }
                if (button.mode == "za") {
                    EXPECT_GE(a, b);
                }
                if (button.mode == "rarity_asc") {
                    EXPECT_TRUE(ra < rb || (ra == rb && a <= b));
                }
                if (button.mode == "rarity_desc") {
                    EXPECT_TRUE(ra > rb || (ra == rb && a <= b));
                }
                // Equal keys keep the input's order, in every direction.
                if (a == b && ra == rb) {
                    // Finds an item's position in the shuffled input by id and desc; originals and
                    // copies differ in desc, so each maps to its own slot.
                    const auto in_input = [&items](const themes::ShopItem& item) {
                        return std::find_if(items.begin(), items.end(), [&](const auto& i) {
                            return i.id == item.id && i.desc == item.desc;
                        });
                    };
                    EXPECT_LT(in_input(sorted[k - 1]), in_input(sorted[k])) << button.mode << " " << a;
                }
            }
        }
    }
}

TEST(UiSorting, ButtonsFrameTheCurrentModeAndReportTheChosenOne) {
    Canvas canvas;
    std::string chosen;
    // Four buttons 44 apart, centred on x = 500; the centre of each box is clicked via dispatch
    // and must report that button's own mode.
    draw_sort_buttons(canvas, 500, 300, "za", "gold", [&chosen](const std::string& mode) { chosen = mode; });
    const std::vector<double> centres{434, 478, 522, 566};
    for (std::size_t i = 0; i < SORT_BUTTONS.size(); ++i) {
        const std::string tag = "sort_" + std::string(SORT_BUTTONS[i].mode);
        const auto box = canvas.bbox(Target(tag));
        ASSERT_TRUE(box) << tag;
        EXPECT_NEAR(box->center().x(), centres[i], 3) << tag;
        canvas.dispatch(CanvasEventType::LeftPress, box->center().x(), box->center().y());
        EXPECT_EQ(chosen, SORT_BUTTONS[i].mode);
    }
}

} // namespace
} // namespace orvik::ui_sorting
