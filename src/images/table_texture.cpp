#include "images/table_texture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include "images/table_cloth.h"

namespace orvik::table_texture {

namespace {

QColor with_alpha(std::string_view colour, int alpha) {
    QColor result(QString::fromUtf8(colour.data(), static_cast<qsizetype>(colour.size())));
    result.setAlpha(alpha);
    return result;
}

// Draws one shape straight: it replaces the pixels under it, alpha included. Outlines lie inside
// the shape's box, the way the cloth is measured.
void paint_shape(QPainter& painter, const table_cloth::Shape& shape, int k) {
    using table_cloth::ShapeKind;
    const QRectF box(QPointF(shape.x1 * k, shape.y1 * k), QPointF(shape.x2 * k, shape.y2 * k));
    const double pen_width = std::max(1.0, shape.width * k);
    const QRectF stroke_box = box.adjusted(pen_width / 2, pen_width / 2, -pen_width / 2, -pen_width / 2);
    const QPen pen(with_alpha(shape.outline, shape.alpha), pen_width, Qt::SolidLine, Qt::FlatCap,
                   Qt::MiterJoin);

    switch (shape.kind) {
    case ShapeKind::Line:
        painter.setPen(pen);
        painter.drawLine(QLineF(shape.x1 * k, shape.y1 * k, shape.x2 * k, shape.y2 * k));
        return;
    case ShapeKind::Rectangle:
    case ShapeKind::Ellipse:
        if (shape.filled()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(with_alpha(shape.fill, shape.alpha));
            shape.kind == ShapeKind::Rectangle ? painter.drawRect(box) : painter.drawEllipse(box);
        }
        if (!shape.outline.empty()) {
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            shape.kind == ShapeKind::Rectangle ? painter.drawRect(stroke_box)
                                               : painter.drawEllipse(stroke_box);
        }
        return;
    case ShapeKind::Arc:
        // Qt counts angles counter-clockwise in sixteenths of a degree.
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(stroke_box, static_cast<int>(-shape.start * 16),
                        static_cast<int>(-(shape.end - shape.start) * 16));
        return;
    }
}

} // namespace

QImage paint_cloth(std::string_view theme, int w, int h, int k) {
    QImage image(w * k, h * k, QImage::Format_ARGB32_Premultiplied);
    QPainter painter;
    if (image.isNull() || !painter.begin(&image)) {
        throw std::runtime_error("cannot make a " + std::to_string(w * k) + "x" + std::to_string(h * k) +
                                 " image");
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const table_cloth::Shape& shape : table_cloth::cloth_shapes(theme, w, h)) {
        paint_shape(painter, shape, k);
    }
    painter.end();
    return image;
}

} // namespace orvik::table_texture
