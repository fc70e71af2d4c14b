#include "images/table_texture.h"

#include <filesystem>
#include <map>

#include <QImage>

#include <gtest/gtest.h>

#include "images/visual_manager.h"

namespace orvik::table_texture {
namespace {

class TableTexture : public ::testing::Test {
protected:
    VisualManager vm{std::filesystem::temp_directory_path(), 1.0};
};

TEST_F(TableTexture, OneImagePerUpperCasedThemeAndSize) {
    const std::optional<QPixmap> standard = create_table_texture_image(vm, "STANDART", 400, 300);
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->size(), QSize(400, 300));
    for (std::string_view same : {"STANDART", "standart", ""}) {
        const std::optional<QPixmap> again = create_table_texture_image(vm, same, 400, 300);
        ASSERT_TRUE(again) << same;
        EXPECT_EQ(again->cacheKey(), standard->cacheKey()) << same;
    }
    const std::optional<QPixmap> taller = create_table_texture_image(vm, "STANDART", 400, 301);
    const std::optional<QPixmap> velvet = create_table_texture_image(vm, "KIZIL KADIFE", 400, 300);
    ASSERT_TRUE(taller && velvet);
    EXPECT_EQ(taller->size(), QSize(400, 301));
    EXPECT_NE(taller->cacheKey(), standard->cacheKey());
    EXPECT_NE(velvet->cacheKey(), standard->cacheKey());
}

// A resize makes a cloth for every size it passes through: only the latest few per theme stay.
TEST_F(TableTexture, KeepsTheLatestSizesOfEachTheme) {
    static_assert(TABLE_TEXTURE_SIZES_KEPT >= 2);
    const auto make = [&](std::string_view theme, int w) {
        return create_table_texture_image(vm, theme, w, 60)->cacheKey();
    };
    const qint64 velvet = make("KIZIL KADIFE", 80);
    std::map<int, qint64> standard; // by width
    for (int w = 100; w < 100 + int(TABLE_TEXTURE_SIZES_KEPT); ++w) {
        standard[w] = make("STANDART", w);
    }
    EXPECT_EQ(make("STANDART", 100), standard[100]); // asked again, so no longer the oldest
    make("STANDART", 300);                           // one size too many: 101 goes
    for (const auto& [w, key] : standard) {
        if (w != 101) {
            EXPECT_EQ(make("STANDART", w), key) << w;
        }
    }
    EXPECT_NE(make("STANDART", 101), standard[101]);
    EXPECT_EQ(make("KIZIL KADIFE", 80), velvet);
}

TEST_F(TableTexture, NoImageForADegenerateSize) {
    EXPECT_FALSE(create_table_texture_image(vm, "STANDART", 1, 300));
    EXPECT_FALSE(create_table_texture_image(vm, "STANDART", 400, 1));
    EXPECT_FALSE(create_table_texture_image(vm, "STANDART", 0, 0));
    EXPECT_TRUE(create_table_texture_image(vm, "STANDART", 2, 2));
}

TEST_F(TableTexture, SeeThroughWhereTheLatticeRuns) {
    const QImage cloth = create_table_texture_image(vm, "STANDART", 400, 300)->toImage();
    // (158, 150) lies on a light lattice line (x - y = -300 + 7 * 44), alpha 35.
    EXPECT_LT(qAlpha(cloth.pixel(158, 150)), 128);
    // (180, 150) is the middle of a lattice diamond: plain opaque felt.
    EXPECT_EQ(cloth.pixel(180, 150), qRgba(0x0a, 0x3d, 0x19, 255));
}

TEST_F(TableTexture, UnknownThemeHasStandardClothUnderBlackLattice) {
    const QImage cloth = create_table_texture_image(vm, "PEMBE MASA", 400, 300)->toImage();
    // Between the lines of the 60-pixel lattice, well inside the frame.
    EXPECT_EQ(cloth.pixel(200, 120), qRgba(0x0a, 0x3d, 0x19, 255));
    // On the line x - y = -300 + 6 * 60: black, mostly see-through.
    const QRgb line = cloth.pixel(200, 140);
    EXPECT_LT(qAlpha(line), 128);
    EXPECT_LT(qGreen(line), 0x3d);
}

TEST_F(TableTexture, SharpOnADenseScreen) {
    VisualManager dense{std::filesystem::temp_directory_path(), 2.0};
    const std::optional<QPixmap> cloth = create_table_texture_image(dense, "GECE MAVISI", 300, 200);
    ASSERT_TRUE(cloth);
    EXPECT_EQ(cloth->size(), QSize(600, 400));
    EXPECT_EQ(cloth->deviceIndependentSize(), QSizeF(300, 200));
}

} // namespace
} // namespace orvik::table_texture
