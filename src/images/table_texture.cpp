#include "images/table_texture.h"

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

void draw_shape(ImageDraw& draw, const table_cloth::Shape& shape, int k) {
    using table_cloth::ShapeKind;
    const Box box{shape.x1 * k, shape.y1 * k, shape.x2 * k, shape.y2 * k};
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

// The cloth drawn straight at k times its size.
QImage draw_cloth(std::string_view theme, int w, int h, int k) {
    if (w > std::numeric_limits<int>::max() / k || h > std::numeric_limits<int>::max() / k) {
        throw std::runtime_error("masa dokusu cok buyuk: " + std::to_string(w) + "x" + std::to_string(h));
    }
    QImage big = transparent_image(w * k, h * k);
    if (big.isNull()) {
        throw std::runtime_error("masa dokusu icin bellek ayrilamadi: " + std::to_string(w) + "x" +
                                 std::to_string(h));
    }
    ImageDraw draw(big);
    for (const table_cloth::Shape& shape : table_cloth::cloth_shapes(theme, w, h)) {
        draw_shape(draw, shape, k);
    }
    return big;
}

} // namespace

std::optional<QPixmap> create_table_texture_image(VisualManager& vm, std::string_view table_theme, int w,
                                                  int h) {
    if (w <= 1 || h <= 1) {
        return std::nullopt;
    }
    const std::string theme = table_cloth::cloth_theme_id(table_theme);
    return vm.cached({"table_texture", {theme, w, h}}, [&] {
        return vm.finish_supersampled(draw_cloth(theme, w, h, TABLE_TEXTURE_SUPERSAMPLING), w, h);
    });
}

} // namespace orvik::table_texture
