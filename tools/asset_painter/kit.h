#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

// Shared brushes and shapes for the object photos. Light comes from the top left in all of them.
namespace orvik::asset_painter {

// Gold and steel trim half the objects: dark and light tones for `metal`, and an edge.
inline const QColor GOLD_DARK{"#8a6416"}, GOLD_LIGHT{"#f7d878"}, GOLD_EDGE{"#6e5012"};
inline const QColor STEEL_DARK{"#737d87"}, STEEL_LIGHT{"#f1f4f7"}, STEEL_EDGE{"#4f5861"};

// Paints an object on a transparent w x h canvas and crops the result to what was painted, so
// that the file is the object's size. Objects should nearly fill their canvas.
QImage photo(int w, int h, const std::function<void(QPainter&)>& paint);

using Stops = std::initializer_list<std::pair<double, QColor>>;
QLinearGradient ramp(QPointF from, QPointF to, Stops stops);

QPainterPath rounded(const QRectF& rect, double radius);
QPainterPath shape(std::initializer_list<QPointF> corners);
QPainterPath oval(QPointF centre, double rx, double ry);

// Fills a shape and strokes its edge. The game trims near-black surroundings off a photo, so
// dark objects get an edge well above black; on the dark table cloth it also gives them a rim.
void fill(QPainter& p, const QPainterPath& shape, const QBrush& brush, const QColor& edge, double edge_width);

// A white sheen fading from `from` to `to`, kept inside the shape: the gloss of varnish, glass or
// polished metal.
void gloss(QPainter& p, const QPainterPath& shape, QPointF from, QPointF to, int alpha);

// Wood lit from above, dark to light from the bottom of `r` up, with lighter grain lines.
void wood(QPainter& p, const QPainterPath& area, const QRectF& r, const QColor& dark, const QColor& light);

// A glossy round bead or gem of the given colour.
void bead(QPainter& p, QPointF centre, double radius, const QColor& colour);

// A candle-like flame standing on `base` (the middle of its foot), and the fire that fills it:
// white-hot low in its heart, orange to red towards the edge.
QPainterPath flame(QPointF base, double width, double height);
QRadialGradient fire(QPointF base, double height);

// Text centred in a box, in a plain bold face of the given pixel size.
void label(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int pixel_size,
           QFont::Weight weight = QFont::Bold);

// Maps the rectangle onto four corners (top left, top right, bottom right, bottom left): how a
// flat design is laid onto a face seen at an angle.
QTransform onto(const QRectF& flat, const QPolygonF& face);

// A metal of two tones, banded across the direction from `from` to `to` as polished metal
// reflects a room: dark, light, mid, brightest, dark.
QLinearGradient metal(QPointF from, QPointF to, const QColor& dark, const QColor& light);

} // namespace orvik::asset_painter
