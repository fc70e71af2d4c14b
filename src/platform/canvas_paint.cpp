// What a canvas item looks like: its resolved style, its geometry and text layout, painting and
// hit testing.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include "platform/canvas.h"
#include "platform/canvas_defaults.h"
#include "platform/colors.h"
#include "platform/region_union.h"

namespace orvik {

namespace {

// Tk's closeenough: the pointer may miss an item by a pixel and still be over it.
constexpr double CLOSE_ENOUGH = 1.0;

// Larger shapes (a ring round the whole table) are drawn directly rather than kept as images.
constexpr double MAX_SPRITE_SIDE = 2048;

// Past this many rectangles a region's bounds cost less to paint than its pieces.
constexpr std::size_t MAX_SEPARATE_RECTS = 1000;

// Qt's raster engine keeps glyphs up to this many pixels high in its glyph cache and draws larger
// ones as outlines.
constexpr double OUTLINED_TEXT_PIXELS = 64;

// Where a picture goes under a scaling transform (a window too small for its screen). One made
// at the density it is shown at lands on whole device pixels and is copied as it is, rather than
// resampled half a pixel off; any other is resampled smoothly.
QPointF place_picture(QPainter& painter, QPointF at, qreal picture_ratio) {
    const QTransform& transform = painter.worldTransform();
    if (transform.type() <= QTransform::TxTranslate)
        return at;
    const qreal device_ratio = painter.device()->devicePixelRatioF();
    const bool made_for_it = std::abs(picture_ratio - device_ratio * transform.m11()) < 1e-3;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !made_for_it);
    if (!made_for_it)
        return at;
    const QPointF device = transform.map(at) * device_ratio;
    return transform.inverted().map(QPointF(std::round(device.x()), std::round(device.y())) / device_ratio);
}

double stipple_alpha(Stipple stipple) {
    switch (stipple) {
    case Stipple::Gray12:
        return 0.125;
    case Stipple::Gray25:
        return 0.25;
    case Stipple::Gray50:
        return 0.5;
    case Stipple::Gray75:
        return 0.75;
    case Stipple::None:
        break;
    }
    return 1.0;
}

QPointF point(const std::vector<double>& c, std::size_t i) {
    return {c[2 * i], c[2 * i + 1]};
}

QPointF midpoint(QPointF a, QPointF b) {
    return (a + b) / 2;
}

// Tk's smoothing: a quadratic B-spline whose pieces run between the midpoints of the segments
// with the points in between as control points. An open curve keeps its end points; a closed
// one (first point = last point, or a polygon) runs round through the midpoints only.
QPainterPath spline(std::vector<QPointF> p, bool closed) {
    QPainterPath path;
    if (closed) {
        if (p.size() > 1 && p.front() == p.back())
            p.pop_back();
        const std::size_t n = p.size();
        path.moveTo(midpoint(p[n - 1], p[0]));
        for (std::size_t i = 0; i < n; ++i)
            path.quadTo(p[i], midpoint(p[i], p[(i + 1) % n]));
        path.closeSubpath();
        return path;
    }
    path.moveTo(p[0]);
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        path.quadTo(p[i], i + 2 == p.size() ? p[i + 1] : midpoint(p[i], p[i + 1]));
    return path;
}

QPainterPath polyline_path(const std::vector<double>& c, bool smooth, bool closed) {
    const std::size_t n = c.size() / 2;
    std::vector<QPointF> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        points.push_back(point(c, i));
    if (points.empty())
        return {};
    const bool closed_line = !closed && n > 2 && points.front() == points.back();
    if (smooth && n > 2)
        return spline(std::move(points), closed || closed_line);
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath arc_path(const QRectF& rect, double start, double extent, ArcStyle style) {
    // Tk takes the extent modulo 360, a full turn being a whole ellipse.
    if (std::abs(extent) > 360)
        extent = std::fmod(extent, 360);
    QPainterPath path;
    if (style == ArcStyle::PieSlice) {
        path.moveTo(rect.center());
        path.arcTo(rect, start, extent);
        path.closeSubpath();
    } else {
        path.arcMoveTo(rect, start);
        path.arcTo(rect, start, extent);
        if (style == ArcStyle::Chord)
            path.closeSubpath();
    }
    return path;
}

// Top-left corner of a box of whole pixels anchored at (x, y), as Tk places text and images.
QPointF anchored(double x, double y, QSize size, Anchor anchor) {
    // Halves round up on both sides of 0, so a move by whole pixels shifts the box by as many.
    int left = static_cast<int>(std::floor(x + 0.5));
    int top = static_cast<int>(std::floor(y + 0.5));
    switch (anchor) {
    case Anchor::N:
    case Anchor::Center:
    case Anchor::S:
        left -= size.width() / 2;
        break;
    case Anchor::NE:
    case Anchor::E:
    case Anchor::SE:
        left -= size.width();
        break;
    default:
        break;
    }
    switch (anchor) {
    case Anchor::W:
    case Anchor::Center:
    case Anchor::E:
        top -= size.height() / 2;
        break;
    case Anchor::SW:
    case Anchor::S:
    case Anchor::SE:
        top -= size.height();
        break;
    default:
        break;
    }
    return {double(left), double(top)};
}

bool odd_width(const QPen& pen) {
    const double w = pen.widthF();
    return w <= 1 || (w == std::floor(w) && static_cast<long>(w) % 2 == 1);
}

// Strokes of an odd whole width sit on pixel centres, so a 1 px outline covers one pixel row
// (as under X) instead of smearing over two.
template <typename Draw> void stroke(QPainter& painter, const QPen& pen, Draw draw) {
    const bool shift = odd_width(pen);
    if (shift)
        painter.translate(0.5, 0.5);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    draw();
    if (shift)
        painter.translate(-0.5, -0.5);
}

// A rectangle's outline as four bands, which the raster engine fills much faster than a stroke.
void frame(QPainter& painter, QRectF rect, const QPen& pen) {
    const double w = std::max(pen.widthF(), 1.0);
    if (odd_width(pen))
        rect.translate(0.5, 0.5);
    const QRectF outer = rect.adjusted(-w / 2, -w / 2, w / 2, w / 2);
    const QRectF inner = rect.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    const QColor colour = pen.color();
    if (inner.width() <= 0 || inner.height() <= 0) {
        painter.fillRect(outer, colour);
        return;
    }
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), colour);
    painter.fillRect(QRectF(outer.left(), inner.bottom(), outer.width(), outer.bottom() - inner.bottom()),
                     colour);
    painter.fillRect(QRectF(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()), colour);
    painter.fillRect(QRectF(inner.right(), inner.top(), outer.right() - inner.right(), inner.height()),
                     colour);
}

bool in_ellipse(const QRectF& rect, const QPointF& p, double grow) {
    const double rx = rect.width() / 2 + grow;
    const double ry = rect.height() / 2 + grow;
    if (rx <= 0 || ry <= 0)
        return false;
    const double dx = (p.x() - rect.center().x()) / rx;
    const double dy = (p.y() - rect.center().y()) / ry;
    return dx * dx + dy * dy <= 1;
}

bool near_path(const QPainterPath& path, double width, const QPointF& p) {
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(width, 1.0) + 2 * CLOSE_ENOUGH);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).contains(p);
}

} // namespace

void Canvas::derive(Entry& entry) const {
    derive_style(entry);
    derive_block(entry);
    derive_geometry(entry);
}

void Canvas::derive_style(Entry& entry) const {
    const ItemType type = entry.item.type;
    take_default_colours(entry.item);
    const ItemOptions& o = entry.item.options;

    const bool line_like = type == ItemType::Line || type == ItemType::Text;
    const bool closed = type == ItemType::Rectangle || type == ItemType::Oval || type == ItemType::Polygon ||
                        (type == ItemType::Arc && o.style != ArcStyle::Arc);
    entry.filled = closed && !o.fill->empty();
    entry.outlined = line_like ? !o.fill->empty() : (closed || type == ItemType::Arc) && !o.outline->empty();
    const double alpha = (entry.filled || line_like) ? stipple_alpha(o.stipple) : 1.0;

    entry.brush = Qt::NoBrush;
    if (entry.filled) {
        QColor fill = colors::to_qcolor(*o.fill);
        fill.setAlphaF(alpha);
        entry.brush = QBrush(fill);
    }
    entry.pen = QPen(Qt::NoPen);
    if (entry.outlined) {
        QColor ink = colors::to_qcolor(line_like ? *o.fill : *o.outline);
        ink.setAlphaF(alpha);
        const bool rounded = type != ItemType::Rectangle;
        entry.pen = QPen(ink, type == ItemType::Text ? 1.0 : o.width, Qt::SolidLine,
                         rounded ? Qt::RoundCap : Qt::SquareCap, rounded ? Qt::RoundJoin : Qt::MiterJoin);
        // Qt's cosmetic stroker draws thin outlines many times faster, with the same look.
        entry.pen.setCosmetic(o.width <= 1);
    }
}

void Canvas::derive_block(Entry& entry) const {
    const ItemOptions& o = entry.item.options;
    entry.layout.reset();
    entry.line_x.clear();
    if (entry.item.type == ItemType::Image) {
        entry.block = o.image.isNull() ? QSizeF() : o.image.deviceIndependentSize();
        return;
    }
    if (entry.item.type != ItemType::Text)
        return;
    const ResolvedFont& font = resolve(o.font);
    entry.ascent = font.ascent;
    entry.line_height = font.line_spacing;
    entry.layout = layouts_.layout(o.text, o.font, font.qfont, o.wrap_width);
    const int block_width = entry.layout->width;
    for (const LaidLine& line : entry.layout->lines) {
        const int slack = block_width - line.width;
        entry.line_x.push_back(o.justify == Justify::Left     ? 0
                               : o.justify == Justify::Center ? slack / 2
                                                              : slack);
    }
    entry.block = QSizeF(block_width, entry.line_height * double(entry.line_x.size()));
}

void Canvas::derive_geometry(Entry& entry) const {
    entry.sprite = QImage();
    derive_bounds(entry);
    // Room for antialiasing, joins, and glyphs reaching past the font's ascent and descent.
    const double pad = entry.item.type == ItemType::Text
                           ? entry.line_height / 2 + 2
                           : (entry.outlined ? std::max(entry.item.options.width, 1.0) : 0) + 2;
    entry.ink = entry.bounds.isNull() ? QRectF() : entry.bounds.adjusted(-pad, -pad, pad, pad);
}

void Canvas::derive_bounds(Entry& entry) const {
    const auto& c = entry.item.coords;
    const ItemOptions& o = entry.item.options;
    const double half_pen = entry.outlined ? std::max(o.width, 1.0) / 2 : 0.0;
    entry.bounds = QRectF();
    switch (entry.item.type) {
    case ItemType::Rectangle:
    case ItemType::Oval:
    case ItemType::Arc:
        if (c.size() < 4)
            return;
        entry.shape_rect = QRectF(point(c, 0), point(c, 1)).normalized();
        if (entry.item.type == ItemType::Arc) {
            entry.path = arc_path(entry.shape_rect, o.start, o.extent, o.style);
            entry.bounds = entry.path.boundingRect().adjusted(-half_pen, -half_pen, half_pen, half_pen);
        } else {
            entry.bounds = entry.shape_rect.adjusted(-half_pen, -half_pen, half_pen, half_pen);
        }
        entry.pixel_aligned =
            entry.item.type == ItemType::Rectangle &&
            std::all_of(c.begin(), c.begin() + 4, [](double v) { return v == std::floor(v); }) &&
            (!entry.outlined || o.width == std::floor(o.width));
        return;
    case ItemType::Line:
    case ItemType::Polygon:
        entry.path = polyline_path(c, o.smooth, entry.item.type == ItemType::Polygon);
        if (!entry.path.isEmpty())
            entry.bounds = entry.path.boundingRect().adjusted(-half_pen, -half_pen, half_pen, half_pen);
        return;
    case ItemType::Text:
    case ItemType::Image:
    case ItemType::Window: {
        if (c.size() < 2)
            return;
        QSize size = entry.block.toSize();
        if (entry.item.type == ItemType::Window) {
            const QWidget* widget = o.widget;
            if (!widget)
                return;
            size =
                QSize(o.window_width.value_or(widget->width()), o.window_height.value_or(widget->height()));
        }
        entry.origin = anchored(c[0], c[1], size, o.anchor);
        if (!size.isEmpty() || entry.item.type == ItemType::Text)
            entry.bounds = QRectF(entry.origin, QSizeF(size));
        return;
    }
    }
}

void Canvas::draw_item(QPainter& painter, const Entry& e) {
    switch (e.item.type) {
    case ItemType::Rectangle:
        if (e.filled)
            painter.fillRect(e.shape_rect, e.brush);
        if (e.outlined)
            frame(painter, e.shape_rect, e.pen);
        break;
    case ItemType::Oval:
        if (e.filled) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(e.brush);
            painter.drawEllipse(e.shape_rect);
        }
        if (e.outlined)
            stroke(painter, e.pen, [&] { painter.drawEllipse(e.shape_rect); });
        break;
    case ItemType::Arc:
    case ItemType::Polygon:
        if (e.filled)
            painter.fillPath(e.path, e.brush);
        [[fallthrough]];
    case ItemType::Line:
        if (e.outlined)
            stroke(painter, e.pen, [&] { painter.drawPath(e.path); });
        break;
    case ItemType::Text:
        if (!e.outlined)
            break;
        painter.setPen(e.pen);
        for (std::size_t i = 0; i < e.line_x.size(); ++i) {
            const LaidLine& line = e.layout->lines[i];
            const QPointF baseline = e.origin + QPointF(e.line_x[i], e.line_height * double(i) + e.ascent);
            for (const QGlyphRun& glyphs : line.glyphs)
                painter.drawGlyphRun(baseline - QPointF(0, line.glyph_ascent), glyphs);
        }
        break;
    case ItemType::Image:
        painter.drawPixmap(place_picture(painter, e.origin, e.item.options.image.devicePixelRatio()),
                           e.item.options.image);
        break;
    case ItemType::Window:
        break;
    }
}

// What the sprite of an item shows, its place given by the sprite's top-left corner `at`.
SpriteKey Canvas::sprite_key(const Entry& e, QPointF at, QSize pixels, qreal pixel_ratio) {
    SpriteKey key;
    std::vector<double>& n = key.numbers;
    const auto colour = [&n](const QColor& c) {
        const QRgba64 rgba = c.rgba64();
        n.insert(n.end(),
                 {double(rgba.red()), double(rgba.green()), double(rgba.blue()), double(rgba.alpha())});
    };
    n = {double(e.item.type),     pixel_ratio,      double(pixels.width()),
         double(pixels.height()), double(e.filled), double(e.outlined)};
    if (e.filled)
        colour(e.brush.color());
    if (e.outlined) {
        colour(e.pen.color());
        n.insert(n.end(), {e.pen.widthF(), double(e.pen.isCosmetic()), double(e.pen.capStyle()),
                           double(e.pen.joinStyle())});
    }
    const ItemOptions& o = e.item.options;
    switch (e.item.type) {
    case ItemType::Arc:
        n.insert(n.end(), {o.start, o.extent, double(o.style)});
        [[fallthrough]];
    case ItemType::Rectangle:
    case ItemType::Oval:
        n.insert(n.end(), {e.shape_rect.x() - at.x(), e.shape_rect.y() - at.y(), e.shape_rect.width(),
                           e.shape_rect.height()});
        break;
    case ItemType::Line:
    case ItemType::Polygon:
        n.push_back(double(o.smooth));
        for (std::size_t i = 0; i + 1 < e.item.coords.size(); i += 2)
            n.insert(n.end(), {e.item.coords[i] - at.x(), e.item.coords[i + 1] - at.y()});
        break;
    case ItemType::Text: {
        // What the letters are and where they stand; the pen's colour is in already.
        const auto hashed = [&n](const std::string& text) {
            const std::size_t h = std::hash<std::string>{}(text);
            n.insert(n.end(), {double(h >> 32), double(h & 0xffffffffu)});
        };
        hashed(o.text);
        hashed(o.font.family);
        n.insert(n.end(), {o.font.size, double(o.font.bold), double(o.font.italic), e.origin.x() - at.x(),
                           e.origin.y() - at.y(), e.line_height, e.ascent});
        n.insert(n.end(), e.line_x.begin(), e.line_x.end());
        break;
    }
    case ItemType::Image:
    case ItemType::Window:
        break;
    }
    return key;
}

// The item drawn into its sprite of `pixels`, whose corner is at e.sprite_at. Every sprite is
// drawn on one scratch image kept with the canvas and copied out: a painter on a fresh image of
// its own would cost far more than the drawing.
void Canvas::make_sprite(const Entry& e, const QRect& pixels, qreal pixel_ratio,
                         std::optional<QPainter>& painter) const {
    if (scratch_.width() < pixels.width() || scratch_.height() < pixels.height()) {
        painter.reset();
        scratch_ = QImage(std::max(scratch_.width(), pixels.width()),
                          std::max(scratch_.height(), pixels.height()), QImage::Format_ARGB32_Premultiplied);
    }
    if (!painter) {
        painter.emplace(&scratch_);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
    }
    // The scratch image keeps a ratio of 1, the painter scales (see render_area).
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(QRect(QPoint(0, 0), pixels.size()), Qt::transparent);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->scale(pixel_ratio, pixel_ratio);
    painter->translate(-e.sprite_at);
    draw_item(*painter, e);
    e.sprite = scratch_.copy(QRect(QPoint(0, 0), pixels.size()));
    e.sprite.setDevicePixelRatio(pixel_ratio);
}

// Where painting `exposed` starts: at the topmost opaque picture that covers it all, as nothing
// beneath one shows (a table's cloth is such a picture), else with the background.
std::size_t Canvas::first_shown(const QRectF& exposed) const {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const Entry& e = *entries_[i];
        const QPixmap& image = e.item.options.image;
        // The cheap tests first: most pictures (the menu's falling cards) lie beside the area.
        if (e.item.type == ItemType::Image && e.bounds.contains(exposed) && !e.item.options.hidden &&
            !image.isNull() && !image.hasAlphaChannel())
            return i;
    }
    return entries_.size();
}

void Canvas::paint(QPainter& painter, const QRectF& exposed, std::optional<QColor> under) const {
    const std::size_t first = first_shown(exposed);
    if (first == entries_.size() && under)
        painter.fillRect(exposed, *under);
    // Through a scaling view (a small window) sprites are made for the pixels they cover there.
    const qreal pixel_ratio = painter.device()->devicePixelRatioF() * painter.worldTransform().m11();
    // A change of the antialiasing hint makes Qt work the clip out again, which through a region
    // of many pieces costs more than the drawing: the hint is changed only where it shows, before
    // a shape or a text, and before a picture only through a scaling view.
    if (!painter.testRenderHint(QPainter::TextAntialiasing))
        painter.setRenderHint(QPainter::TextAntialiasing);
    const bool pictures_plain = painter.worldTransform().type() <= QTransform::TxTranslate;
    std::optional<QPainter> sprite_painter;
    for (std::size_t i = first == entries_.size() ? 0 : first; i < entries_.size(); ++i) {
        const Entry& e = *entries_[i];
        if (e.item.options.hidden || e.item.type == ItemType::Window || !exposed.intersects(e.ink))
            continue;
        // Rectangles fill fast and images are pixels already. Text places its shaped glyphs
        // straight: Qt blends glyph edges against what lies under them, which a transparent
        // sprite would not have, and the letters would come out a shade different. Not so
        // letters drawn as outlines (a logo's), which Qt loads and fills anew at every paint.
        const bool outlined =
            e.item.type == ItemType::Text &&
            resolve(e.item.options.font).qfont.pixelSize() * pixel_ratio >= OUTLINED_TEXT_PIXELS;
        const bool cached = (outlined || (e.item.type != ItemType::Rectangle &&
                                          e.item.type != ItemType::Image && e.item.type != ItemType::Text)) &&
                            std::max(e.ink.width(), e.ink.height()) * pixel_ratio <= MAX_SPRITE_SIDE;
        if (cached && !e.sprite.isNull() && e.sprite.devicePixelRatio() == pixel_ratio) {
            painter.drawImage(place_picture(painter, e.sprite_at, e.sprite.devicePixelRatio()), e.sprite);
            continue;
        }
        if (cached) {
            // Items get their sprites on the second paint of their look, so a card in flight never
            // pays for one, while a scene rebuilt alike after every change paints from sprites.
            const QRect pixels =
                QRectF(e.ink.topLeft() * pixel_ratio, e.ink.size() * pixel_ratio).toAlignedRect();
            e.sprite_at = QPointF(pixels.topLeft()) / pixel_ratio;
            const SpriteKey key = sprite_key(e, e.sprite_at, pixels.size(), pixel_ratio);
            const SpriteState state = sprites_.lookup(key, e.sprite);
            if (state == SpriteState::Seen) {
                make_sprite(e, pixels, pixel_ratio, sprite_painter);
                sprites_.store(key, e.sprite);
            }
            if (state != SpriteState::New) {
                painter.drawImage(place_picture(painter, e.sprite_at, e.sprite.devicePixelRatio()), e.sprite);
                continue;
            }
        }
        const bool antialiased = !e.pixel_aligned;
        const bool shows = e.item.type != ItemType::Image || !pictures_plain;
        if (shows && painter.testRenderHint(QPainter::Antialiasing) != antialiased)
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
        draw_item(painter, e);
    }
}

bool Canvas::contains(const Entry& e, const QPointF& p) const {
    if (e.bounds.isNull() ||
        !e.bounds.adjusted(-CLOSE_ENOUGH, -CLOSE_ENOUGH, CLOSE_ENOUGH, CLOSE_ENOUGH).contains(p))
        return false;
    const double width = std::max(e.item.options.width, 1.0);
    // As in Tk, a shape with neither fill nor outline is hit over its whole area, so an
    // invisible rectangle makes a click target.
    const bool by_area = e.filled || !e.outlined;
    const double grow = (e.outlined ? width / 2 : 0.0) + CLOSE_ENOUGH;
    switch (e.item.type) {
    case ItemType::Rectangle: {
        const QRectF outer = e.shape_rect.adjusted(-grow, -grow, grow, grow);
        const QRectF inner = e.shape_rect.adjusted(grow, grow, -grow, -grow);
        return outer.contains(p) && (by_area || !inner.contains(p));
    }
    case ItemType::Oval:
        return in_ellipse(e.shape_rect, p, grow) && (by_area || !in_ellipse(e.shape_rect, p, -grow));
    case ItemType::Arc:
    case ItemType::Polygon: {
        // An arc of the "arc" style is an open stroke with no area at all.
        const bool open = e.item.type == ItemType::Arc && e.item.options.style == ArcStyle::Arc;
        if (open)
            return e.outlined && near_path(e.path, width, p);
        if (by_area && e.path.contains(p))
            return true;
        return near_path(e.path, e.outlined ? width : 0.0, p);
    }
    case ItemType::Line:
        return e.outlined && near_path(e.path, width, p);
    case ItemType::Text:
    case ItemType::Image:
        return true;
    case ItemType::Window:
        return false;
    }
    return false;
}

std::optional<ItemId> Canvas::item_at(double x, double y) const {
    const QPointF p(x, y);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!(*it)->item.options.hidden && contains(**it, p))
            return (*it)->item.id;
    }
    return std::nullopt;
}

// A font resolved once: Qt finds the face again for every fresh QFont, and its metrics cost
// more than laying out a line.
const Canvas::ResolvedFont& Canvas::resolve(const Font& font) const {
    for (const ResolvedFont& known : fonts_) {
        if (known.font == font)
            return known;
    }
    const QFont qfont = to_qfont(font);
    const QFontMetrics metrics(qfont);
    return fonts_.emplace_back(
        ResolvedFont{font, qfont, metrics.ascent(), metrics.ascent() + metrics.descent()});
}

double Canvas::measure(const std::string& text, const Font& font) const {
    return QFontMetrics(resolve(font).qfont).horizontalAdvance(QString::fromStdString(text));
}

double Canvas::line_spacing(const Font& font) const {
    return resolve(font).line_spacing;
}

QMarginsF Canvas::ink_extent(const std::string& text, const Font& font) const {
    const ResolvedFont& resolved = resolve(font);
    const QRectF ink = QFontMetricsF(resolved.qfont).tightBoundingRect(QString::fromStdString(text));
    // The baseline lies `ascent` below the top of a line `line_spacing` high.
    const double baseline = resolved.ascent - resolved.line_spacing / 2.0;
    return {0, -(baseline + ink.top()), 0, baseline + ink.bottom()};
}

std::vector<std::string> Canvas::text_lines(ItemId id) const {
    std::vector<std::string> lines;
    if (const Entry* entry = find(id); entry && entry->layout) {
        for (const LaidLine& line : entry->layout->lines)
            lines.push_back(line.text.toStdString());
    }
    return lines;
}

QImage Canvas::render_to_image() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paint(painter, QRectF(image.rect()), background_);
    return image;
}

QImage Canvas::render_area(const QRectF& area, qreal pixel_ratio, std::optional<QColor> ground) const {
    // An opaque picture without an alpha channel is copied, not blended, wherever it is painted.
    QImage image((area.size() * pixel_ratio).toSize(),
                 ground ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(ground.value_or(Qt::transparent));
    {
        // Scaled by the painter, not by the image's own ratio: Qt clips an image of a ratio below
        // 1 (a window scaled down) to its pixel size in units.
        QPainter painter(&image);
        painter.scale(pixel_ratio, pixel_ratio);
        painter.translate(-area.topLeft());
        paint(painter, area, std::nullopt);
    }
    image.setDevicePixelRatio(pixel_ratio);
    return image;
}

// A region is painted rectangle by rectangle, each with only the items under it: through a
// region of many pieces at once, Qt draws a picture span by span (and hands the spans to other
// threads), which costs far more than copying the same pixels piece by piece. The pieces are the
// ones the canvas asked for where they make up the region: Qt cuts overlapping pieces into bands,
// many more of them (forty falling cards give some three hundred). Past a point the rectangles are
// so many and so small that their bounds cost less. (The canvas asks for the bounds itself where
// its changes fill most of them.)
void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A transparent background fills nothing: the surface beneath shows through.
    const QRegion& region = event->region();
    if (from_picture_) {
        forget_asked();
        const qreal ratio = pixel_ratio();
        if (picture_.isNull() || picture_.devicePixelRatio() != ratio ||
            picture_.deviceIndependentSize() != size())
            picture_ = render_area(rect(), ratio,
                                   background_.alpha() == 255 ? std::optional(background_) : std::nullopt);
        for (const QRect& rect : region)
            painter.drawImage(rect, picture_,
                              QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
        return;
    }
    std::vector<QRect> pieces(region.begin(), region.end());
    // Asked pieces may overlap: painted twice, they come out the same only over an opaque ground.
    if (background_.alpha() == 255 && !asked_.empty() && asked_.size() < pieces.size() &&
        region.subtracted(asked_region_ | united(std::span(asked_).subspan(asked_joined_))).isEmpty())
        pieces = std::move(asked_);
    forget_asked();
    if (pieces.size() > MAX_SEPARATE_RECTS) {
        paint(painter, event->rect(), background_);
        return;
    }
    for (const QRect& rect : pieces) {
        painter.setClipRect(rect);
        paint(painter, rect, background_);
    }
}

} // namespace orvik
