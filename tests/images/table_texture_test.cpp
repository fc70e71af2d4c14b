#include "images/table_texture.h"

#include <filesystem>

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
