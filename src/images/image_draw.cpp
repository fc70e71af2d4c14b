/*
 * Pixel-exact drawing onto a QImage. Boxes include both corner pixels, angles turn clockwise from
 * 3 o'clock, and outlines lie inside their box. Each shape becomes a QPainterPath filled without
 * antialiasing in Source mode, so its colour, alpha included, replaces the pixels beneath rather
 * than blending. Text instead goes through an antialiased coverage mask (glyph_mask) that
 * ImageDraw::text blends per pixel. composite and replace_alpha combine whole images, reading the
 * second image over the first's dimensions.
 */
#include "images/image_draw.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace orvik {

namespace {

// Box and point coordinates name pixels; Qt's geometry runs along pixel edges, so a pixel's
// centre sits half a unit further.
QRectF to_rect(const Box& box) {
    // A box {0,0,9,9} covers ten pixels, so its rectangle runs from 0 to 10.
    return QRectF(QPointF(box.x0, box.y0), QPointF(box.x1 + 1, box.y1 + 1));
}

QPointF to_point(const QPointF& p) {
    return p + QPointF(0.5, 0.5);
}

bool is_empty(const Box& box) {
    return box.x1 < box.x0 || box.y1 < box.y0;
}

// Qt turns counter-clockwise; the game's angles turn clockwise from 3 o'clock.
double sweep_of(double start, double end) {
    // For start 350 and end 10, end becomes 370 and the sweep is 20. Equal angles sweep 0, and
    // anything beyond a full turn is capped at 360.
    while (end < start) {
        end += 360.0;
    }
    return std::min(end - start, 360.0);
}

QPainterPath arc_path(const Box& box, double start, double end, bool pie) {
    const QRectF rect = to_rect(box);
    QPainterPath path;
    if (pie) {
        path.moveTo(rect.center());
        // The angles are negated to turn Qt's counter-clockwise direction into the game's
        // clockwise one. A pie starts and closes at the centre.
        path.arcTo(rect, -start, -sweep_of(start, end));
        path.closeSubpath();
    } else {
        // An open arc first moves to its start point, so no line joins it to the path origin.
        path.arcMoveTo(rect, -start);
        path.arcTo(rect, -start, -sweep_of(start, end));
    }
    return path;
}

} // namespace

void ImageDraw::fill_path(const QPainterPath& path, const QColor& colour) {
    QPainter painter(&image_);
    // Source mode writes the colour, alpha included, straight into the pixel. A translucent fill
    // therefore leaves exactly that alpha instead of blending. Without antialiasing, edges stay
    // hard.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, colour);
}

// The fill covers the whole outer shape. The outline is outer minus inner via odd-even filling and
// is painted over the fill. When inner is empty, the outline fills all of outer.
void ImageDraw::box_shape(const QPainterPath& outer, const QPainterPath& inner, const Style& style) {
    if (style.fill) {
        fill_path(outer, *style.fill);
    }
    if (style.outline) {
        QPainterPath ring = outer;
        ring.addPath(inner);
        ring.setFillRule(Qt::OddEvenFill);
        fill_path(ring, *style.outline);
    }
}

void ImageDraw::stroked_shape(const QPainterPath& path, bool closed, const Style& style) {
    if (style.fill && closed) {
        fill_path(path, *style.fill);
    }
    if (style.outline) {
        QPainterPathStroker stroker;
        // The stroke is at least 1 pixel wide. Flat caps stop it at the path's ends, and miter
        // joins keep corners sharp.
        stroker.setWidth(std::max(1.0, style.width));
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        fill_path(stroker.createStroke(path), *style.outline);
    }
}

void ImageDraw::rectangle(const Box& box, const Style& style) {
    QPainterPath outer, inner;
    outer.addRect(to_rect(box));
    // Insetting by the width gives the outline's inner edge, so the outline stays inside the box.
    // An inset that empties the box leaves inner empty.
    const Box in = box.inset(style.width);
    if (!is_empty(in)) {
        inner.addRect(to_rect(in));
    }
    box_shape(outer, inner, style);
}

void ImageDraw::rounded_rectangle(const Box& box, double radius, const Style& style) {
    QPainterPath outer, inner;
    outer.addRoundedRect(to_rect(box), radius, radius);
    const Box in = box.inset(style.width);
    if (!is_empty(in)) {
        // The inner corner radius shrinks by the width so the ring keeps an even thickness at the
        // corners.
        const double r = std::max(0.0, radius - style.width);
        inner.addRoundedRect(to_rect(in), r, r);
    }
    box_shape(outer, inner, style);
}

void ImageDraw::ellipse(const Box& box, const Style& style) {
    QPainterPath outer, inner;
    outer.addEllipse(to_rect(box));
    const Box in = box.inset(style.width);
    if (!is_empty(in)) {
        inner.addEllipse(to_rect(in));
    }
    box_shape(outer, inner, style);
}

void ImageDraw::pieslice(const Box& box, double start, double end, const Style& style) {
    if (style.fill) {
        fill_path(arc_path(box, start, end, true), *style.fill);
    }
    if (style.outline) {
        // The outline runs inside the box, like the other box shapes.
        stroked_shape(arc_path(box.inset(style.width / 2), start, end, true), true,
                      Style::outlined(*style.outline, style.width));
    }
}

void ImageDraw::arc(const Box& box, double start, double end, const QColor& colour, double width) {
    stroked_shape(arc_path(box.inset(width / 2), start, end, false), false, Style::outlined(colour, width));
}

void ImageDraw::line(const std::vector<QPointF>& points, const QColor& colour, double width) {
    if (points.size() < 2) {
        return;
    }
    // Both end pixels belong to the line: reach half a pixel past each end.
    const auto reach = [](QPointF end, QPointF from) {
        const QPointF d = end - from;
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? end + d * (0.5 / length) : end;
    };
    std::vector<QPointF> path_points(points.begin(), points.end());
    path_points.front() = reach(points[0], points[1]);
    path_points.back() = reach(points.back(), points[points.size() - 2]);
    QPainterPath path(to_point(path_points.front()));
    for (std::size_t i = 1; i < path_points.size(); ++i) {
        path.lineTo(to_point(path_points[i]));
    }
    stroked_shape(path, false, Style::outlined(colour, width));
}

void ImageDraw::polygon(const std::vector<QPointF>& points, const Style& style) {
    // Fewer than three points draw nothing.
    if (points.size() < 3) {
        return;
    }
    QPolygonF polygon;
    for (const QPointF& p : points) {
        polygon << to_point(p);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    stroked_shape(path, true, style);
}

void ImageDraw::text(QPointF origin, const QString& text, const QFont& font, const QColor& colour) {
    this->text(glyph_mask(origin, text, font), QPoint(0, 0), colour);
}

void ImageDraw::centred_text(QPointF centre, const QString& text, const QFont& font, const QColor& colour) {
    // The centre of the text's ink box is placed on `centre`.
    this->text(centre - text_bbox(text, font).center(), text, font, colour);
}

void ImageDraw::text(const GlyphMask& glyphs, QPoint shift, const QColor& colour) {
    // The mask's rectangle is clipped to the image. The coverage pointer is offset so cov[x] can
    // be indexed by the image's x.
    const QRect placed = QRect(glyphs.top_left + shift, glyphs.coverage.size());
    const QRect region = placed & image_.rect();
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const uchar* cov = glyphs.coverage.constScanLine(y - placed.top()) - placed.left();
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            if (cov[x] == 0) {
                continue;
            }
            // All four channels move toward the colour by the coverage, rounded. Coverage 128 of
            // opaque ink over a transparent pixel gives alpha 128.
            const float t = cov[x] / 255.0f;
            const auto mix = [t](int under, int ink) {
                return static_cast<int>(under + (ink - under) * t + 0.5f);
            };
            const QRgb p = row[x];
            row[x] = qRgba(mix(qRed(p), colour.red()), mix(qGreen(p), colour.green()),
                           mix(qBlue(p), colour.blue()), mix(qAlpha(p), colour.alpha()));
        }
    }
}

GlyphMask glyph_mask(QPointF origin, const QString& text, const QFont& font) {
    QPainterPath glyphs;
    // addText places text on its baseline, so adding the ascent makes `origin` the top of the text
    // line.
    glyphs.addText(origin + QPointF(0, QFontMetricsF(font).ascent()), font, text);
    // One extra pixel on each side leaves room for antialiased edges.
    const QRect box = glyphs.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    GlyphMask mask{empty_mask(box.width(), box.height()), box.topLeft()};
    QPainter painter(&mask.coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    // In Alpha8 format only the alpha is kept, so the black records coverage alone.
    painter.fillPath(glyphs, Qt::black);
    return mask;
}

QRectF text_bbox(const QString& text, const QFont& font) {
    QPainterPath glyphs;
    // The box uses glyph_mask's origin convention, relative to the top-left of the text line.
    glyphs.addText(QPointF(0, QFontMetricsF(font).ascent()), font, text);
    return glyphs.boundingRect();
}

QImage transparent_image(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0);
    return image;
}

QImage empty_mask(int width, int height) {
    QImage mask(width, height, QImage::Format_Alpha8);
    mask.fill(0);
    return mask;
}

// Source-over for non-premultiplied ARGB32. Fully transparent layer pixels are skipped. Opaque
// layer pixels, or empty pixels beneath, are copied. An opaque pixel beneath mixes linearly.
// Otherwise the alphas combine: 128 over 128 gives 0.502 + 0.249 = 0.751, so alpha 192.
void composite(QImage& base, const QImage& layer) {
    const int width = base.width(), height = base.height();
    for (int y = 0; y < height; ++y) {
        QRgb* under = reinterpret_cast<QRgb*>(base.scanLine(y));
        const QRgb* over = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb o = over[x], u = under[x];
            const int oa = qAlpha(o);
            if (oa == 0) {
                continue;
            }
            if (oa == 255 || qAlpha(u) == 0) {
                under[x] = o;
                continue;
            }
            if (qAlpha(u) == 255) {
                const float t = oa / 255.0f;
                const auto mix = [t](int oc, int uc) { return static_cast<int>(uc + (oc - uc) * t + 0.5f); };
                under[x] = qRgb(mix(qRed(o), qRed(u)), mix(qGreen(o), qGreen(u)), mix(qBlue(o), qBlue(u)));
                continue;
            }
            const float top = oa / 255.0f;
            const float bottom = qAlpha(u) / 255.0f * (1.0f - top);
            const float alpha = top + bottom;
            const float wo = top / alpha, wu = bottom / alpha;
            const auto mix = [&](int oc, int uc) { return static_cast<int>(oc * wo + uc * wu + 0.5f); };
            under[x] = qRgba(mix(qRed(o), qRed(u)), mix(qGreen(o), qGreen(u)), mix(qBlue(o), qBlue(u)),
                             static_cast<int>(alpha * 255.0f + 0.5f));
        }
    }
}

void replace_alpha(QImage& image, const QImage& mask) {
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* alpha = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // The colour channels are kept and the alpha is replaced by the mask's value at the
            // same pixel.
            row[x] = (row[x] & 0x00ffffffu) | (static_cast<QRgb>(alpha[x]) << 24);
        }
    }
}

} // namespace orvik
