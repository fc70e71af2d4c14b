#include "images/raster.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace orvik {
namespace {

QImage filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

void expect_all(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y), colour) << "at " << x << "," << y;
        }
    }
}

TEST(RasterBlur, ZeroRadiusIsIdentity) {
    QImage image = filled(5, 4, qRgba(10, 20, 30, 40));
    image.setPixel(2, 1, qRgba(200, 0, 100, 255));
    EXPECT_EQ(raster::gaussian_blur(image, 0), image);
}

TEST(RasterBlur, ConstantImageStaysConstant) {
    const QRgb colour = qRgba(90, 160, 30, 200);
    expect_all(raster::gaussian_blur(filled(17, 9, colour), 2.5), colour);
}

// An impulse of 255 spreads as 255 x g(dx) x g(dy) with g the normalised Gaussian of sigma =
// radius (so its total is kept), symmetric about the impulse; every pixel is rounded once.
TEST(RasterBlur, ImpulseSpreadsAsGaussianOfSigmaRadius) {
    const double sigma = 1.5;
    const int half = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> g;
    double norm = 0;
    for (int i = -half; i <= half; ++i) {
        g.push_back(std::exp(-i * i / (2 * sigma * sigma)));
        norm += g.back();
    }
    QImage image(21, 21, QImage::Format_Alpha8);
    image.fill(0);
    image.scanLine(10)[10] = 255;
    const QImage blurred = raster::gaussian_blur(image, sigma);

    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            const int v = blurred.constScanLine(y)[x];
            const int dx = x - 10, dy = y - 10;
            const double expected = std::abs(dx) > half || std::abs(dy) > half
                                        ? 0.0
                                        : 255 * g[dx + half] * g[dy + half] / (norm * norm);
            EXPECT_NEAR(v, expected, 0.51) << "at " << dx << "," << dy;
            EXPECT_EQ(v, blurred.constScanLine(20 - y)[20 - x]);
            EXPECT_EQ(v, blurred.constScanLine(x)[y]);
        }
    }
}

TEST(RasterBlur, ChannelsBlurSeparatelyInStraightAlpha) {
    // A white opaque band in transparent black: colour and alpha fall off alike across its edge
    // (the colourless surroundings are averaged in), as the sampled Gaussian says.
    QImage image = filled(30, 30, qRgba(0, 0, 0, 0));
    for (int y = 0; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) {
            image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    double inside = 0, norm = 0;
    for (int i = -6; i <= 6; ++i) {
        const double g = std::exp(-i * i / 8.0);
        norm += g;
        inside += i >= 0 ? g : 0;
    }
    const QRgb edge = raster::gaussian_blur(image, 2).pixel(10, 15);
    EXPECT_NEAR(qRed(edge), 255 * inside / norm, 0.51);
    EXPECT_EQ(qRed(edge), qAlpha(edge));
}

TEST(RasterLanczos, FlatAreasStayFlatUpAndDown) {
    const QRgb colour = qRgba(12, 200, 77, 180);
    expect_all(raster::lanczos_resize(filled(40, 30, colour), 13, 7), colour);
    expect_all(raster::lanczos_resize(filled(7, 5, colour), 31, 22), colour);
}

TEST(RasterLanczos, AtItsOwnSizeTheImageComesBackUnchanged) {
    // Translucent pixels too: a premultiplied round trip would round them.
    QImage image(23, 11, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 11, y * 23, (x * y) % 256, (x * 37 + y * 5) % 256));
        }
    }
    EXPECT_EQ(raster::lanczos_resize(image, 23, 11), image);
}

TEST(RasterLanczos, HalvingAOnePixelCheckerGivesMidGrey) {
    QImage checker(40, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    const QImage half = raster::lanczos_resize(checker, 20, 20);
    ASSERT_EQ(half.size(), QSize(20, 20));
    // Away from the borders, where the filter sees whole pairs of samples.
    for (int y = 3; y < 17; ++y) {
        for (int x = 3; x < 17; ++x) {
            EXPECT_NEAR(qRed(half.pixel(x, y)), 127.5, 1.0);
            EXPECT_EQ(qAlpha(half.pixel(x, y)), 255);
        }
    }
}

TEST(RasterLanczos, TransparentNeighboursDoNotDarkenColour) {
    // Opaque red beside transparent black: shrinking mixes alpha but keeps the red pure.
    QImage image = filled(40, 8, qRgba(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 20; ++x) {
            image.setPixel(x, y, qRgba(255, 0, 0, 255));
        }
    }
    const QImage small = raster::lanczos_resize(image, 10, 2);
    for (int x = 0; x < 10; ++x) {
        const QRgb p = small.pixel(x, 1);
        if (qAlpha(p) > 0) {
            EXPECT_EQ(qRed(p), 255) << "at " << x;
            EXPECT_EQ(qGreen(p), 0) << "at " << x;
        }
    }
    EXPECT_EQ(qAlpha(small.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(small.pixel(9, 0)), 0);
}

// Colour and alpha varying from pixel to pixel, so that a sample taken from the wrong place or
// the wrong channel shows.
QImage patterned(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y,
                           qRgba((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 7) % 256,
                                 (x * 13 + y * 29) % 200 + 55));
        }
    }
    return image;
}

// Lanczos-3 straight from its definition: the window widened by the scale when shrinking,
// weights normalised per output sample, samples weighted by their alpha. Where the lobes
// overshoot, alpha stops at opaque and the colour is taken as it is.
QRgb reference_lanczos(const QImage& src, int out_w, int out_h, int ox, int oy) {
    const auto kernel = [](double x) {
        if (x == 0) {
            return 1.0;
        }
        if (std::abs(x) >= 3) {
            return 0.0;
        }
        const double px = std::numbers::pi * x;
        return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
    };
    const auto weights = [&](int in, int out, int o) {
        const double scale = double(in) / out, widen = std::max(scale, 1.0), centre = (o + 0.5) * scale;
        std::vector<double> w(in);
        double sum = 0;
        for (int i = 0; i < in; ++i) {
            if (std::abs(i + 0.5 - centre) < 3 * widen + 0.5) {
                w[i] = kernel((i + 0.5 - centre) / widen);
                sum += w[i];
            }
        }
        for (double& v : w) {
            v /= sum;
        }
        return w;
    };
    const std::vector<double> wx = weights(src.width(), out_w, ox), wy = weights(src.height(), out_h, oy);
    double r = 0, g = 0, b = 0, a = 0;
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = src.pixel(x, y);
            const double k = wx[x] * wy[y] * qAlpha(p);
            r += k * qRed(p);
            g += k * qGreen(p);
            b += k * qBlue(p);
            a += k;
        }
    }
    const auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    const double opacity = std::min(a, 255.0);
    return qRgba(byte(r / opacity), byte(g / opacity), byte(b / opacity), byte(a));
}

TEST(RasterLanczos, MatchesTheFilterDefinition) {
    const QImage src = patterned(45, 36);
    for (const QSize out : {QSize(15, 12), QSize(11, 17), QSize(61, 40)}) {
        const QImage resized = raster::lanczos_resize(src, out.width(), out.height());
        ASSERT_EQ(resized.size(), out);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                const QRgb got = resized.pixel(x, y);
                const QRgb want = reference_lanczos(src, out.width(), out.height(), x, y);
                for (const int shift : {16, 8, 0, 24}) { // red, green, blue, alpha
                    ASSERT_NEAR(int(got >> shift & 0xff), int(want >> shift & 0xff), 1)
                        << out.width() << "x" << out.height() << " at " << x << "," << y;
                }
            }
        }
    }
}

// A source that only ever holds one row: every row must be read once, in order, and the result
// be the resize of the whole image.
TEST(RasterLanczos, RowByRowSourceGivesTheWholeImageResize) {
    const QImage src = patterned(60, 45);
    for (const QSize out : {QSize(20, 15), QSize(23, 31), QSize(90, 70)}) {
        std::vector<int> asked;
        std::vector<QRgb> row(src.width());
        const QImage streamed = raster::lanczos_resize(
            src.size(),
            [&](int y) {
                asked.push_back(y);
                const QRgb* pixels = reinterpret_cast<const QRgb*>(src.constScanLine(y));
                row.assign(pixels, pixels + src.width());
                return row.data();
            },
            out.width(), out.height());
        std::vector<int> in_order(src.height());
        for (int y = 0; y < src.height(); ++y) {
            in_order[y] = y;
        }
        EXPECT_EQ(asked, in_order);
        EXPECT_EQ(streamed, raster::lanczos_resize(src, out.width(), out.height()));
    }
}

} // namespace
} // namespace orvik
