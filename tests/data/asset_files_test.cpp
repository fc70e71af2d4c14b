#include "build_paths.h"
#include "data/game_data.h"
#include "data/shard_tables.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Every photo the checkout must hold: one per accessory and one per shard box of the catalogue,
// named as the game looks them up.
std::vector<std::filesystem::path> catalogue_photos() {
    const std::filesystem::path assets = std::filesystem::path(build_paths::source_dir()) / "assets";
    const auto file_name = [](std::string_view id) {
        std::string name(id);
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name + ".png";
    };
    std::vector<std::filesystem::path> photos;
    for (const auto& accessory : game_data::ACCESSORIES)
        photos.push_back(assets / "accessories" / file_name(accessory.id));
    for (const auto& box : shard_tables::ACCESSORY_SHARD_BOXES)
        photos.push_back(assets / "shard_boxes" / file_name(box.id));
    return photos;
}

// The game trims a photo to the pixels that are neither nearly transparent nor nearly black,
// plus a margin of 6 % of their width and 5 % of their height (at least 4 pixels). A dark object
// without a lighter rim would lose its edges to that trim.
bool counts_as_object(QRgb pixel) {
    return qAlpha(pixel) > 12 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 18;
}

QRect kept_by_trim(const QRect& object) {
    const int mx = std::max(4, int(object.width() * 0.06)), my = std::max(4, int(object.height() * 0.05));
    return object.adjusted(-mx, -my, mx, my);
}

TEST(AssetFiles, EveryAccessoryAndShardBoxHasAPhotoTheTrimKeepsWhole) {
    for (const auto& path : catalogue_photos()) {
        SCOPED_TRACE(path.string());
        if (!std::filesystem::is_regular_file(path)) {
            ADD_FAILURE() << "missing";
            continue;
        }
        const QImage image =
            QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            ADD_FAILURE() << "not a readable image";
            continue;
        }
        const int long_edge = std::max(image.width(), image.height());
        EXPECT_GE(long_edge, 512);
        EXPECT_LE(long_edge, 720);
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                    QPoint(image.width() - 1, image.height() - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();

        QRect visible, object;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) > 12)
                    visible |= QRect(x, y, 1, 1);
                if (counts_as_object(pixel))
                    object |= QRect(x, y, 1, 1);
            }
        EXPECT_FALSE(object.isEmpty()) << "nothing but near-black or clear pixels";
        EXPECT_TRUE(kept_by_trim(object).contains(visible));
    }
}

} // namespace
} // namespace orvik
