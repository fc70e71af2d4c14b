#include "images/catalogue_previews.h"

#include <gtest/gtest.h>

#include "build_paths.h"
#include "images/visual_manager.h"
#include "platform/diagnostics.h"

namespace orvik::catalogue_previews {
namespace {

TEST(CatalogueBadges, LabelsByThemeRunLevelAndCutIds) {
    EXPECT_EQ(badge_label("ŞEYTAN", 1), "666");
    EXPECT_EQ(badge_label("LAS_VEGAS", 1), "VEGAS");
    EXPECT_EQ(badge_label("RUN_KARTI", 0), "RUN 1");
    EXPECT_EQ(badge_label("RUN_KARTI", 9), "RUN 5");
    EXPECT_EQ(badge_label("YARIS_CIKISI", 1), "YARIS CIKISI");
}

// A label too wide for its badge is drawn smaller, between the inner frame's sides: beside them,
// at the label's height, the plaque's own ground shows.
TEST(CatalogueBadges, LabelsStayWithinTheInnerFrame) {
    VisualManager vm(std::filesystem::current_path(), 1.0);
    const ThemeRecord plain{"#111111", "#222222", "#d4af37"};
    for (const auto& [id, size] : {std::pair{"YARIS_CIKISI", GRID_BADGE}, std::pair{"KLASİK", EQUIPPED_ICON},
                                   std::pair{"LAS_VEGAS", SHOWCASE_PREVIEW}}) {
        const QImage badge = vm.create_card_grid_badge(id, plain, size)->toImage();
        const int w = size.width();
        for (int y = size.height() / 2 - 3; y <= size.height() / 2 + 3; ++y)
            for (const int x : {7, 8, w - 11, w - 10}) {
                const QColor ground = badge.pixelColor(x, y);
                EXPECT_LT(std::max({ground.red(), ground.green(), ground.blue()}), 0x30)
                    << id << " at " << x << "," << y;
            }
    }
}

TEST(CatalogueBadges, EachRunLevelIsItsOwnImageOfTheAskedSize) {
    VisualManager vm(std::filesystem::current_path(), 1.0);
    ThemeRecord run{"#081018", "#f6f0d6", "#d4af37"};
    const auto one = vm.create_card_grid_badge("RUN_KARTI", run);
    const auto again = vm.create_card_grid_badge("RUN_KARTI", run);
    run.run_level = 2;
    const auto two = vm.create_card_grid_badge("RUN_KARTI", run);
    ASSERT_TRUE(one && again && two);
    EXPECT_EQ(one->size(), GRID_BADGE);
    EXPECT_EQ(one->cacheKey(), again->cacheKey());
    EXPECT_NE(one->toImage(), two->toImage());
    // Without colours: a #111111 plaque in a #d4af37 border.
    const QImage plain = vm.create_card_grid_badge("NO_COLOURS", {})->toImage();
    const QColor middle_left = plain.pixelColor(8, 33);
    EXPECT_NEAR(middle_left.red(), 0x11, 24);
}

// A badge that cannot be drawn hands over to the card pair, and the pair to the card-back file,
// each saying why; a picture nothing can give is absent.
TEST(CatalogueBadges, FallBackToTheCardPairThenToTheCardBackFile) {
    DiagnosticCapture log;
    VisualManager vm(build_paths::source_dir(), 1.0);
    // The badge's size, where the back card shows enough to read its level.
    const ThemeRecord devil{"#120406", "#120406", "#ff5a1f", 1, 3};
    const auto pair = vm.create_card_theme_preview("ŞEYTAN", devil, std::nullopt, GRID_BADGE);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->size(), GRID_BADGE);
    // The frame in the theme's border colour runs along the top edge.
    EXPECT_GT(pair->toImage().pixelColor(46, 2).red(), 150);
    EXPECT_NE(pair->toImage(),
              vm.create_card_theme_preview("ŞEYTAN", ThemeRecord{"#120406", "#120406", "#ff5a1f", 1, 4},
                                           std::nullopt, GRID_BADGE)
                  ->toImage());
    EXPECT_EQ(vm.create_card_theme_preview("ALTIN", {})->size(), CARD_PAIR);

    const auto back = vm.create_card_preview("KLAS BACK.PNG", {30, 45});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), QSize(30, 45));
    EXPECT_EQ(back->toImage(), vm.create_card_preview("no_such_back.png", {30, 45})->toImage());
    EXPECT_TRUE(log.lines().empty());

    // No image can be made this wide: each step fails in turn and says so.
    EXPECT_FALSE(vm.create_card_grid_badge("ALTIN", {}, QSize(1 << 20, 1 << 20)));
    const std::vector<std::string>& lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("[HATA] Kart grid rozeti hatasi: "));
    EXPECT_TRUE(lines[1].starts_with("[HATA] Kart tema onizleme hatasi: "));
    EXPECT_TRUE(lines[2].starts_with("[HATA] Kart önizleme oluşturma hatası: "));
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
