/*
 * Helpers the object photos share, built on QPainter: builders for gradients and paths that return
 * values and draw nothing, painters that fill, gloss or decorate a shape, and `photo`, which runs
 * a painting callback on a transparent canvas and crops the result. Each helper that changes pen,
 * brush or clip wraps that work in save and restore. Callers can therefore chain them on one
 * painter without state leaking from one call to the next. Shapes and gradients from the builders
 * feed `fill` and `gloss`.
 */
#include "kit.h"

namespace orvik::asset_painter {

namespace {

// A few clear pixels around the object keep its corners transparent after cropping.
constexpr int CROP_BORDER = 4;

// Finds the smallest rectangle holding every pixel with nonzero alpha by scanning every row, and
// returns a null QRect when there is none. The QRgb cast needs 32 bits per pixel, which `photo`'s
// canvas has.
QRect painted_area(const QImage& image) {
    // The bounds start inverted, so the first painted pixel sets all four; right stays -1 only
    // when no pixel is painted.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // QRect's two-point form is inclusive: bounds 10 and 109 give a width of 100.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QImage photo(int w, int h, const std::function<void(QPainter&)>& paint) {
    QImage canvas(w, h, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        paint(p);
    }
    const QRect area = painted_area(canvas);
    // The crop plus a border on every side: a 100 x 60 painted area gives a 108 x 68 image, with
    // the area copied to (4, 4).
    QImage result(area.size() + QSize(2 * CROP_BORDER, 2 * CROP_BORDER), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.drawImage(QPoint(CROP_BORDER, CROP_BORDER), canvas, area);
    return result;
}

QLinearGradient ramp(QPointF from, QPointF to, Stops stops) {
    QLinearGradient gradient(from, to);
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    return gradient;
}

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath shape(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    // closeSubpath joins the last corner back to the first, so the stroke has no open end.
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

QPainterPath oval(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

void fill(QPainter& p, const QPainterPath& shape, const QBrush& brush, const QColor& edge,
          double edge_width) {
    p.save();
    p.setBrush(brush);
    // The pen is centred on the outline, so half of edge_width lies outside the shape; a width of
    // zero or less strokes nothing.
    p.setPen(edge_width > 0 ? QPen(edge, edge_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                            : QPen(Qt::NoPen));
    p.drawPath(shape);
    p.restore();
}

void gloss(QPainter& p, const QPainterPath& shape, QPointF from, QPointF to, int alpha) {
    p.save();
    // IntersectClip keeps any clip the caller set. Past `to`, the default pad spread holds the
    // last stop, which is fully clear, so the sheen ends there.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(ramp(from, to, {{0, QColor(255, 255, 255, alpha)}, {1, QColor(255, 255, 255, 0)}}));
    p.drawPath(shape);
    p.restore();
}

void wood(QPainter& p, const QPainterPath& area, const QRectF& r, const QColor& dark, const QColor& light) {
    fill(p, area, ramp(r.topLeft(), r.bottomLeft(), {{0, light}, {1, dark}}), Qt::transparent, 0);
    p.save();
    p.setClipPath(area);
    // The grain is a quarter lighter than the light tone and translucent.
    QColor grain = light.lighter(125);
    grain.setAlpha(110);
    p.setPen(QPen(grain, 3));
    p.setBrush(Qt::NoBrush);
    // Grain lines run every 27 px from 18 px below the top, each a chain of 120 px quadratic arcs
    // whose bend flips with (x + y) / 120. With r at x 0 and a line at y 18, the first arc bends
    // up 7 px because 18 / 120 is 0. The next arc, at x 120 with a sum of 138, bends down.
    for (double y = r.top() + 18; y < r.bottom(); y += 27) {
        QPainterPath line;
        line.moveTo(r.left(), y);
        for (double x = r.left(); x < r.right(); x += 120)
            line.quadTo(x + 60, y + ((int(x + y) / 120) % 2 ? 7 : -7), x + 120, y);
        p.drawPath(line);
    }
    p.restore();
}

void bead(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.save();
    // The body gradient is centred low and right of the bead and reaches 1.25 radii, so its bright
    // core sits low right and the far upper-left rim nears the darkest stop.
    QRadialGradient body(centre + QPointF(radius * 0.25, radius * 0.3), radius * 1.25);
    body.setColorAt(0, colour.lighter(150));
    body.setColorAt(0.55, colour);
    body.setColorAt(1, colour.darker(210));
    // The rim pen is never thinner than 1.5 px: 1.5 px for radius 10, 3.2 px for radius 40.
    p.setPen(QPen(colour.lighter(125), std::max(1.5, radius * 0.08)));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    // The highlight disc sits up and left, under half the bead's radius, and fades to clear at its
    // edge.
    QRadialGradient shine(centre - QPointF(radius * 0.38, radius * 0.42), radius * 0.45);
    shine.setColorAt(0, QColor(255, 255, 255, 235));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.42), radius * 0.45, radius * 0.45);
    p.restore();
}

QPainterPath flame(QPointF base, double width, double height) {
    // Maps unit coordinates onto the flame: y -1 is the tip, `height` above base, and the control
    // points span about -0.5 to 0.6 of `width`. Three cubics run from the tip down the right side,
    // under the foot and back up to the tip, closing the outline.
    const auto at = [&](double x, double y) { return base + QPointF(x * width, y * height); };
    QPainterPath f;
    f.moveTo(at(0, -1));
    f.cubicTo(at(0.32, -0.65), at(0.62, -0.38), at(0.4, -0.12));
    f.cubicTo(at(0.23, 0.06), at(-0.31, 0.06), at(-0.4, -0.18));
    f.cubicTo(at(-0.49, -0.41), at(-0.15, -0.59), at(0, -1));
    return f;
}

QRadialGradient fire(QPointF base, double height) {
    // For height 100 the centre is 22 px above the base with radius 72, so the tip, 78 px from the
    // centre, lies beyond the last stop and takes its colour.
    QRadialGradient gradient(base - QPointF(0, height * 0.22), height * 0.72);
    gradient.setColorAt(0, QColor("#fffbe0"));
    gradient.setColorAt(0.35, QColor("#ffd447"));
    gradient.setColorAt(0.8, QColor("#ff8a1c"));
    gradient.setColorAt(1, QColor("#f05a14"));
    return gradient;
}

void label(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int pixel_size,
           QFont::Weight weight) {
    p.save();
    // Qt falls back to another family if this one is not installed.
    QFont font("DejaVu Sans");
    font.setPixelSize(pixel_size);
    font.setWeight(weight);
    p.setFont(font);
    p.setPen(colour);
    // Centred both ways; text wider than the box is not wrapped and spills past it.
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

QTransform onto(const QRectF& flat, const QPolygonF& face) {
    QTransform transform;
    const QPolygonF corners{flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()};
    // The rectangle's corners are listed in the same order as `face`, so each maps to its
    // counterpart.
    QTransform::quadToQuad(corners, face, transform);
    return transform;
}

QLinearGradient metal(QPointF from, QPointF to, const QColor& dark, const QColor& light) {
    // The per-channel average of the two tones, at full alpha.
    const QColor mid =
        QColor::fromRgbF((dark.redF() + light.redF()) / 2, (dark.greenF() + light.greenF()) / 2,
                         (dark.blueF() + light.blueF()) / 2);
    return ramp(from, to,
                {{0, dark}, {0.22, light}, {0.45, mid}, {0.62, light.lighter(112)}, {0.85, mid}, {1, dark}});
}

} // namespace orvik::asset_painter
