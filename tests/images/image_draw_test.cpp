/*
 * Draws through ImageDraw and the free helpers composite and replace_alpha onto small
 * Format_ARGB32 images and checks exact pixel values. Two local helpers do the groundwork: one
 * fills an image with one colour, the other finds the bounding box of the pixels that differ from
 * a background. Most tests draw onto a transparent or single-colour image and compare that box, or
 * single pixels, against the expected result.
 */
#include "images/image_draw.h"

#include <gtest/gtest.h>

#include "images/colors.h"

namespace orvik {
namespace {

QImage opaque(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The pixels of `image` that differ from `background`.
QRect changed(const QImage& image, QRgb background) {
    // A null QRect united with a 1x1 rect becomes that rect, so the box grows pixel by pixel; if
    // nothing differs it stays null.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(ImageDraw, BoxesIncludeTheirFirstAndLastPixel) {
    QImage image = transparent_image(12, 12);
    // The four numbers are corners, both included: {2, 3, 5, 9} covers 4 columns and 7 rows.
    ImageDraw(image).rectangle({2, 3, 5, 9}, Style::filled(Qt::red));
    EXPECT_EQ(changed(image, 0), QRect(QPoint(2, 3), QPoint(5, 9)));

    QImage line = transparent_image(12, 12);
    ImageDraw(line).line({{1, 4}, {10, 4}}, Qt::red);
    EXPECT_EQ(changed(line, 0), QRect(QPoint(1, 4), QPoint(10, 4)));
}

TEST(ImageDraw, ShapesReplacePixelsAlphaIncluded) {
    QImage image = opaque(10, 10, qRgb(0, 0, 255));
    ImageDraw(image).ellipse({0, 0, 9, 9}, Style::filled(QColor(255, 0, 0, 100)));
    // Red at alpha 100 over opaque blue reads back as exactly (255, 0, 0, 100), so the pixel is
    // overwritten, not blended.
    EXPECT_EQ(image.pixel(5, 5), qRgba(255, 0, 0, 100));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255)); // outside the ellipse
}

TEST(ImageDraw, OutlinesLieInsideTheBox) {
    QImage image = transparent_image(20, 20);
    // Judging by the pixels, blue is the fill and red the outline. The 3-pixel outline takes x =
    // 2, 3 and 4, so x = 5 is already fill.
    ImageDraw(image).rectangle({2, 2, 17, 17}, Style{QColor(Qt::blue), QColor(Qt::red), 3});
    EXPECT_EQ(changed(image, 0), QRect(QPoint(2, 2), QPoint(17, 17)));
    EXPECT_EQ(image.pixel(4, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 10), qRgb(0, 0, 255));

    // An outline alone leaves the inside as it was.
    QImage ring = opaque(20, 20, qRgb(0, 255, 0));
    ImageDraw(ring).ellipse({0, 0, 19, 19}, Style::outlined(QColor(0, 0, 0, 50), 2));
    EXPECT_EQ(ring.pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(ring.pixel(10, 0), qRgba(0, 0, 0, 50));
}

TEST(ImageDraw, PieslicesTurnClockwiseFromThreeOClock) {
    QImage image = transparent_image(21, 21);
    // With y pointing down, 90 degrees clockwise from three o'clock is straight down, so the 80 to
    // 100 slice covers (10, 18) but not (10, 2).
    ImageDraw(image).pieslice({0, 0, 20, 20}, 80, 100, Style::filled(Qt::red));
    EXPECT_EQ(qAlpha(image.pixel(10, 18)), 255); // straight below the centre
    EXPECT_EQ(qAlpha(image.pixel(10, 2)), 0);
}

TEST(ImageDraw, TextMixesItsColourByCoverage) {
    QImage image = transparent_image(80, 40);
    QFont font("Liberation Sans");
    font.setPixelSize(30);
    ImageDraw(image).text({5, 2}, "WM", font, QColor(255, 255, 255, 200));
    int full = 0, partial = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            full += qAlpha(p) == 200;
            partial += qAlpha(p) > 0 && qAlpha(p) < 200;
            // Mixed into transparent black, alpha and colour scale together.
            EXPECT_NEAR(qRed(p), qAlpha(p) * 255 / 200, 1);
        }
    }
    EXPECT_GT(full, 50);
    EXPECT_GT(partial, 10);
    // The change box is shifted back by the draw origin (5, 2), so text_bbox is measured from the
    // drawing position.
    EXPECT_TRUE(text_bbox("WM", font).contains(QRectF(changed(image, 0)).translated(-5, -2).center()));
}

TEST(ImageDraw, CompositeIsSourceOverInStraightAlpha) {
    QImage base = opaque(2, 1, qRgb(0, 0, 0));
    base.setPixel(1, 0, qRgba(0, 0, 0, 0));
    QImage layer = transparent_image(2, 1);
    layer.fill(qRgba(255, 255, 255, 128));
    composite(base, layer);
    // Half-white over opaque black gives 255 x 128 / 255 = 128 per channel, and the alpha stays
    // 255.
    EXPECT_EQ(base.pixel(0, 0), qRgba(128, 128, 128, 255));
    EXPECT_EQ(base.pixel(1, 0), qRgba(255, 255, 255, 128)); // over nothing, the layer as it is

    QImage half = opaque(1, 1, qRgba(0, 0, 255, 128));
    QImage red = transparent_image(1, 1);
    red.fill(qRgba(255, 0, 0, 128));
    composite(half, red);
    // alpha 0.5 + 0.5 x 0.5 = 0.75; red weighs 0.5 / 0.75 of the colour.
    EXPECT_EQ(half.pixel(0, 0), qRgba(170, 0, 85, 192));
}

TEST(ImageDraw, ReplaceAlphaKeepsColour) {
    QImage image = opaque(2, 1, qRgb(10, 20, 30));
    QImage mask = empty_mask(2, 1);
    // Only the second mask byte is set; the first is left as empty_mask made it, and it comes back
    // as alpha 0.
    mask.scanLine(0)[1] = 77;
    replace_alpha(image, mask);
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 20, 30, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgba(10, 20, 30, 77));
}

} // namespace
} // namespace orvik
