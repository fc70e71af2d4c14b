#include "images/table_texture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <QImage>

#include "images/colors.h"
#include "images/image_draw.h"
#include "images/table_cloth.h"
#include "images/visual_manager.h"

namespace orvik::table_texture {

namespace {

// The supersampled cloth is drawn a band of rows at a time: the whole of it would take 44 MB for
// a 1400 x 870 table, and merely allocating that cost more than drawing and resampling it. A band
// of about this many pixels keeps each fill on this thread (Qt hands larger fills to its thread
// pool, whose hand-offs cost more than the fills), while much narrower bands repeat the set-up of
// every shape too often.
constexpr int BAND_PIXELS = 128 * 1024;
constexpr int MIN_BAND_ROWS = 8;

// `top`: the row of the supersampled cloth that is the band's first.
void draw_shape(ImageDraw& draw, const table_cloth::Shape& shape, int k, int top) {
    using table_cloth::ShapeKind;
    const Box box = Box{shape.x1 * k, shape.y1 * k, shape.x2 * k, shape.y2 * k}.offset(0, -top);
    const double width = shape.width * k;
    const auto colour = [&](std::string_view text) { return _rgb(text).with_alpha(shape.alpha); };
    Style style;
    if (shape.filled()) {
        style.fill = colour(shape.fill);
    }
    if (!shape.outline.empty()) {
        style.outline = colour(shape.outline);
        style.width = width;
    }
    switch (shape.kind) {
    case ShapeKind::Line:
        draw.line({QPointF(box.x0, box.y0), QPointF(box.x1, box.y1)}, *style.outline, width);
        return;
    case ShapeKind::Rectangle:
        draw.rectangle(box, style);
        return;
    case ShapeKind::Ellipse:
        draw.ellipse(box, style);
        return;
    case ShapeKind::Arc:
        draw.arc(box, shape.start, shape.end, *style.outline, width);
        return;
    }
}

// The cloth drawn straight at k times its size, band by band as the resampler reads its rows.
class ClothBands {
public:
    ClothBands(std::string_view theme, int w, int h, int k)
        : shapes_(table_cloth::cloth_shapes(theme, w, h)), k_(k), size_(w * k, h * k),
          band_(transparent_image(w * k, std::max(MIN_BAND_ROWS, BAND_PIXELS / (w * k)))) {
        if (band_.isNull()) {
            throw std::runtime_error("masa dokusu icin bellek ayrilamadi: " + std::to_string(w) + "x" +
                                     std::to_string(h));
        }
    }

    QSize size() const { return size_; }

    const QRgb* row(int y) {
        if (top_ < 0 || y < top_ || y >= top_ + band_.height()) {
            top_ = y;
            band_.fill(0);
            ImageDraw draw(band_);
            for (const table_cloth::Shape& shape : shapes_) {
                draw_shape(draw, shape, k_, top_);
            }
        }
        return reinterpret_cast<const QRgb*>(band_.constScanLine(y - top_));
    }

private:
    std::vector<table_cloth::Shape> shapes_;
    int k_;
    QSize size_;
    QImage band_;
    int top_ = -1; // the band's first row; none drawn yet
};

} // namespace

std::optional<QPixmap> create_table_texture_image(VisualManager& vm, std::string_view table_theme, int w,
                                                  int h) {
    if (w <= 1 || h <= 1) {
        return std::nullopt;
    }
    const std::string theme = table_cloth::cloth_theme_id(table_theme);
    return vm.cached_latest({"table_texture", {theme, w, h}}, 1, TABLE_TEXTURE_SIZES_KEPT, [&] {
        const int k = TABLE_TEXTURE_SUPERSAMPLING;
        if (w > std::numeric_limits<int>::max() / k || h > std::numeric_limits<int>::max() / k) {
            throw std::runtime_error("masa dokusu cok buyuk: " + std::to_string(w) + "x" + std::to_string(h));
        }
        ClothBands cloth(theme, w, h, k);
        return vm.finish_supersampled(
            cloth.size(), [&cloth](int y) { return cloth.row(y); }, w, h);
    });
}

} // namespace orvik::table_texture
