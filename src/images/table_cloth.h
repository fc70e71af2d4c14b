#pragma once

#include <string>
#include <string_view>
#include <vector>

// The picture of a table cloth as a list of shapes. The cloth image and the canvas fallback
// both draw from this one list, so the two cannot drift apart.
namespace orvik::table_cloth {

enum class ShapeKind { Line, Rectangle, Ellipse, Arc };

// One shape in canvas coordinates. Lines use `outline` as their colour; a rectangle or an
// ellipse is filled when `fill` is set and outlined when `outline` is set. `alpha` applies to
// the whole shape. Arcs run from `start` to `end`, degrees clockwise from 3 o'clock, so
// 205 to 335 is the upper part of the ellipse.
struct Shape {
    ShapeKind kind = ShapeKind::Line;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::string_view fill;
    std::string_view outline;
    double width = 1;
    int alpha = 255;
    double start = 0;
    double end = 0;

    bool filled() const { return !fill.empty(); }
};

// The theme id the cloth is drawn for: upper-cased, an empty id counting as "STANDART".
std::string cloth_theme_id(std::string_view table_theme);

// Every shape of the cloth of `theme` (already passed through cloth_theme_id) on a w by h
// surface, in drawing order: the cloth-coloured ground over the whole surface first, then the
// theme's strokes, the frame and the corner studs.
std::vector<Shape> cloth_shapes(std::string_view theme, int w, int h);

} // namespace orvik::table_cloth
