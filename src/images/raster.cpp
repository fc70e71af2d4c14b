#include "images/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

namespace orvik::raster {

namespace {

std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

std::vector<float> gaussian_kernel(double sigma) {
    const int half = static_cast<int>(std::ceil(sigma * 3.0));
    std::vector<float> kernel(2 * half + 1);
    double sum = 0.0;
    for (int i = -half; i <= half; ++i) {
        const double v = std::exp(-(i * i) / (2.0 * sigma * sigma));
        kernel[i + half] = static_cast<float>(v);
        sum += v;
    }
    for (float& v : kernel) {
        v = static_cast<float>(v / sum);
    }
    return kernel;
}

// The bounding box of the pixels with any non-zero byte: blurring can only change their
// neighbourhood, which keeps the blur of a small shape on a large layer cheap.
QRect non_empty_bounds(const QImage& image, int bytes_per_pixel) {
    const int row_bytes = image.width() * bytes_per_pixel;
    int left = row_bytes, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        const uchar* end = row + row_bytes;
        const uchar* first = std::find_if(row, end, [](uchar b) { return b != 0; });
        if (first == end) {
            continue;
        }
        const uchar* last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), [](uchar b) {
                return b != 0;
            }).base();
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last - row) - 1);
        top = top < 0 ? y : top;
        bottom = y;
    }
    if (right < 0) {
        return QRect();
    }
    return QRect(QPoint(left / bytes_per_pixel, top), QPoint(right / bytes_per_pixel, bottom));
}

// Eight floats handled as one vector (GCC and Clang vector extension).
using Lanes = float __attribute__((vector_size(32)));

[[gnu::always_inline]] inline void add_lanes(Lanes& acc, float k, const float* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    acc += k * v;
}

// out[i] = sum over t of kernel[t] x sources[t][i]. Thirty-two outputs at a time keep their sums
// in registers. Blurring is nearly all of the start-up image cost, so where the compiler can,
// this is also built for AVX2 and picked at load time.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
void weighted_sum(const std::vector<const float*>& sources, const std::vector<float>& kernel, float* out, int n) {
    const std::size_t taps = kernel.size();
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        Lanes a0{}, a1{}, a2{}, a3{};
        for (std::size_t t = 0; t < taps; ++t) {
            const float k = kernel[t];
            const float* s = sources[t] + i;
            add_lanes(a0, k, s);
            add_lanes(a1, k, s + 8);
            add_lanes(a2, k, s + 16);
            add_lanes(a3, k, s + 24);
        }
        std::memcpy(out + i, &a0, sizeof a0);
        std::memcpy(out + i + 8, &a1, sizeof a1);
        std::memcpy(out + i + 16, &a2, sizeof a2);
        std::memcpy(out + i + 24, &a3, sizeof a3);
    }
    for (; i + 8 <= n; i += 8) {
        Lanes a{};
        for (std::size_t t = 0; t < taps; ++t) {
            add_lanes(a, kernel[t], sources[t] + i);
        }
        std::memcpy(out + i, &a, sizeof a);
    }
    for (; i < n; ++i) {
        float acc = 0.0f;
        for (std::size_t t = 0; t < taps; ++t) {
            acc += kernel[t] * sources[t][i];
        }
        out[i] = acc;
    }
}

bool channel_empty(const QImage& image, const QRect& region, int bpp, int channel) {
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = region.left(); x <= region.right(); ++x) {
            if (row[x * bpp + channel] != 0) {
                return false;
            }
        }
    }
    return true;
}

// The factor f with channel = f x other at every pixel of `region`, if there is one (`other`
// not empty). In a layer of one colour on transparent black every channel is such a multiple of
// the others, and blurring is linear, so one blurred channel gives them all.
std::optional<float> proportion(const QImage& image, const QRect& region, int bpp, int channel, int other) {
    int c0 = -1, r0 = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = region.left(); x <= region.right(); ++x) {
            const int c = row[x * bpp + channel], r = row[x * bpp + other];
            if (r == 0 || c0 < 0) {
                if (r == 0 && c != 0) {
                    return std::nullopt;
                }
                if (r != 0) {
                    c0 = c;
                    r0 = r;
                }
            } else if (c * r0 != r * c0) {
                return std::nullopt;
            }
        }
    }
    return c0 < 0 ? std::nullopt : std::optional<float>(static_cast<float>(c0) / r0);
}

// Rows of floats are padded to whole vectors, so that weighted_sum never falls back to single
// samples.
int padded_width(int w) {
    return (w + 7) / 8 * 8;
}

// One channel of `src` blurred, as floats over `area` (the content and its reach). Rows outside
// the content are empty before the vertical pass; samples beyond the image repeat its edge.
std::vector<float> blur_plane(const QImage& src, const QRect& content, const QRect& area, int bpp,
                              int channel, const std::vector<float>& kernel) {
    const int half = static_cast<int>(kernel.size()) / 2;
    const int w = area.width();
    const int stride = padded_width(w);
    const int last = src.width() - 1;
    std::vector<float> across(static_cast<std::size_t>(stride) * content.height());
    std::vector<float> padded(stride + 2 * half, 0.0f);
    std::vector<const float*> sources(kernel.size());
    for (int t = 0; t < 2 * half + 1; ++t) {
        sources[t] = &padded[t];
    }
    for (int y = content.top(); y <= content.bottom(); ++y) {
        const uchar* row = src.constScanLine(y);
        for (int i = 0; i < w + 2 * half; ++i) {
            const int sx = area.left() - half + i;
            padded[i] = row[(sx < 0 ? 0 : sx > last ? last : sx) * bpp + channel];
        }
        weighted_sum(sources, kernel, &across[static_cast<std::size_t>(y - content.top()) * stride], stride);
    }
    const std::vector<float> empty_row(stride, 0.0f);
    std::vector<float> plane(static_cast<std::size_t>(stride) * area.height());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int t = -half; t <= half; ++t) {
            const int sy = std::clamp(y + t, 0, src.height() - 1);
            sources[t + half] = sy < content.top() || sy > content.bottom()
                                    ? empty_row.data()
                                    : &across[static_cast<std::size_t>(sy - content.top()) * stride];
        }
        weighted_sum(sources, kernel, &plane[static_cast<std::size_t>(y - area.top()) * stride], stride);
    }
    return plane;
}

void write_plane(QImage& out, const QRect& area, int bpp, int channel, const std::vector<float>& plane,
                 float factor) {
    const int w = area.width();
    const int stride = padded_width(w);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar* dst = out.scanLine(y) + area.left() * bpp + channel;
        const float* src = &plane[static_cast<std::size_t>(y - area.top()) * stride];
        for (int i = 0; i < w; ++i) {
            dst[i * bpp] = to_byte(src[i] * factor);
        }
    }
}

double lanczos3(double x) {
    if (x == 0.0) {
        return 1.0;
    }
    if (std::abs(x) >= 3.0) {
        return 0.0;
    }
    const double px = std::numbers::pi * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Per output sample, the contributing input samples and their normalised weights. When
// shrinking, the filter widens by the scale so that every input sample is heard.
std::vector<Taps> lanczos_taps(int in_size, int out_size) {
    const double scale = static_cast<double>(in_size) / out_size;
    const double filter_scale = std::max(scale, 1.0);
    const double support = 3.0 * filter_scale;
    std::vector<Taps> taps(out_size);
    for (int i = 0; i < out_size; ++i) {
        const double centre = (i + 0.5) * scale;
        const int lo = std::max(0, static_cast<int>(centre - support + 0.5));
        const int hi = std::min(in_size, static_cast<int>(centre + support + 0.5));
        double sum = 0.0;
        std::vector<double> w;
        for (int x = lo; x < hi; ++x) {
            w.push_back(lanczos3((x + 0.5 - centre) / filter_scale));
            sum += w.back();
        }
        taps[i].first = lo;
        for (double v : w) {
            taps[i].weights.push_back(static_cast<float>(sum != 0.0 ? v / sum : 0.0));
        }
    }
    return taps;
}

using Pixel = float __attribute__((vector_size(16))); // r, g, b, a

// A row of ARGB32 pixels as premultiplied floats r, g, b, a; four pixels at a time, and built
// for AVX2 too, as every pixel of a supersampled image passes through here.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
void premultiply_row(const QRgb* row, int n, float* out) {
    using Ints = std::int32_t __attribute__((vector_size(32)));
    using Quad = std::int32_t __attribute__((vector_size(16)));
    constexpr Ints SHIFTS = {16, 8, 0, 24, 16, 8, 0, 24}; // r, g, b, a of two pixels
    constexpr Lanes OPAQUE = {255, 255, 255, 255, 255, 255, 255, 255};
    // Two pixels, each spread over four lanes.
    const auto premultiply_two = [&](Ints spread, float* to) {
        const Lanes rgba = __builtin_convertvector((spread >> SHIFTS) & 0xff, Lanes);
        const Lanes alpha = __builtin_shufflevector(rgba, rgba, 3, 3, 3, 3, 7, 7, 7, 7);
        const Lanes straight = __builtin_shufflevector(rgba, OPAQUE, 0, 1, 2, 11, 4, 5, 6, 15);
        const Lanes weighted = straight * (alpha / 255.0f);
        std::memcpy(to, &weighted, sizeof weighted);
    };
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        Quad pixels;
        std::memcpy(&pixels, &row[x], sizeof pixels);
        premultiply_two(__builtin_shufflevector(pixels, pixels, 0, 0, 0, 0, 1, 1, 1, 1), out + x * 4);
        premultiply_two(__builtin_shufflevector(pixels, pixels, 2, 2, 2, 2, 3, 3, 3, 3), out + x * 4 + 8);
    }
    for (; x < n; ++x) {
        const QRgb p = row[x];
        const Pixel straight = {float(qRed(p)), float(qGreen(p)), float(qBlue(p)), 255.0f};
        const Pixel weighted = straight * (qAlpha(p) / 255.0f);
        std::memcpy(out + x * 4, &weighted, sizeof weighted);
    }
}

[[gnu::always_inline]] inline QRgb straight_pixel(const float* premultiplied) {
    const std::uint8_t a = to_byte(premultiplied[3]);
    if (a == 0) {
        return 0;
    }
    const float unpremul = 255.0f / std::min(premultiplied[3], 255.0f);
    return qRgba(to_byte(premultiplied[0] * unpremul), to_byte(premultiplied[1] * unpremul),
                 to_byte(premultiplied[2] * unpremul), a);
}

// One output row from a row of premultiplied column sums, back to straight alpha. Two
// neighbouring pixels with as many taps are summed side by side in one vector.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
void filter_row_across(const float* sums, const std::vector<Taps>& across, QRgb* dst) {
    const std::size_t n = across.size();
    for (std::size_t x = 0; x < n;) {
        const Taps& left = across[x];
        const std::size_t taps = left.weights.size();
        const float* samples = sums + static_cast<std::size_t>(left.first) * 4;
        float out[8];
        if (x + 1 < n && across[x + 1].weights.size() == taps) {
            const Taps& right = across[x + 1];
            const float* right_samples = sums + static_cast<std::size_t>(right.first) * 4;
            Lanes sum = {};
            for (std::size_t j = 0; j < taps; ++j) {
                Pixel a, b;
                std::memcpy(&a, samples + j * 4, sizeof a);
                std::memcpy(&b, right_samples + j * 4, sizeof b);
                const float wa = left.weights[j], wb = right.weights[j];
                const Lanes weight = {wa, wa, wa, wa, wb, wb, wb, wb};
                sum += weight * __builtin_shufflevector(a, b, 0, 1, 2, 3, 4, 5, 6, 7);
            }
            std::memcpy(out, &sum, sizeof sum);
            dst[x] = straight_pixel(out);
            dst[x + 1] = straight_pixel(out + 4);
            x += 2;
            continue;
        }
        Pixel sum = {};
        for (std::size_t j = 0; j < taps; ++j) {
            Pixel sample;
            std::memcpy(&sample, samples + j * 4, sizeof sample);
            sum += left.weights[j] * sample;
        }
        std::memcpy(out, &sum, sizeof sum);
        dst[x] = straight_pixel(out);
        ++x;
    }
}

} // namespace

QImage gaussian_blur(const QImage& image, double radius) {
    if (radius <= 0.0 || image.isNull()) {
        return image;
    }
    const bool alpha_only = image.format() == QImage::Format_Alpha8;
    const QImage src = alpha_only ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int bpp = alpha_only ? 1 : 4;
    const std::vector<float> kernel = gaussian_kernel(radius);
    const int half = static_cast<int>(kernel.size()) / 2;

    QImage out(src.size(), src.format());
    out.fill(0);
    const QRect content = non_empty_bounds(src, bpp);
    if (content.isEmpty()) {
        return out;
    }
    const QRect area = content.adjusted(-half, -half, half, half) & src.rect();
    std::vector<std::vector<float>> planes(bpp); // the channels blurred so far
    for (int channel = 0; channel < bpp; ++channel) {
        if (channel_empty(src, content, bpp, channel)) {
            continue;
        }
        bool written = false;
        for (int other = 0; other < channel && !written; ++other) {
            if (planes[other].empty()) {
                continue;
            }
            if (const auto factor = proportion(src, content, bpp, channel, other)) {
                write_plane(out, area, bpp, channel, planes[other], *factor);
                written = true;
            }
        }
        if (!written) {
            planes[channel] = blur_plane(src, content, area, bpp, channel, kernel);
            write_plane(out, area, bpp, channel, planes[channel], 1.0f);
        }
    }
    return out;
}

QImage lanczos_resize(const QImage& image, int width, int height) {
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    // At its own size every tap but the centre one weighs nothing: filtering would only cost
    // time (the menu backdrop is one full-HD picture) and round the translucent pixels.
    if (src.size() == QSize(width, height))
        return src;
    return lanczos_resize(
        src.size(), [&src](int y) { return reinterpret_cast<const QRgb*>(src.constScanLine(y)); }, width,
        height);
}

QImage lanczos_resize(QSize source_size, const RowSource& rows, int width, int height) {
    const int in_w = source_size.width(), in_h = source_size.height();
    const int in_stride = padded_width(in_w * 4);
    const std::vector<Taps> across = lanczos_taps(in_w, width);
    const std::vector<Taps> down = lanczos_taps(in_h, height);

    // Vertical pass first, on whole rows, then each output row across. The window of taps only
    // moves down, so the input rows are read in order, premultiplied once and kept in a ring
    // only while the window may still cover them: a premultiplied copy of a whole supersampled
    // cloth would be 175 MB of floats, and streaming that through memory cost more than the
    // filtering.
    std::size_t window = 1;
    for (const Taps& t : down) {
        window = std::max(window, t.weights.size());
    }
    std::vector<float> ring(window * in_stride, 0.0f);
    auto slot = [&](int row) { return &ring[(static_cast<std::size_t>(row) % window) * in_stride]; };
    int next_row = 0;
    std::vector<const float*> window_rows;
    std::vector<float> column_sums(in_stride);
    QImage out(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const Taps& t = down[y];
        const int end = t.first + static_cast<int>(t.weights.size());
        for (; next_row < end; ++next_row) {
            premultiply_row(rows(next_row), in_w, slot(next_row));
        }
        window_rows.clear();
        for (int row = t.first; row < end; ++row) {
            window_rows.push_back(slot(row));
        }
        weighted_sum(window_rows, t.weights, column_sums.data(), in_stride);
        filter_row_across(column_sums.data(), across, reinterpret_cast<QRgb*>(out.scanLine(y)));
    }
    return out;
}

} // namespace orvik::raster
