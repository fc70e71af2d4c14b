#include "build_paths.h"
#include "data/accessory_boxes.h"
#include "data/game_data.h"
#include "data/shard_tables.h"
#include "images/accessory_photos.h"
#include "images/visual_manager.h"
#include "platform/diagnostics.h"
#include "scene/table_accessories.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

namespace orvik {
namespace {

// The pixels a player can see.
int visible_pixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 12;
    return count;
}

// What the game finds for an id in the checkout's assets, as a file it reads.
QImage first_file(const VisualManager& vm, const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates)
        if (std::filesystem::is_regular_file(vm.resource_path(candidate)))
            return QImage(QString::fromStdString(vm.resource_path(candidate).string()))
                .convertToFormat(QImage::Format_ARGB32);
    return {};
}

// Every accessory and shard box of the catalogue has a photo of its own in the checkout: read
// without complaint, painted on a clear ground at a size to spare, and kept whole by the trim
// (a dark object without a lighter rim would lose its edges to it).
void expect_photo(const QImage& file) {
    ASSERT_FALSE(file.isNull()) << "no readable file";
    const int long_edge = std::max(file.width(), file.height());
    EXPECT_GE(long_edge, 512);
    EXPECT_LE(long_edge, 720);
    for (const QPoint corner : {QPoint(0, 0), QPoint(file.width() - 1, 0), QPoint(0, file.height() - 1),
                                QPoint(file.width() - 1, file.height() - 1)})
        EXPECT_EQ(qAlpha(file.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
}

class AssetFiles : public testing::Test {
protected:
    VisualManager vm{build_paths::source_dir(), 1.0};
    DiagnosticCapture log;
};

TEST_F(AssetFiles, EveryAccessoryHasAPhotoTheTrimKeepsWhole) {
    for (const auto& accessory : game_data::ACCESSORIES) {
        SCOPED_TRACE(std::string(accessory.id));
        const QImage file = first_file(vm, accessory_photos::accessory_asset_candidates(accessory.id));
        expect_photo(file);
        if (file.isNull())
            continue;
        EXPECT_EQ(visible_pixels(accessory_photos::trim_accessory_asset_image(file, accessory.id)),
                  visible_pixels(file));
        const auto box = accessory_boxes::photo_box(accessory.id, table_accessories::TABLE_SCALE);
        const auto photo = vm.create_accessory_asset_photo(accessory.id, QSize(box.width, box.height));
        ASSERT_TRUE(photo) << "the table would show the ERROR placard";
        EXPECT_EQ(photo->size(), QSize(box.width, box.height));
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AssetFiles, EveryShardBoxHasAPhotoOfItsOwn) {
    for (const auto& box : shard_tables::ACCESSORY_SHARD_BOXES) {
        SCOPED_TRACE(std::string(box.id));
        // Its own folder first: a box never borrows an accessory's photo here.
        const QImage file = first_file(vm, {accessory_photos::shard_box_asset_candidates(box.id).front()});
        expect_photo(file);
        const auto preview = vm.create_shard_box_preview(box.id, accessory_photos::SHOP_SHARD_BOX);
        ASSERT_TRUE(preview);
        // The photo, not the drawn chest that stands in for a missing one.
        const QImage chest =
            accessory_photos::draw_shard_chest(box.id, accessory_photos::SHOP_SHARD_BOX, vm.label_face());
        EXPECT_NE(preview->toImage().convertToFormat(QImage::Format_ARGB32), chest);
    }
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace orvik
