/*
 * Builds the shape list for a table cloth of a given theme and surface size. The list starts with
 * a base rectangle in the theme's cloth colour, then a theme-specific pattern of lines, ellipses
 * and arcs, then a frame and four corner studs in the theme's accent colour. A Sketch collects the
 * shapes in the order they are added and hands them over through take(). Pattern functions place
 * shapes at fixed pixel offsets or at fractions of the surface width and height, so layouts follow
 * the cloth size while stroke widths and radii stay in pixels. Themes with no entry in the pattern
 * map get a plain black lattice.
 */
#include "images/table_cloth.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

#include "data/table_themes.h"
#include "platform/text.h"

namespace orvik::table_cloth {

namespace {

constexpr std::string_view WHITE = "#ffffff";
constexpr std::string_view BLACK = "#000000";

// Collects the shapes of one cloth; w and h are the surface size.
class Sketch {
public:
    Sketch(int w, int h) : w(w), h(h) {}

    // Surface width and height in pixels, read by the pattern functions to place shapes at
    // fractions of the cloth.
    const double w;
    const double h;

    // The positional fields go: kind, two corners, fill, outline, width, alpha, then the two arc
    // angles. A line passes its colour as the outline with no fill, and every kind but Arc leaves
    // both angles at 0.
    void line(double x1, double y1, double x2, double y2, std::string_view colour, double width, int alpha) {
        add({ShapeKind::Line, x1, y1, x2, y2, {}, colour, width, alpha, 0, 0});
    }
    void rectangle(double x1, double y1, double x2, double y2, std::string_view fill,
                   std::string_view outline, double width, int alpha) {
        add({ShapeKind::Rectangle, x1, y1, x2, y2, fill, outline, width, alpha, 0, 0});
    }
    void ellipse(double x1, double y1, double x2, double y2, std::string_view fill, std::string_view outline,
                 double width, int alpha) {
        add({ShapeKind::Ellipse, x1, y1, x2, y2, fill, outline, width, alpha, 0, 0});
    }
    // An ellipse around (cx, cy) with radii rx and ry.
    void ellipse_at(double cx, double cy, double rx, double ry, std::string_view fill,
                    std::string_view outline, double width, int alpha) {
        ellipse(cx - rx, cy - ry, cx + rx, cy + ry, fill, outline, width, alpha);
    }
    // A disc has a fill but no outline, and its alpha defaults to 255, the value ring always uses.
    void disc(double cx, double cy, double r, std::string_view fill, int alpha = 255) {
        ellipse_at(cx, cy, r, r, fill, {}, 1, alpha);
    }
    void ring(double cx, double cy, double r, std::string_view outline, double width) {
        ellipse_at(cx, cy, r, r, {}, outline, width, 255);
    }
    void arc(double x1, double y1, double x2, double y2, double start, double end, std::string_view colour,
             double width, int alpha) {
        add({ShapeKind::Arc, x1, y1, x2, y2, {}, colour, width, alpha, start, end});
    }

    // Calls `step` for i = from, from + by, ... while i is below `below`.
    static void repeat(double from, int by, double below, const std::function<void(double)>& step) {
        // `by` must be positive, or the loop never ends. `i` is a double, so non-integer starts
        // such as -h keep their fraction on every step.
        for (double i = from; i < below; i += by) {
            step(i);
        }
    }

    // Moves the collected shapes out, so call it once, after the last shape is added.
    std::vector<Shape> take() { return std::move(shapes_); }

private:
    void add(Shape shape) { shapes_.push_back(std::move(shape)); }

    std::vector<Shape> shapes_;
};

void marble(Sketch& s) {
    const double w = s.w, h = s.h;
    // Starting at -h lets slanted lines whose lower end lies left of the cloth still cross it.
    // With h = 400, the first gold-free line runs from (-400, 400) to (-100, 0), and each later
    // one starts 95 px further right while i stays below w + 400.
    Sketch::repeat(-h, 95, w + h, [&](double i) {
        s.line(i, h, i + 0.75 * h, 0, "#f2f2f2", 2, 90);
        s.line(i + 35, h, i + 0.55 * h, 0, "#d4af37", 1, 60);
    });
    Sketch::repeat(0, 180, w, [&](double i) { s.line(i, 0, i + 120, h, "#6f6f6f", 1, 58); });
}

void velvet(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(-h, 42, w + h, [&](double x) {
        s.line(x, 0, x + 0.45 * h, h, "#ffb3a7", 5, 35);
        s.line(x + 18, 0, x + 0.45 * h + 18, h, "#310000", 3, 65);
    });
    // Each weft line drops 8 px across the full width, one every 28 px down the cloth.
    Sketch::repeat(0, 28, h, [&](double y) { s.line(0, y, w, y + 8, "#240000", 2, 70); });
}

void night_sky(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(-h, 70, w + h, [&](double i) { s.line(i, h, i + h, 0, "#1d5f96", 1, 58); });
    struct Star {
        double fx, fy, r;
    };
    constexpr std::array<Star, 8> STARS{{{0.14, 0.24, 2},
                                         {0.28, 0.58, 1},
                                         {0.42, 0.31, 2},
                                         {0.58, 0.72, 1},
                                         {0.7, 0.22, 2},
                                         {0.83, 0.51, 1},
                                         {0.9, 0.76, 2},
                                         {0.36, 0.8, 1}}};
    for (const Star& star : STARS) {
        // Star positions are fractions of the surface, so they keep their relative place on any
        // cloth size. Each star is a disc plus a horizontal glint six radii long.
        const double x = star.fx * w, y = star.fy * h;
        s.disc(x, y, star.r, "#d7f0ff");
        s.line(x - 3 * star.r, y, x + 3 * star.r, y, "#7fd7ff", 1, 105);
    }
    // The cloth-coloured ellipse bites into the ring and leaves a crescent.
    const double mx = 0.82 * w, my = 0.18 * h;
    s.ring(mx, my, 28, "#d7f0ff", 2);
    // The covering ellipse has radii 25 and 27 and a centre 13 px right and 3 px above the ring's
    // centre. Its left edge sits 12 px left of that centre, so only the left side of the 28 px
    // ring stays uncovered.
    s.ellipse(mx - 12, my - 30, mx + 38, my + 24, "#001a33", {}, 1, 255);
}

void coffee_wood(Sketch& s) {
    const double w = s.w, h = s.h;
    // Grain pairs repeat every 52 px from y = 26. The dark line drops 6 px across the width, while
    // the light one starts 14 px lower and rises 5 px, so the gap narrows from 14 to 3 px towards
    // the right.
    Sketch::repeat(26, 52, h, [&](double y) {
        s.line(0, y, w, y + 6, "#2c1609", 2, 105);
        s.line(0, y + 14, w, y + 9, "#8a5a2e", 1, 95);
    });
    struct Knot {
        double fx, fy, r;
    };
    constexpr std::array<Knot, 3> KNOTS{{{0.25, 0.38, 11}, {0.64, 0.48, 13}, {0.78, 0.72, 8}}};
    for (const Knot& knot : KNOTS) {
        const double x = knot.fx * w, y = knot.fy * h;
        // Each knot is an outlined ellipse with a darker core of 0.45 times its radius. The core
        // is added second, so it follows the outer ellipse in the list.
        s.ellipse_at(x, y, knot.r, knot.r, "#1b110b", "#7a431e", 1, 255);
        s.ellipse_at(x, y, 0.45 * knot.r, 0.45 * knot.r, "#050403", "#2b1a10", 1, 255);
    }
}

void oilcloth(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(-h, 54, w + h, [&](double i) {
        s.line(i, 0, i + h, h, "#d2e48a", 1, 60);
        s.line(i + 18, 0, i + h + 18, h, "#0d2a17", 1, 105);
    });
    Sketch::repeat(22, 46, h, [&](double y) { s.line(0, y, w, y + 3, "#12351f", 1, 105); });
    // Short slanted strokes every 180 px from x = 36, kept 18 to 35 px clear of the top and bottom
    // edges.
    Sketch::repeat(36, 180, w, [&](double x) {
        s.line(x, 18, x + 34, h - 24, "#7f9853", 1, 60);
        s.line(x + 42, 28, x + 62, h - 35, "#0e2c19", 1, 105);
    });
}

void lava(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(-h, 90, w + h, [&](double i) {
        s.line(i, h, i + 0.75 * h, 0, "#ff5a1f", 5, 70);
        s.line(i + 28, h, i + 0.55 * h, 0, "#ffb000", 2, 115);
    });
    Sketch::repeat(0, 140, w, [&](double i) { s.line(i, 0, i + 90, h, "#050000", 3, 120); });
    struct Pool {
        double fx, fy, rx, ry;
    };
    constexpr std::array<Pool, 4> POOLS{
        {{0.18, 0.25, 54, 24}, {0.55, 0.62, 74, 30}, {0.78, 0.34, 62, 26}, {0.34, 0.78, 48, 20}}};
    for (const Pool& pool : POOLS) {
        const double cx = pool.fx * w, cy = pool.fy * h;
        s.ellipse_at(cx, cy, pool.rx, pool.ry, "#ff3300", "#ffb000", 2, 255);
        // Each pool gets a translucent highlight with no outline, narrower in proportion across
        // (0.55) than down (0.45).
        s.ellipse_at(cx, cy, 0.55 * pool.rx, 0.45 * pool.ry, "#ffb000", {}, 1, 125);
    }
    // Clamping to 1 keeps the modulo below defined for a surface narrower or shorter than a pixel.
    // The sparks land at scattered spots: on an 800 by 600 cloth, i = 1 gives (90, 102). Every
    // third spark, nine of the 26, is amber.
    const int wi = std::max(1, static_cast<int>(w)), hi = std::max(1, static_cast<int>(h));
    for (int i = 0; i < 26; ++i) {
        s.disc((37 * i + 53) % wi, (71 * i + 31) % hi, 2, i % 3 == 0 ? "#ffb000" : "#ff5a1f", 135);
    }
    s.arc(0.08 * w, 0.05 * h, 0.92 * w, 1.08 * h, 205, 335, "#ff5a1f", 3, 165);
}

void dark_bar(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(24, 58, h, [&](double y) {
        s.line(0, y, w, y + 5, "#070403", 3, 115);
        s.line(0, y + 16, w, y + 11, "#4b2a17", 1, 100);
    });
    Sketch::repeat(-h, 120, w + h, [&](double i) { s.line(i, h, i + 0.35 * h, 0, "#f0b35a", 5, 35); });
    struct Glass {
        double fx, fy, rx, ry;
    };
    constexpr std::array<Glass, 3> GLASSES{
        {{0.22, 0.38, 54, 16}, {0.58, 0.28, 48, 14}, {0.72, 0.66, 62, 18}}};
    for (const Glass& glass : GLASSES) {
        const double cx = glass.fx * w, cy = glass.fy * h;
        // Glass rings are outlines only: the fill is empty, so the pattern beneath shows through.
        s.ellipse_at(cx, cy, glass.rx, glass.ry, {}, "#6b3a1e", 2, 115);
        s.ellipse_at(cx, cy, 0.55 * glass.rx, 0.45 * glass.ry, {}, "#c58a45", 1, 115);
    }
    s.arc(0.18 * w, 0.12 * h, 0.82 * w, 1.05 * h, 205, 335, "#c58a45", 2, 155);
}

void ultraviolet(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(0, 34, h, [&](double y) {
        s.line(0, y, w, y + 8, "#31104e", 2, 70);
        s.line(0, y + 12, w, y + 18, "#07020f", 1, 110);
    });
    Sketch::repeat(-h, 82, w + h, [&](double i) {
        s.line(i, h, i + 0.72 * h, 0, "#8f4dff", 2, 70);
        s.line(i + 32, h, i + 0.55 * h, 0, "#ff4fd8", 1, 115);
    });
    Sketch::repeat(-h, 130, w + h, [&](double i) { s.line(i, 0, i + 0.45 * h, h, "#00e5ff", 3, 35); });
    struct Dash {
        double fx, fy, length;
        std::string_view colour;
    };
    constexpr std::array<Dash, 4> DASHES{{{0.17, 0.28, 82, "#ff4fd8"},
                                          {0.46, 0.21, 68, "#8f4dff"},
                                          {0.68, 0.58, 92, "#00e5ff"},
                                          {0.84, 0.34, 74, "#ff4fd8"}}};
    for (const Dash& dash : DASHES) {
        const double x = dash.fx * w, y = dash.fy * h, l = dash.length;
        s.line(x - 0.5 * l, y, x + 0.5 * l, y, dash.colour, 2, 70);
        s.line(x - 0.28 * l, y + 10, x + 0.28 * l, y + 10, dash.colour, 1, 115);
    }
    // Corner ticks point inwards from both sides.
    for (const auto& [x, d] : {std::pair{0.08 * w, 28.0}, std::pair{0.92 * w, -28.0}}) {
        s.line(x, 0.12 * h, x + d, 0.12 * h, "#ff4fd8", 2, 115);
        s.line(x, 0.88 * h, x + d, 0.88 * h, "#00e5ff", 2, 115);
    }
    s.arc(0.12 * w, 0.1 * h, 0.88 * w, 1.08 * h, 204, 336, "#ff4fd8", 2, 160);
    s.arc(0.2 * w, 0.22 * h, 0.8 * w, 0.98 * h, 204, 336, "#00e5ff", 1, 150);
}

void green_felt(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(-h, 44, w + h, [&](double i) {
        s.line(i, 0, i + h, h, "#42d66f", 1, 35);
        // Both lines of a pair share the x span [i, i + h], one falling and one rising, so each 44
        // px step adds one X of the lattice.
        s.line(i + h, 0, i, h, "#001f0d", 1, 65);
    });
    s.arc(0.18 * w, 0.22 * h, 0.82 * w, 1.12 * h, 200, 340, "#00ff66", 2, 175);
    s.arc(0.26 * w, 0.36 * h, 0.74 * w, 0.96 * h, 205, 335, "#b6ffd0", 1, 150);
}

void plain_lattice(Sketch& s) {
    const double w = s.w, h = s.h;
    Sketch::repeat(-h, 60, w + h, [&](double i) {
        // The fallback for every theme the pattern map lacks: the same X lattice as the felt, in
        // faint black, every 60 px.
        s.line(i, 0, i + h, h, BLACK, 1, 35);
        s.line(i + h, 0, i, h, BLACK, 1, 35);
    });
}

void frame_and_studs(Sketch& s, std::string_view accent) {
    const double w = s.w, h = s.h;
    // The frame is added after the pattern. It has an accent border 10 px in and a faint white one
    // 2 px further out. Each corner stud sits 30 px in and is a 5 px accent disc inside an 8 px
    // ring.
    s.rectangle(10, 10, w - 10, h - 10, {}, accent, 2, 135);
    s.rectangle(8, 8, w - 8, h - 8, {}, WHITE, 1, 42);
    for (const auto& [x, y] : {std::pair{30.0, 30.0}, std::pair{w - 30, 30.0}, std::pair{30.0, h - 30},
                               std::pair{w - 30, h - 30}}) {
        s.disc(x, y, 5, accent);
        s.ring(x, y, 8, accent, 1);
    }
}

using Pattern = void (*)(Sketch&);

// The map is built on the first call. Its keys view string literals, so they outlive it. Lookups
// compare exactly, so a theme finds its pattern only in this upper-case spelling.
const std::map<std::string_view, Pattern>& patterns() {
    static const std::map<std::string_view, Pattern> PATTERNS{
        {"SIYAH MERMER", marble},          {"KIZIL KADIFE", velvet},       {"GECE MAVISI", night_sky},
        {"KAHVE MASASI", coffee_wood},     {"ESKI MUSAMBA", oilcloth},     {"CEHENNEM MASASI", lava},
        {"KARANLIK BAR MASASI", dark_bar}, {"MOROTESI MASA", ultraviolet}, {"STANDART", green_felt},
    };
    return PATTERNS;
}

} // namespace

// An empty theme becomes STANDART, the felt pattern's key. Other names go through text::upper, the
// form the pattern keys are written in.
std::string cloth_theme_id(std::string_view table_theme) {
    return table_theme.empty() ? std::string("STANDART") : text::upper(table_theme);
}

// `theme` is used unchanged for both the colour lookup and the pattern lookup. A name that misses
// the map, such as one not passed through cloth_theme_id, falls back to the black lattice. The
// base rectangle comes first in the list and the frame last, with the pattern between them.
std::vector<Shape> cloth_shapes(std::string_view theme, int w, int h) {
    const table_themes::TableThemeColors colors = table_themes::colors(theme);
    Sketch sketch(w, h);
    sketch.rectangle(0, 0, w, h, colors.cloth, {}, 1, 255);
    const auto pattern = patterns().find(theme);
    (pattern != patterns().end() ? pattern->second : plain_lattice)(sketch);
    frame_and_studs(sketch, colors.accent);
    return sketch.take();
}

} // namespace orvik::table_cloth
