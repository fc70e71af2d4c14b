#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

class QPainterPath;

namespace orvik {

// A box given by its first and last pixel, both included, as the game's drawings name them.
struct Box {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;

    Box inset(double d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
    Box offset(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    // The square box of a circle.
    static Box circle(double cx, double cy, double radius) {
        return {cx - radius, cy - radius, cx + radius, cy + radius};
    }
};

struct GlyphMask;

// Fill and outline of a shape; the outline of boxes, ellipses and rounded rectangles lies inside
// the box, `width` pixels deep.
struct Style {
    std::optional<QColor> fill;
    std::optional<QColor> outline;
    double width = 1;

    static Style filled(const QColor& fill) { return {fill, std::nullopt, 1}; }
    static Style outlined(const QColor& outline, double width = 1) { return {std::nullopt, outline, width}; }
};

// Draws "straight": every shape replaces the pixels it covers with its colour and its alpha,
// without blending and without antialiasing, so a shape with alpha below 255 leaves the image
// see-through there. Text is the exception: its colour, alpha included, is mixed into each pixel
// in proportion to the glyph coverage. Works on ARGB32 images and Alpha8 masks (text: ARGB32).
// Angles are degrees clockwise from 3 o'clock.
class ImageDraw {
public:
    explicit ImageDraw(QImage& image) : image_(image) {}

    void rectangle(const Box& box, const Style& style);
    void rounded_rectangle(const Box& box, double radius, const Style& style);
    void ellipse(const Box& box, const Style& style);
    void pieslice(const Box& box, double start, double end, const Style& style);
    void arc(const Box& box, double start, double end, const QColor& colour, double width = 1);
    void line(const std::vector<QPointF>& points, const QColor& colour, double width = 1);
    void polygon(const std::vector<QPointF>& points, const Style& style);
    // `origin` is the left end of the font's ascender line.
    void text(QPointF origin, const QString& text, const QFont& font, const QColor& colour);
    // `text` with the middle of its ink at `centre`.
    void centred_text(QPointF centre, const QString& text, const QFont& font, const QColor& colour);
    // Text whose glyphs were rasterised once, moved by whole pixels (outlines, shadows).
    void text(const GlyphMask& glyphs, QPoint shift, const QColor& colour);

private:
    void box_shape(const QPainterPath& outer, const QPainterPath& inner, const Style& style);
    void stroked_shape(const QPainterPath& path, bool closed, const Style& style);
    void fill_path(const QPainterPath& path, const QColor& colour);

    QImage& image_;
};

// The box of the inked pixels of `text` drawn with its origin (ascender line, left) at (0, 0).
QRectF text_bbox(const QString& text, const QFont& font);

// The antialiased coverage of a text's glyphs drawn with its origin at `origin`.
struct GlyphMask {
    QImage coverage; // Alpha8
    QPoint top_left; // where the coverage lies in the image
};
GlyphMask glyph_mask(QPointF origin, const QString& text, const QFont& font);

// A fully transparent ARGB32 image, the start of every layer.
QImage transparent_image(int width, int height);
// An empty Alpha8 mask.
QImage empty_mask(int width, int height);

// Lays `layer` (same size) over `base` with source-over alpha compositing.
void composite(QImage& base, const QImage& layer);
// Replaces the alpha channel of `image` with the Alpha8 `mask` of the same size.
void replace_alpha(QImage& image, const QImage& mask);

} // namespace orvik
