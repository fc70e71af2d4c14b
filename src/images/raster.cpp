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
    using Pixel = float __attribute__((vector_size(16))); // r, g, b, a
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const int in_w = src.width(), in_h = src.height();
    const int in_stride = padded_width(in_w * 4);
    const std::vector<Taps> across = lanczos_taps(in_w, width);
    const std::vector<Taps> down = lanczos_taps(in_h, height);

    std::vector<float> premul(static_cast<std::size_t>(in_stride) * in_h, 0.0f);
    for (int y = 0; y < in_h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        float* dst = &premul[static_cast<std::size_t>(y) * in_stride];
        for (int x = 0; x < in_w; ++x) {
            const QRgb p = row[x];
            const Pixel straight = {float(qRed(p)), float(qGreen(p)), float(qBlue(p)), 255.0f};
            const Pixel weighted = straight * (qAlpha(p) / 255.0f);
            std::memcpy(dst + x * 4, &weighted, sizeof weighted);
        }
    }

    // Vertical pass first, on whole rows, then each output row across.
    QImage out(width, height, QImage::Format_ARGB32);
    std::vector<float> column_sums(in_stride);
    std::vector<const float*> rows;
    for (int y = 0; y < height; ++y) {
        const Taps& t = down[y];
        rows.clear();
        for (std::size_t j = 0; j < t.weights.size(); ++j) {
            rows.push_back(&premul[(t.first + j) * in_stride]);
        }
        weighted_sum(rows, t.weights, column_sums.data(), in_stride);
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Taps& tx = across[x];
            Pixel sum = {};
            for (std::size_t j = 0; j < tx.weights.size(); ++j) {
                Pixel sample;
                std::memcpy(&sample, &column_sums[(tx.first + j) * 4], sizeof sample);
                sum += tx.weights[j] * sample;
            }
            const std::uint8_t a = to_byte(sum[3]);
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            const float unpremul = 255.0f / std::min(sum[3], 255.0f);
            dst[x] =
                qRgba(to_byte(sum[0] * unpremul), to_byte(sum[1] * unpremul), to_byte(sum[2] * unpremul), a);
        }
    }
    return out;
}

} // namespace orvik::raster
