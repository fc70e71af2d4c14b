#include "images/catalogue_previews.h"

#include <gtest/gtest.h>

#include "images/visual_manager.h"

namespace orvik::catalogue_previews {
namespace {

TEST(CatalogueBadges, LabelsByThemeRunLevelAndCutIds) {
    EXPECT_EQ(badge_label("ŞEYTAN", 1), "666");
    EXPECT_EQ(badge_label("LAS_VEGAS", 1), "VEGAS");
    EXPECT_EQ(badge_label("RUN_KARTI", 0), "RUN 1");
    EXPECT_EQ(badge_label("RUN_KARTI", 9), "RUN 5");
    EXPECT_EQ(badge_label("YARIS_CIKISI", 1), "YARIS CI");
}

TEST(CatalogueBadges, EachRunLevelIsItsOwnImageOfTheAskedSize) {
    VisualManager vm(std::filesystem::current_path(), 1.0);
    const BadgeColours colours{"#081018", "#f6f0d6", "#d4af37"};
    const auto one = vm.create_card_grid_badge("RUN_KARTI", colours, 1);
    const auto again = vm.create_card_grid_badge("RUN_KARTI", colours, 1);
    const auto two = vm.create_card_grid_badge("RUN_KARTI", colours, 2);
    ASSERT_TRUE(one && again && two);
    EXPECT_EQ(one->size(), GRID_BADGE);
    EXPECT_EQ(one->cacheKey(), again->cacheKey());
    EXPECT_NE(one->toImage(), two->toImage());
    // Without colours: a #111111 plaque in a #d4af37 border.
    const QImage plain = vm.create_card_grid_badge("NO_COLOURS", {}, 1)->toImage();
    const QColor middle_left = plain.pixelColor(8, 33);
    EXPECT_NEAR(middle_left.red(), 0x11, 24);
}

TEST(CatalogueTablePreviews, TheThemesOwnClothWinsAndTheBottomIsBrighter) {
    const QSize size(92, 66);
    const QImage hell = draw_table_preview("#0a3d19", size, "CEHENNEM MASASI");
    EXPECT_EQ(hell, draw_table_preview("#ffffff", size, "CEHENNEM MASASI"));
    EXPECT_NE(draw_table_preview("#336699", size, "NOT A TABLE"),
              draw_table_preview("#ffffff", size, "NOT A TABLE"));
    // The studs sit 12 pixels in from each corner, in the accent; a theme the table lacks gets #00ff66.
    EXPECT_EQ(draw_table_preview("#336699", QSize(54, 40), "NOT A TABLE").pixelColor(12, 12),
              QColor("#00ff66"));
    EXPECT_EQ(hell.pixelColor(92 - 12, 66 - 12), QColor("#ff5a1f"));
}

} // namespace
} // namespace orvik::catalogue_previews
