#include "images/accessory_photos.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "images/image_draw.h"
#include "images/visual_manager.h"
#include "platform/diagnostics.h"

namespace orvik {
namespace {

using namespace accessory_photos;

// The smallest rectangle around the pixels with more than `alpha`.
QRect opaque_box(const QImage& image, int alpha = 0) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > alpha)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A photo as the trim sees them: a clear margin, a black backdrop, a coloured object.
QImage photo_on_black(QSize size, QRect backdrop, QRect object, QColor colour = QColor("#c8102e")) {
    QImage image = transparent_image(size.width(), size.height());
    ImageDraw draw(image);
    draw.rectangle({double(backdrop.left()), double(backdrop.top()), double(backdrop.right()),
                    double(backdrop.bottom())},
                   Style::filled(QColor(4, 4, 4)));
    draw.rectangle(
        {double(object.left()), double(object.top()), double(object.right()), double(object.bottom())},
        Style::filled(colour));
    return image;
}

TEST(AccessoryPhotoFiles, CandidatesPerKindOfId) {
    struct Case {
        std::vector<std::string> (*candidates)(std::string_view);
        std::string id;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {accessory_asset_candidates,
         "Marlboro_Gold",
         {"assets/accessories/marlboro_gold.png", "marlboro_gold.png"}},
        {shard_box_asset_candidates,
         "bronz",
         {"assets/shard_boxes/bronz.png", "assets/accessories/bronz.png", "bronz.png"}},
        {shard_box_asset_candidates, "ELMAS_KUTU", {"assets/shard_boxes/elmas_kutu.png", "elmas_kutu.png"}},
        // A name from a damaged save never reaches outside the asset folders.
        {accessory_asset_candidates, "../../kayit", {}},
        {shard_box_asset_candidates, "a\\b", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.candidates(c.id), c.expected) << c.id;
}

TEST(AccessoryPhotoTrim, CutsToTheObjectWithItsMargin) {
    // A 200 x 100 object on black inside a clear margin: 6 % of 199 is 11, 5 % of 99 is 4.
    const QImage photo = photo_on_black({400, 300}, QRect(20, 30, 360, 240), QRect(100, 100, 200, 100));
    const QImage trimmed = trim_accessory_asset_image(photo, "WINSTON");
    EXPECT_EQ(trimmed.size(), QSize(200 + 2 * 11, 100 + 2 * 4));
    EXPECT_EQ(trimmed.pixel(11, 4), QColor("#c8102e").rgba());

    // A small object keeps at least 4 pixels, and never more than the photo has.
    const QImage edge = photo_on_black({60, 60}, QRect(0, 0, 60, 60), QRect(1, 20, 10, 10));
    EXPECT_EQ(trim_accessory_asset_image(edge, "WINSTON").size(), QSize(1 + 10 + 4, 10 + 8));

    // Without an id, or with nothing but black, only the clear margin goes.
    EXPECT_EQ(trim_accessory_asset_image(photo, "").size(), QSize(360, 240));
    const QImage black = photo_on_black({100, 80}, QRect(10, 10, 50, 40), QRect());
    EXPECT_EQ(trim_accessory_asset_image(black, "WINSTON").size(), QSize(50, 40));
}

TEST(AccessoryPhotoFit, FillsTheBoxLessItsBorderCentred) {
    struct Case {
        QSize photo;
        QSize box;
        QRect placed;
    };
    for (const Case& c : {
             Case{{20, 10}, {105, 133}, QRect(2, 41, 101, 50)}, // small: enlarged to the width
             Case{{300, 600}, {92, 66}, QRect(30, 2, 31, 62)},  // tall: reduced to the height
             Case{{500, 500}, {54, 54}, QRect(2, 2, 50, 50)},
         }) {
        QImage photo(c.photo, QImage::Format_ARGB32);
        photo.fill(QColor("#d6a93a"));
        const QImage fitted = fit_accessory_photo(photo, c.box, 1.0);
        EXPECT_EQ(fitted.size(), c.box);
        EXPECT_EQ(opaque_box(fitted, 128), c.placed) << c.photo.width() << "x" << c.photo.height();
    }
}

TEST(AccessoryPhotoFit, ShardBoxPhotosShrinkButNeverGrow) {
    QImage big(600, 484, QImage::Format_ARGB32), small(30, 20, QImage::Format_ARGB32);
    big.fill(Qt::white);
    small.fill(Qt::white);
    // Room of 77 x 55 in the shop's box: the height limits.
    EXPECT_EQ(opaque_box(fit_shard_box_photo(big, SHOP_SHARD_BOX), 128).size(), QSize(68, 55));
    EXPECT_EQ(opaque_box(fit_shard_box_photo(small, SHOP_SHARD_BOX)), QRect(28, 22, 30, 20));
}

// The id line's pink appears only on placards of 48 pixels and more.
TEST(AccessoryPlacard, NamesTheIdFromAHeightOf48) {
    const auto has_id_ink = [](const QImage& placard) {
        for (int y = placard.height() - 16; y < placard.height() - 3; ++y)
            for (int x = 0; x < placard.width(); ++x) {
                const QColor c = placard.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 100 && c.green() < 200 && c.blue() > 100 && c.alpha() > 150)
                    return true;
            }
        return false;
    };
    const QFont face("Liberation Sans");
    for (const auto& [size, named] : {std::pair{QSize(54, 40), false}, std::pair{QSize(150, 84), true},
                                      std::pair{QSize(92, 66), true}, std::pair{QSize(60, 47), false}}) {
        const QImage placard = draw_missing_accessory_photo("PLATIN_CASINO_ANAHTARI", size, 1.0, face);
        EXPECT_EQ(placard.size(), size);
        EXPECT_EQ(qAlpha(placard.pixel(0, 0)), 0);                               // outside the frame
        EXPECT_EQ(placard.pixelColor(size.width() / 2, 1), QColor(255, 48, 48)); // the frame
        EXPECT_EQ(has_id_ink(placard), named) << size.width() << "x" << size.height();
    }
    EXPECT_EQ(draw_missing_accessory_photo("X", QSize(0, 0), 1.0, face).size(), QSize(1, 1));
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2 && std::abs(a.alpha() - b.alpha()) <= 2;
}

// The chest holds together at the shop's small size: the design scaled whole, not redrawn with
// its fixed offsets, so its lid, band and body keep their places.
TEST(ShardChest, KeepsItsDesignAtEverySize) {
    const QFont face("Liberation Sans");
    const QImage design = draw_shard_chest("BRONZ", DEFAULT_SHARD_BOX_PREVIEW, face);
    const QImage shop = draw_shard_chest("BRONZ", SHOP_SHARD_BOX, face);
    ASSERT_EQ(design.size(), DEFAULT_SHARD_BOX_PREVIEW);
    ASSERT_EQ(shop.size(), SHOP_SHARD_BOX);
    // The body's dark colour at its left, between the band and the word; scaled by 0.64 and
    // centred, the same place in the shop's box.
    EXPECT_TRUE(near(design.pixelColor(33, 70), QColor("#8a4b20")));
    EXPECT_TRUE(near(shop.pixelColor(22, 45), QColor("#8a4b20")));
    const QRect whole = opaque_box(design, 128), small = opaque_box(shop, 128);
    EXPECT_NEAR(small.width(), whole.width() * 0.64, 2);
    EXPECT_NEAR(small.height(), whole.height() * 0.64, 2);
    EXPECT_NEAR(small.center().x(), shop.width() / 2.0, 1.5);

    // An unknown box is drawn in the default box's colours.
    EXPECT_TRUE(near(draw_shard_chest("OBSIDYEN", DEFAULT_SHARD_BOX_PREVIEW, face).pixelColor(33, 70),
                     QColor("#7a4a22")));
}

class AccessoryPhotoLookup : public testing::Test {
protected:
    AccessoryPhotoLookup() {
        std::filesystem::create_directories(vm.resource_path("assets/accessories"));
        std::filesystem::create_directories(vm.resource_path("assets/shard_boxes"));
    }
    void write_png(const std::string& name, const QImage& image) {
        ASSERT_TRUE(image.save(QString::fromStdString(vm.resource_path(name).string()), "PNG"));
    }
    void write_bytes(const std::string& name, const std::string& bytes) {
        std::ofstream(vm.resource_path(name), std::ios::binary) << bytes;
    }
    // A file version the factory can tell apart from the one written a moment ago.
    void age(const std::string& name) {
        const auto path = vm.resource_path(name);
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) - std::chrono::hours(1));
    }

    QTemporaryDir dir;
    VisualManager vm{dir.path().toStdString(), 1.0};
    DiagnosticCapture log;
};

TEST_F(AccessoryPhotoLookup, APhotoIsFoundTrimmedAndCachedWhateverTheCase) {
    write_png("assets/accessories/winston.png",
              photo_on_black({200, 300}, QRect(0, 0, 200, 300), QRect(50, 50, 100, 200)));
    const auto photo = vm.create_accessory_asset_photo("WINSTON", {105, 133});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size(), QSize(105, 133));
    const auto lower = vm.create_accessory_asset_photo("winston", {105, 133});
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->cacheKey(), photo->cacheKey());
    // No file: no photo and no word about it; the preview is the placard.
    EXPECT_FALSE(vm.create_accessory_asset_photo("PARLIAMENT", {105, 133}));
    EXPECT_EQ(vm.create_accessory_preview("PARLIAMENT", {92, 66}).cacheKey(),
              vm.create_missing_accessory_photo("parliament", {92, 66}).cacheKey());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AccessoryPhotoLookup, AReplacedPhotoIsReadAnew) {
    const std::string name = "assets/accessories/viski.png";
    write_png(name, photo_on_black({100, 100}, QRect(0, 0, 100, 100), QRect(10, 10, 80, 80), Qt::red));
    age(name);
    const QImage before = vm.create_accessory_asset_photo("VISKI", {86, 86})->toImage();
    write_png(name, photo_on_black({100, 100}, QRect(0, 0, 100, 100), QRect(10, 10, 80, 80), Qt::blue));
    const QImage after = vm.create_accessory_asset_photo("VISKI", {86, 86})->toImage();
    EXPECT_EQ(before.pixelColor(43, 43), QColor(Qt::red));
    EXPECT_EQ(after.pixelColor(43, 43), QColor(Qt::blue));
}

// A broken file is reported once per version of it, not on every redraw, and the placard
// stands in; once the file is mended the photo shows.
TEST_F(AccessoryPhotoLookup, AnUnreadablePhotoIsReportedOncePerVersion) {
    const std::string name = "assets/accessories/okey_tasi.png";
    write_bytes(name, "not a png");
    age(name);
    for (int redraw = 0; redraw < 5; ++redraw) {
        EXPECT_FALSE(vm.create_accessory_asset_photo("OKEY_TASI", {98, 98}));
        EXPECT_FALSE(vm.create_accessory_asset_photo("OKEY_TASI", {92, 66}));
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].starts_with("[HATA] Aksesuar asset yükleme hatası (OKEY_TASI): "));

    write_png(name, photo_on_black({50, 50}, QRect(0, 0, 50, 50), QRect(5, 5, 40, 40)));
    EXPECT_TRUE(vm.create_accessory_asset_photo("OKEY_TASI", {98, 98}));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AccessoryPhotoLookup, ShardBoxesFindTheirPhotoOrAChest) {
    // BRONZ has none of its own, but one among the accessories.
    write_png("assets/accessories/bronz.png",
              photo_on_black({40, 30}, QRect(), QRect(0, 0, 40, 30), Qt::yellow));
    const auto bronz = vm.create_shard_box_preview("BRONZ", SHOP_SHARD_BOX);
    ASSERT_TRUE(bronz);
    EXPECT_EQ(opaque_box(bronz->toImage()), QRect(23, 17, 40, 30));
    // Without any file: the chest, the default box for an absent id.
    const auto chest = vm.create_shard_box_preview(std::nullopt, DEFAULT_SHARD_BOX_PREVIEW);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(near(chest->toImage().pixelColor(33, 70), QColor("#7a4a22")));
    // A box file that cannot be read gives no picture.
    write_bytes("assets/shard_boxes/altin.png", "broken");
    EXPECT_FALSE(vm.create_shard_box_preview("ALTIN", SHOP_SHARD_BOX));
    EXPECT_TRUE(log.contains("[HATA]"));
}

TEST_F(AccessoryPhotoLookup, PhotosStaySharpAtTheScreensDensity) {
    VisualManager dense(dir.path().toStdString(), 2.0);
    write_png("assets/accessories/winston.png", photo_on_black({200, 300}, QRect(), QRect(0, 0, 200, 300)));
    for (const QPixmap& image : {*dense.create_accessory_asset_photo("WINSTON", {105, 133}),
                                 dense.create_missing_accessory_photo("X", {54, 40}),
                                 *dense.create_shard_box_preview("KRISTAL", SHOP_SHARD_BOX)}) {
        EXPECT_EQ(image.devicePixelRatio(), 2.0);
        EXPECT_EQ(image.size(), image.deviceIndependentSize().toSize() * 2);
    }
}

} // namespace
} // namespace orvik
