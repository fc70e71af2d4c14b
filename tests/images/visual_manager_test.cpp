/*
 * Tests the image helpers and VisualManager: colour parsing and blending, the keyed image cache,
 * chips, button plates and asset-file loading. Each fixture builds a VisualManager over a fresh
 * QTemporaryDir, so an asset file exists only when a test writes it through resource_path. That
 * lets each loader be driven through its missing, unreadable and valid cases. DiagnosticCapture
 * gathers the diagnostic lines emitted while it lives, so tests can check the exact warnings and
 * errors. Cache identity is checked with QPixmap::cacheKey: equal keys mean the same stored image
 * came back rather than a fresh drawing.
 */
#include "images/visual_manager.h"

#include <fstream>
#include <stdexcept>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data/constants.h"
#include "data/game_config.h"
#include "images/colors.h"
#include "platform/diagnostics.h"

namespace orvik {
namespace {

// Long hex gives two digits per channel, so 0x16 = 22. Short hex repeats each digit, so #444 gives
// 0x44 = 68 per channel. Names resolve to fixed colours.
TEST(ImageColors, ParsesHexShortHexAndNames) {
    const std::pair<std::string_view, Rgb> cases[] = {
        {"#16a085", {22, 160, 133}}, {"#444", {68, 68, 68}},    {"#FFF", {255, 255, 255}},
        {"gold", {255, 215, 0}},     {"orange", {255, 165, 0}},
    };
    for (const auto& [text, rgb] : cases) {
        EXPECT_EQ(parse_colour(text), rgb) << text;
    }
    // Wrong lengths, non-hex digits, functional notation and eight-digit colours with alpha all
    // give nullopt rather than a guess.
    for (std::string_view bad :
         {"", "#12", "#1234", "#ggg", "#1234567", "no such colour", "rgb(1,2,3)", "#ff00ff80"}) {
        EXPECT_EQ(parse_colour(bad), std::nullopt) << bad;
    }
}

TEST(ImageColors, RgbFallsBackAndRejectsABadFallback) {
    // Without a fallback, an unparsable colour becomes (68, 68, 68), the same grey as #444.
    EXPECT_EQ(_rgb("nonsense"), (Rgb{68, 68, 68}));
    EXPECT_EQ(_rgb("nonsense", "#16a085"), (Rgb{22, 160, 133}));
    EXPECT_EQ(_rgb("gold", "#16a085"), (Rgb{255, 215, 0}));
    // When the fallback cannot be parsed either, there is no colour left to give, so _rgb throws
    // std::invalid_argument.
    EXPECT_THROW(_rgb("nonsense", "also nonsense"), std::invalid_argument);
}

TEST(ImageColors, BlendClampsAndTruncates) {
    const Rgb a{10, 100, 200}, b{20, 50, 0};
    // The factor is clamped to the range 0..1 before mixing, so -0.5 returns a unchanged and 1.5
    // returns b unchanged.
    EXPECT_EQ(_blend(a, b, -0.5), a);
    EXPECT_EQ(_blend(a, b, 1.5), b);
    EXPECT_EQ(_blend(BLACK, WHITE, 0.5), (Rgb{127, 127, 127}));
    // Each channel is a + (b - a) * t, truncated: 10 + 2.5 gives 12, 100 - 12.5 gives 87, and 200
    // - 50 gives 150. The half mix of black and white likewise gives 127, not 128.
    EXPECT_EQ(_blend(a, b, 0.25), (Rgb{12, 87, 150}));
}

class VisualManagerTest : public testing::Test {
protected:
    // Writes raw bytes under the asset folder, so loaders can be fed files that are not valid
    // images.
    void write_file(const std::string& name, const QByteArray& bytes) {
        std::ofstream(vm.resource_path(name), std::ios::binary).write(bytes.data(), bytes.size());
    }
    void write_png(const std::string& name, const QImage& image) {
        // Saves the image as a real PNG at the path where the loaders will look for it.
        ASSERT_TRUE(image.save(QString::fromStdString(vm.resource_path(name).string()), "PNG"));
    }

    QTemporaryDir dir;
    // Declared after dir because members initialise in declaration order, and vm needs the
    // temporary folder's path.
    VisualManager vm{dir.path().toStdString(), 1.0};
};

TEST_F(VisualManagerTest, ResourcePathJoinsTheAssetFolder) {
    EXPECT_EQ(vm.resource_path("assets/accessories/x.png"),
              std::filesystem::path(dir.path().toStdString()) / "assets/accessories/x.png");
    // A default-constructed manager resolves names against the process's current directory.
    EXPECT_EQ(VisualManager().resource_path("a.png"), std::filesystem::current_path() / "a.png");
}

TEST_F(VisualManagerTest, CacheKeepsOneImagePerKey) {
    int made = 0;
    const auto make = [&]() -> std::optional<QImage> {
        ++made;
        return QImage(4, 4, QImage::Format_ARGB32);
    };
    // The key is a kind plus a list of values. make runs only on a miss, so the repeated key
    // reuses the first image and made ends at 3, not 4.
    const auto first = vm.cached({"test", {std::int64_t{1}, "a"}}, make);
    const auto again = vm.cached({"test", {std::int64_t{1}, "a"}}, make);
    const auto other = vm.cached({"test", {std::int64_t{1}, "b"}}, make);
    // The same values under another kind still form a different entry.
    const auto other_kind = vm.cached({"other", {std::int64_t{1}, "a"}}, make);
    ASSERT_TRUE(first && again && other && other_kind);
    EXPECT_EQ(first->cacheKey(), again->cacheKey());
    EXPECT_NE(first->cacheKey(), other->cacheKey());
    EXPECT_NE(first->cacheKey(), other_kind->cacheKey());
    EXPECT_EQ(made, 3);
}

TEST_F(VisualManagerTest, CacheKeepsNothingForAbsentOrFailedImages) {
    int made = 0;
    const ImageKey key{"test", {"x"}};
    // A nullopt from the maker is returned but not stored. An exception passes through to the
    // caller and stores nothing. The last call therefore runs its maker again, so made counts the
    // first and third calls and ends at 2.
    EXPECT_EQ(vm.cached(key, [&]() -> std::optional<QImage> { return ++made, std::nullopt; }), std::nullopt);
    EXPECT_THROW(vm.cached(key, [&]() -> std::optional<QImage> { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    EXPECT_TRUE(vm.cached(
        key, [&]() -> std::optional<QImage> { return ++made, QImage(2, 2, QImage::Format_ARGB32); }));
    EXPECT_EQ(made, 2);
}

TEST_F(VisualManagerTest, ChipsForEveryValueAtBothSizes) {
    // Every configured chip value must draw at both the full size and the mini size.
    for (const auto& chip : game_config::LEVEL_CHIPS) {
        const std::optional<QPixmap> big = vm.chip_image(chip.value, constants::CHIP_SIZE);
        const std::optional<QPixmap> mini = vm.chip_image(chip.value, constants::MINI_CHIP_SIZE);
        ASSERT_TRUE(big && mini) << chip.value;
        EXPECT_EQ(big->size(), QSize(constants::CHIP_SIZE, constants::CHIP_SIZE)) << chip.value;
        EXPECT_EQ(mini->size(), QSize(constants::MINI_CHIP_SIZE, constants::MINI_CHIP_SIZE)) << chip.value;
        // The chip sits on a transparent square: opaque inside (beside its label), clear in the
        // corner.
        const QImage pixels = big->toImage();
        EXPECT_EQ(qAlpha(pixels.pixel(32, 20)), 255);
        EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
        // Asking again is a cache hit on the same image, in the chip's own colour.
        EXPECT_EQ(vm.create_chip_image(chip.value, std::string(chip.color), constants::CHIP_SIZE).cacheKey(),
                  big->cacheKey());
    }
    // 7 is not a configured chip value, so chip_image gives nothing rather than drawing a chip.
    EXPECT_EQ(vm.chip_image(7, constants::CHIP_SIZE), std::nullopt);
}

TEST_F(VisualManagerTest, ChipsStaySharpAtTheScreensDensity) {
    VisualManager dense(dir.path().toStdString(), 2.0);
    // At density 2.0 the pixmap holds twice the pixels (65 becomes 130). Its device-independent
    // size stays 65, so layout is unchanged.
    const QPixmap chip = dense.create_chip_image(100, "#2c3e50", 65);
    EXPECT_EQ(chip.size(), QSize(130, 130));
    EXPECT_EQ(chip.devicePixelRatio(), 2.0);
    EXPECT_EQ(chip.deviceIndependentSize(), QSizeF(65, 65));
}

TEST_F(VisualManagerTest, ChipColoursFollowTheBase) {
    // An unparsable colour draws the default teal chip.
    EXPECT_EQ(vm.create_chip_image(10, "not a colour", 65).toImage(),
              vm.create_chip_image(10, "#16a085", 65).toImage());
    // The edge inserts (at 3 o'clock, between the rim and the middle ring) are light on a dark
    // chip and dark on a white one.
    const auto insert = [&](const std::string& colour) {
        // On a 65-pixel chip, (51, 32) lies right of centre on an edge insert. The channel sum
        // ranges from 0 to 765.
        const QRgb p = vm.create_chip_image(10, colour, 65).toImage().pixel(51, 32);
        return qRed(p) + qGreen(p) + qBlue(p);
    };
    // On a red chip the inserts are light: a sum above 600 is close to white.
    EXPECT_GT(insert("#c0392b"), 600);
    // On a white chip the inserts must come out dark.
    EXPECT_LT(insert("white"), 200);
}

TEST_F(VisualManagerTest, ChipLabelStillDrawnWithAnUnreadableFontFile) {
    // A file that exists but is not a font makes the label drawing warn.
    write_file("arialbd.ttf", "not a font");
    DiagnosticCapture capture;
    const QImage with_bad_font = vm.create_chip_image(500, "gold", 65).toImage();
    EXPECT_TRUE(capture.contains("[UYARI] Yazı tipi dosyası okunamadı: "));
    VisualManager without_file("/nonexistent-asset-folder", 1.0);
    // The label drawn with the bad file matches one drawn with no font file at all, so both take
    // the same fallback path.
    EXPECT_EQ(with_bad_font, without_file.create_chip_image(500, "gold", 65).toImage());
    // A different value changes the picture, which shows the fallback still draws a label.
    EXPECT_NE(with_bad_font, without_file.create_chip_image(50, "gold", 65).toImage());
}

TEST_F(VisualManagerTest, ButtonPlateStates) {
    const auto scheme = constants::button_colors("gold");
    const QPixmap normal = vm.create_casino_button_image(150, 60, "gold", scheme);
    const QPixmap hover = vm.create_casino_button_image(150, 60, "gold", scheme, "hover");
    const QPixmap pressed = vm.create_casino_button_image(150, 60, "gold", scheme, "pressed");
    EXPECT_EQ(normal.size(), QSize(150, 60));
    // Each of the three states draws a distinct plate.
    EXPECT_NE(normal.toImage(), hover.toImage());
    EXPECT_NE(normal.toImage(), pressed.toImage());
    EXPECT_NE(hover.toImage(), pressed.toImage());
    // Any other state draws like "normal", but is its own cache entry.
    const QPixmap other = vm.create_casino_button_image(150, 60, "gold", scheme, "odd");
    EXPECT_EQ(other.toImage(), normal.toImage());
    // Leaving the state out hits the same entry as "normal", so normal is the default state.
    EXPECT_EQ(vm.create_casino_button_image(150, 60, "gold", scheme).cacheKey(), normal.cacheKey());

    // The pressed plate sits two pixels lower: its opaque rim starts two rows further down.
    const auto first_opaque_row = [](const QPixmap& plate) {
        const QImage image = plate.toImage();
        for (int y = 0; y < image.height(); ++y) {
            // Scans the middle column from the top down; the first fully opaque pixel marks the
            // rim.
            if (qAlpha(image.pixel(image.width() / 2, y)) == 255) {
                return y;
            }
        }
        return -1;
    };
    EXPECT_EQ(first_opaque_row(pressed), first_opaque_row(normal) + 2);
}

TEST_F(VisualManagerTest, ButtonPlateColoursAndKeys) {
    // button_colors derives a scheme from a base colour. For this base its dark colour is #7a0000,
    // which the bogus-colour plate must equal.
    const auto red = constants::button_colors("#c0392b");
    // An unparsable colour takes the scheme's dark colour.
    EXPECT_EQ(vm.create_casino_button_image(124, 52, "bogus", red).toImage(),
              vm.create_casino_button_image(124, 52, "#7a0000", red).toImage());
    // The scheme is part of the key.
    EXPECT_NE(vm.create_casino_button_image(124, 52, "#c0392b", red).cacheKey(),
              vm.create_casino_button_image(124, 52, "#c0392b", constants::DEFAULT_BUTTON_COLORS).cacheKey());
    // Narrow, short and very flat plates still come out at exactly the requested pixel size.
    for (const QSize size : {QSize(46, 52), QSize(85, 38), QSize(300, 26)}) {
        EXPECT_EQ(vm.create_casino_button_image(size.width(), size.height(), "#444",
                                                constants::button_colors("#444"))
                      .size(),
                  size);
    }
}

TEST_F(VisualManagerTest, MissingAssetFilesWarnAndGiveNothing) {
    DiagnosticCapture capture;
    // Neither file exists in the fresh folder. Each loader returns nullopt and emits one warning
    // with the full path; the card-back warning also names the requested file.
    EXPECT_EQ(vm.load_panel_background(), std::nullopt);
    EXPECT_EQ(vm.load_card_back("klas_back.png"), std::nullopt);
    const std::string backdrop = vm.resource_path("submenu_background1.png").string();
    const std::string back = vm.resource_path("klas_back.png").string();
    EXPECT_EQ(
        capture.lines(),
        (std::vector<std::string>{
            "[UYARI] Panel deseni bulunamadı: No such file or directory: '" + backdrop + "'",
            "[UYARI] Kart arka yüzü bulunamadı: klas_back.png - No such file or directory: '" + back + "'",
        }));
}

TEST_F(VisualManagerTest, UnreadableAssetFilesReportErrorsAndGiveNothing) {
    // Bytes that start like a PNG and bytes with no image header both fail to decode. This is
    // reported as an error line, not as the missing-file warning.
    write_file("submenu_background1.png", "\x89PNG garbage, not an image");
    write_file("retro_back.png", QByteArray(64, '\x07'));
    DiagnosticCapture capture;
    EXPECT_EQ(vm.load_panel_background(), std::nullopt);
    EXPECT_EQ(vm.load_card_back("retro_back.png"), std::nullopt);
    // Exactly one error line per loader, in call order.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.lines()[0].starts_with("[HATA] Panel deseni yükleme hatası: ")) << capture.lines()[0];
    EXPECT_TRUE(capture.lines()[1].starts_with("[HATA] Kart arka yüzü yükleme hatası (retro_back.png): "))
        << capture.lines()[1];
}

TEST_F(VisualManagerTest, BackdropIsDarkenedOpaqueAndFullSize) {
    QImage source(4, 2, QImage::Format_ARGB32);
    source.fill(qRgba(200, 100, 40, 0)); // fully transparent: the stored colour still counts
    write_png("submenu_background1.png", source);
    DiagnosticCapture capture;
    const auto backdrop = vm.load_panel_background();
    ASSERT_TRUE(backdrop);
    // The source is stretched from 4×2 to 1920×1080.
    EXPECT_EQ(backdrop->size(), QSize(1920, 1080));
    // Each channel is quartered (200/4 = 50, 100/4 = 25, 40/4 = 10), and the result is opaque even
    // though the source alpha was 0.
    EXPECT_EQ(backdrop->toImage().pixel(960, 540), qRgb(50, 25, 10));
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"[OK] Panel deseni yüklendi."});
}

TEST_F(VisualManagerTest, CardBackIsScaledToCardSizeWithHardPixels) {
    // Four distinct source pixels, one of them transparent, show where each lands after scaling.
    QImage source(2, 2, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 255, 0));
    source.setPixel(0, 1, qRgb(0, 0, 255));
    source.setPixel(1, 1, qRgba(255, 255, 255, 0));
    write_png("klas_back.png", source);
    const auto back = vm.load_card_back("klas_back.png");
    ASSERT_TRUE(back);
    // The image is scaled from 2×2 to 95×135.
    EXPECT_EQ(back->size(), QSize(95, 135));
    const QImage pixels = back->toImage().convertToFormat(QImage::Format_ARGB32);
    // The quadrant borders fall at 47.5 and 67.5, so pixels 46/48 and 66/68 sit just on either
    // side. Exact source colours there, including full transparency, show no smoothing.
    EXPECT_EQ(pixels.pixel(46, 66), qRgb(255, 0, 0));
    EXPECT_EQ(pixels.pixel(48, 66), qRgb(0, 255, 0));
    EXPECT_EQ(pixels.pixel(46, 68), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(pixels.pixel(48, 68)), 0);
}

TEST_F(VisualManagerTest, ScaledPreviewBackOnlyForPictureThemes) {
    PreviewBackCache previews;
    DiagnosticCapture capture;
    // ALTIN has no picture back, so it yields nothing without looking for a file.
    EXPECT_EQ(vm.get_scaled_preview_card_back("ALTIN", 100, 140, previews), std::nullopt);
    EXPECT_TRUE(capture.lines().empty()); // no picture back, so no file is looked for
    // KLASIK maps to klas_back.png, which is absent, so the call warns and returns nothing.
    EXPECT_EQ(vm.get_scaled_preview_card_back("KLASIK", 100, 140, previews), std::nullopt);
    EXPECT_EQ(capture.lines().back(),
              "[UYARI] Kart önizleme görseli ölçeklenemedi (klas_back.png): No such file or "
              "directory: '" +
                  vm.resource_path("klas_back.png").string() + "'");
    // The failed load left no entry in the caller's cache.
    EXPECT_TRUE(previews.empty());

    QImage source(3, 3, QImage::Format_ARGB32);
    source.fill(qRgb(0, 128, 255));
    write_png("klas_back.png", source);
    write_png("retro_back.png", source);
    // The dotted capital İ spelling maps to the same file as KLASIK. The fractional size
    // 120.9×170.2 is truncated to 120×170.
    const auto classic = vm.get_scaled_preview_card_back("KLASİK", 120.9, 170.2, previews);
    ASSERT_TRUE(classic);
    EXPECT_EQ(classic->size(), QSize(120, 170));
    // 120.4×170.9 truncates to the same 120×170, so the cached pixmap is reused.
    EXPECT_EQ(vm.get_scaled_preview_card_back("KLASIK", 120.4, 170.9, previews)->cacheKey(),
              classic->cacheKey());
    // Width 0.3 truncates to 0; the key checked below stores it as width 1.
    ASSERT_TRUE(vm.get_scaled_preview_card_back("RETRO", 0.3, 50, previews));
    // Two entries remain: one classic back shared by both spellings and sizes, and one retro back.
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_TRUE(previews.contains({"retro_back.png", 1, 50}));
}

} // namespace
} // namespace orvik
