/*
 * Draws the catalogue's card-theme previews (a name badge and a pair of cards, one showing its
 * face and one its back) and the table-cloth preview. The badge and the pair are drawn at K times
 * the requested size in each direction and returned at that size; the table preview is drawn at
 * exactly its size. The badge shortens a theme id to a label through BADGE_LABELS and shrinks or
 * cuts it with fit_label. The pair draws each card on its own image with pair_card, which calls
 * draw_pair_back for the back, then turns the two cards and lays them over one canvas. All of them
 * share the fixed tables of labels, faces and run colours below.
 */
#include "images/catalogue_previews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "data/lookup.h"
#include "data/table_themes.h"
#include "images/colors.h"
#include "images/image_draw.h"
#include "images/raster.h"
#include "platform/text.h"

#include <QPainter>
#include <QTransform>

namespace orvik::catalogue_previews {

namespace {

// Used by the pair too, so both the badge and the pair images are K times the requested width and
// height.
constexpr int K = 3; // supersampling of the badge
// Starting size in unscaled pixels; fit_label multiplies each size it tries by K.
constexpr int BADGE_FONT_PX = 14;
// A long label shrinks down to this size to fit between the inner frame's sides before it is cut.
constexpr int MIN_BADGE_FONT_PX = 7;
// Unscaled pixels kept free on each side of the label; multiplied by K where the room is worked
// out.
constexpr double BADGE_LABEL_CLEARANCE = 2;
// Used by draw_table_preview when the table theme is unknown and its colour code does not parse.
constexpr std::string_view DEFAULT_CLOTH = "#0a3d19";
constexpr std::string_view DEFAULT_ACCENT = "#00ff66";

// Theme id to badge text. The two-byte letters in the ids are matched as UTF-8 bytes; an id
// missing here is shown with its underscores turned into spaces.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> BADGE_LABELS{{
    {"KLASİK", "KLASIK"},
    {"ALTIN", "ALTIN"},
    {"ANTİK", "ANTIK"},
    {"ELMAS", "ELMAS"},
    {"LAS_VEGAS", "VEGAS"},
    {"ŞEYTAN", "666"},
    {"RETRO", "RETRO"},
    {"PARA", "PARA"},
    {"POLIMER", "POLI"},
    {"TOZLU", "TOZLU"},
    {"GEOMETRI", "GEO"},
    {"SPQR", "SPQR"},
    {"NEON_NOIR", "NOIR"},
    {"KARANLIK_BAR", "BAR"},
}};

// An empty text is swapped for the fallback before parsing, and the fallback is also handed to
// _rgb as its own default.
Rgb colour_or(std::string_view text, std::string_view fallback) {
    return _rgb(text.empty() ? fallback : text, fallback);
}

// Calls `step` for v = from, from + by, ... while v is below `below`.
void repeat(int from, int by, int below, const std::function<void(int)>& step) {
    // With `by` above zero, a `from` at or past `below` makes no calls; repeat(4, 26, 92, …) calls
    // 4, 30, 56 and 82.
    for (int v = from; v < below; v += by)
        step(v);
}

// Theme names here are matched exactly, with spaces and not underscores; any other name gets the
// plain diagonal hatching at the end. Lines start at negative offsets so that slanted lines still
// reach the left corners: with h = 66, the first line of the marble pattern runs from (-66, 66) to
// (0, 0).
void draw_pattern(ImageDraw& d, std::string_view theme, int w, int h) {
    const auto line = [&d](double x1, double y1, double x2, double y2, QColor colour, double width = 1) {
        d.line({QPointF(x1, y1), QPointF(x2, y2)}, colour, width);
    };
    const auto ellipse_at = [&d](double x, double y, double rx, double ry, const Style& style) {
        d.ellipse({x - rx, y - ry, x + rx, y + ry}, style);
    };
    if (theme == "SIYAH MERMER") {
        repeat(-h, 18, w + h, [&](int i) { line(i, h, i + h, 0, QColor(235, 235, 235, 42)); });
        // Gold veins slope left by half the height, across the grey diagonals.
        repeat(4, 26, w, [&](int i) { line(i, 0, i - h / 2, h, QColor(212, 175, 55, 55)); });
    } else if (theme == "KIZIL KADIFE") {
        repeat(-w, 14, 2 * w, [&](int x) { line(x, 0, x + h / 2, h, QColor(255, 205, 190, 24), 3); });
        repeat(0, 9, h, [&](int y) { line(0, y, w, y + 2, QColor(65, 0, 0, 35)); });
    } else if (theme == "GECE MAVISI") {
        repeat(-h, 18, w, [&](int i) { line(i, h, i + h, 0, QColor(40, 120, 190, 36)); });
        const QColor star(190, 225, 255, 210);
        for (const auto& [fx, fy, r] : std::array<std::array<double, 3>, 5>{
                 {{0.22, 0.3, 2}, {0.48, 0.2, 1}, {0.7, 0.55, 2}, {0.34, 0.72, 1}, {0.82, 0.28, 1}}})
            ellipse_at(fx * w, fy * h, r, r, Style::filled(star));
        // An arc from 70 to 285 degrees, in the box's upper right part.
        d.arc({0.66 * w, 0.1 * h, 0.88 * w, 0.36 * h}, 70, 285, QColor(210, 235, 255, 170), 2);
    } else if (theme == "KAHVE MASASI") {
        repeat(10, 18, h, [&](int y) { line(0, y, w, y - 3, QColor(36, 19, 9, 55)); });
        // Two round marks at fixed fractions of the size, 4 pixels in radius.
        for (const auto& [fx, fy] : {std::pair{0.32, 0.38}, std::pair{0.68, 0.58}})
            ellipse_at(fx * w, fy * h, 4, 4, Style{QColor(18, 12, 8), QColor(112, 63, 28), 1});
    } else if (theme == "ESKI MUSAMBA") {
        // Each light diagonal has a dark one 7 pixels to its right.
        repeat(-h, 16, w + h, [&](int i) {
            line(i, 0, i + h, h, QColor(210, 228, 138, 42));
            line(i + 7, 0, i + h + 7, h, QColor(13, 42, 23, 45));
        });
        repeat(9, 16, h, [&](int y) { line(0, y, w, y + 1, QColor(18, 53, 31, 55)); });
        repeat(8, 28, w, [&](int x) { line(x, 4, x + 7, h - 5, QColor(127, 152, 83, 48)); });
    } else if (theme == "CEHENNEM MASASI") {
        repeat(-h, 18, w + h, [&](int i) { line(i, h, i + h, 0, QColor(255, 90, 31, 75), 2); });
        // Each spot is a bright ellipse with a smaller filled core at 45 % of its radii.
        for (const auto& [fx, fy, rx, ry] :
             {std::array<double, 4>{0.3, 0.34, 9, 5}, std::array<double, 4>{0.66, 0.62, 11, 6}}) {
            ellipse_at(fx * w, fy * h, rx, ry, Style{QColor(255, 51, 0, 230), QColor(255, 176, 0), 1});
            ellipse_at(fx * w, fy * h, rx * 0.45, ry * 0.45, Style::filled(QColor(255, 176, 0, 180)));
        }
    } else if (theme == "KARANLIK BAR MASASI") {
        repeat(8, 16, h, [&](int y) {
            line(0, y, w, y - 2, QColor(8, 5, 4, 85), 2);
            line(0, y + 5, w, y + 3, QColor(78, 42, 23, 60));
        });
        repeat(-h, 24, w + h, [&](int i) { line(i, h, i + h / 2, 0, QColor(240, 179, 90, 28), 2); });
        for (const auto& [fx, fy, rx, ry] :
             {std::array<double, 4>{0.34, 0.36, 9, 4}, std::array<double, 4>{0.68, 0.62, 10, 5}}) {
            ellipse_at(fx * w, fy * h, rx, ry, Style::outlined(QColor(108, 58, 30, 180)));
            ellipse_at(fx * w, fy * h, rx * 0.45, ry * 0.45, Style::outlined(QColor(197, 138, 69, 150)));
        }
    } else if (theme == "MOROTESI MASA") {
        repeat(0, 10, h, [&](int y) { line(0, y, w, y + 2, QColor(82, 25, 128, 55)); });
        repeat(-h, 20, w + h, [&](int i) {
            line(i, h, i + h, 0, QColor(143, 77, 255, 58));
            line(i + 8, h, i + h / 2, 0, QColor(255, 79, 216, 46));
        });
        repeat(-h, 32, w + h, [&](int i) { line(i, 0, i + h / 2, h, QColor(0, 229, 255, 32)); });
        const std::array<std::tuple<double, double, double, QColor>, 2> dashes{
            {{0.28, 0.34, 18, QColor(255, 79, 216, 190)}, {0.66, 0.6, 22, QColor(0, 229, 255, 170)}}};
        // Each dash gets a fainter copy 3 pixels below it, two thirds as long.
        for (const auto& [fx, fy, length, colour] : dashes) {
            const double x = fx * w;
            const double y = fy * h;
            line(x - length / 2, y, x + length / 2, y, colour);
            QColor faint = colour;
            faint.setAlpha(105);
            line(x - length / 3, y + 3, x + length / 3, y + 3, faint);
        }
    } else if (theme == "STANDART") {
        // Faint leaning lines every 8 pixels, crossed by darker rows every 8 pixels.
        repeat(0, 8, w, [&](int x) { line(x, 0, x - h / 3, h, QColor(255, 255, 255, 12)); });
        repeat(0, 8, h, [&](int y) { line(0, y, w, y, QColor(0, 0, 0, 24)); });
    } else {
        repeat(-h, 18, w, [&](int i) { line(i, 0, i + h, h, QColor(0, 0, 0, 45)); });
    }
}

// The face card of the pair by theme: its colour (absent: the theme record's), symbol and ink.
struct PairFace {
    // Compared with the theme id, so the same two spellings as BADGE_LABELS apply.
    std::string_view theme;
    std::optional<Rgb> colour;
    std::string_view symbol;
    Rgb ink;
};
constexpr Rgb PAIR_GOLD{212, 175, 55};
// Searched in order by draw_card_theme_pair; a theme not listed gets a dark spade on the record's
// face colour.
constexpr std::array<PairFace, 16> PAIR_FACES{{
    {"KLASİK", Rgb{255, 255, 255}, "♠", {44, 62, 80}},
    {"KLASIK", Rgb{255, 255, 255}, "♠", {44, 62, 80}},
    {"ANTİK", Rgb{243, 229, 171}, "𓂀", {91, 55, 24}},
    {"RETRO", Rgb{5, 5, 5}, "♥", {255, 0, 255}},
    {"KARANLIK_BAR", Rgb{26, 16, 12}, "♠", {226, 194, 138}},
    {"LAS_VEGAS", Rgb{255, 243, 208}, "♠", {17, 17, 17}},
    {"ŞEYTAN", Rgb{18, 4, 6}, "♠", {255, 90, 31}},
    {"PARA", std::nullopt, "$", {15, 138, 75}},
    {"YARIS_CIKISI", Rgb{251, 247, 234}, "♠", {40, 68, 56}},
    {"POLIMER", Rgb{247, 251, 255}, "♠", {47, 61, 72}},
    {"TOZLU", Rgb{223, 203, 165}, "♣", {79, 70, 57}},
    {"GEOMETRI", Rgb{247, 247, 238}, "▲", {38, 50, 56}},
    {"RUN_KARTI", std::nullopt, "R", {0, 208, 132}},
    {"SPQR", std::nullopt, "⚜", PAIR_GOLD},
    {"ALTIN", Rgb{255, 244, 207}, "◆", {184, 134, 11}},
    {"ELMAS", std::nullopt, "◆", {53, 174, 226}},
}};
// Indexed by run level minus one, so the level must be between 1 and 5; draw_card_theme_pair
// clamps it to that range before any card is drawn.
constexpr std::array<Rgb, 5> RUN_GLOWS{
    {{0, 208, 132}, {0, 188, 212}, {52, 152, 219}, {155, 89, 182}, {241, 196, 15}}};

// Pixel sizes are set by draw_card_theme_pair as 10, 14, 26 and 5 times K.
struct PairFonts {
    QFont title, rank, symbol, tiny;
};

// The back of the pair's back card, on a card of cw by ch.
void draw_pair_back(ImageDraw& d, std::string_view theme, double cw, double ch, const Rgb& border,
                    int run_level, int devil_level, const PairFonts& f) {
    // Held as a double so that every product below is worked out in fractional pixels.
    const double k = K;
    const double cx = cw / 2;
    const double cy = ch / 2;
    // Radii are given unscaled and scaled here; the other corners are passed already times k.
    const auto rr = [&](double x0, double y0, double x1, double y1, double radius, const Style& style) {
        d.rounded_rectangle({x0, y0, x1, y1}, radius * k, style);
    };
    const auto line = [&](double x0, double y0, double x1, double y1, const QColor& colour,
                          double width = 1) {
        d.line({QPointF(x0, y0), QPointF(x1, y1)}, colour, width * k);
    };
    const auto write = [&](double x, double y, const char* words, const QFont& font, const QColor& colour) {
        d.centred_text(QPointF(x, y), QString::fromUtf8(words), font, colour);
    };
    const auto style = [k](std::optional<QColor> fill, std::optional<QColor> outline, double width) {
        return Style{fill, outline, width * k};
    };
    if (theme.starts_with("KLAS")) {
        rr(10 * k, 12 * k, cw - 14 * k, ch - 14 * k, 5,
           style(QColor(46, 125, 50), QColor(245, 245, 245, 230), 1));
        rr(16 * k, 19 * k, cw - 20 * k, ch - 22 * k, 3, style(std::nullopt, QColor(30, 75, 32, 210), 1));
        write(cx, cy, "VL", f.title, QColor(28, 96, 32));
    } else if (theme == "ŞEYTAN") {
        rr(9 * k, 10 * k, cw - 13 * k, ch - 12 * k, 5, style(QColor(18, 4, 6), QColor(255, 90, 31), 2));
        // Six flames stand on this line, 7 units apart and 8 wide; the odd ones reach 4 units
        // higher and are redder.
        const double base = ch - 20 * k;
        d.rectangle({15 * k, base - 4 * k, cw - 18 * k, base + k}, Style::filled(QColor(42, 5, 0, 220)));
        for (int i = 0; i < 6; ++i) {
            const double fx = (16 + 7 * i) * k;
            const QColor flame = i % 2 ? QColor(255, 51, 0, 230) : QColor(255, 138, 0, 230);
            d.polygon({{fx, base}, {fx + 4 * k, ch - (34 + (i % 2 ? 4 : 0)) * k}, {fx + 8 * k, base}},
                      Style::filled(flame));
        }
        d.ellipse({cx - 15 * k, cy - 14 * k, cx + 15 * k, cy + 14 * k},
                  Style::outlined(QColor(255, 176, 0), 2 * k));
        write(cx, cy, "666", f.title, QColor(255, 176, 0));
        // devil_level arrives clamped to 1 to 5, so the text reads "LV 1" to "LV 5".
        write(cx, ch - 16 * k, ("LV " + std::to_string(devil_level)).c_str(), f.tiny, QColor(255, 207, 102));
    } else if (theme == "PARA") {
        rr(12 * k, 12 * k, cw - 16 * k, ch - 16 * k, 5,
           style(QColor(15, 122, 69), PAIR_GOLD.with_alpha(), 1));
        d.ellipse(Box::circle(cx, cy, 12 * k), Style::outlined(QColor(255, 243, 176), 2 * k));
        write(cx, cy - k, "$", f.symbol, QColor(255, 243, 176));
    } else if (theme == "POLIMER") {
        rr(11 * k, 12 * k, cw - 15 * k, ch - 15 * k, 5, style(QColor(49, 86, 111), QColor(155, 182, 201), 1));
        rr(17 * k, 20 * k, cw - 21 * k, ch - 23 * k, 3, style(QColor(37, 71, 93), QColor(95, 125, 145), 1));
        write(cx, cy, "VL", f.title, QColor(203, 217, 227));
    } else if (theme == "TOZLU") {
        rr(11 * k, 12 * k, cw - 15 * k, ch - 15 * k, 5, style(QColor(106, 92, 76), QColor(138, 111, 72), 1));
        for (const double y : {28 * k, 50 * k})
            line(17 * k, y, cw - 21 * k, y - 2 * k, QColor(213, 190, 145, 95));
        d.ellipse({20 * k, 25 * k, 22 * k, 27 * k}, Style::filled(QColor(58, 46, 35, 130)));
        d.ellipse({39 * k, 48 * k, 41 * k, 50 * k}, Style::filled(QColor(58, 46, 35, 130)));
        write(cx, cy, "VL", f.title, QColor(212, 193, 154));
    } else if (theme == "RETRO") {
        for (double y = 11 * k; y < ch - 14 * k; y += 8 * k)
            line(12 * k, y, cw - 16 * k, y, QColor(0, 229, 255, 80));
        d.rectangle({14 * k, 12 * k, cw - 18 * k, ch - 16 * k}, Style::outlined(QColor(255, 0, 255, 160), k));
        write(cx, cy, "RETRO", f.title, QColor(0, 229, 255));
    } else if (theme == "KARANLIK_BAR") {
        rr(10 * k, 11 * k, cw - 14 * k, ch - 13 * k, 5, style(QColor(22, 15, 10), QColor(197, 138, 69), 2));
        rr(17 * k, 20 * k, cw - 21 * k, ch - 22 * k, 3,
           style(QColor(42, 23, 16), QColor(108, 58, 30, 210), 1));
        for (double y = 26 * k; y < ch - 21 * k; y += 12 * k)
            line(18 * k, y, cw - 22 * k, y + 3 * k, QColor(91, 50, 29, 120));
        line(19 * k, cy - 13 * k, cw - 23 * k, cy - 13 * k, QColor(240, 179, 90, 220), 2);
        d.arc({cx - 13 * k, cy - 2 * k, cx + 13 * k, cy + 22 * k}, 200, 340, QColor(226, 194, 138), 2 * k);
        write(cx, ch - 16 * k, "BAR", f.tiny, QColor(240, 179, 90));
    } else if (theme == "LAS_VEGAS") {
        rr(10 * k, 11 * k, cw - 14 * k, ch - 13 * k, 5, style(QColor(5, 5, 6), QColor(247, 211, 95), 2));
        for (double y = 22 * k; y < ch - 20 * k; y += 11 * k)
            line(15 * k, y, cw - 19 * k, y, QColor(255, 45, 255, 100));
        d.ellipse(Box::circle(cx, cy, 15 * k), Style::outlined(QColor(0, 217, 255), 2 * k));
        write(cx, cy - 3 * k, "777", f.title, QColor(247, 211, 95));
        write(cx, cy + 12 * k, "VEGAS", f.tiny, QColor(255, 45, 255));
    } else if (theme == "RUN_KARTI") {
        // run_level must already lie in 1 to 5 for this index to stay inside RUN_GLOWS.
        const QColor glow = RUN_GLOWS[static_cast<std::size_t>(run_level - 1)].with_alpha();
        rr(10 * k, 12 * k, cw - 14 * k, ch - 14 * k, 5, style(QColor(8, 16, 24), glow, 2));
        QColor faint = glow;
        faint.setAlpha(70);
        for (double y = 20 * k; y < ch - 20 * k; y += 9 * k)
            line(15 * k, y, cw - 19 * k, y + 8 * k, faint);
        // One dot per level, 7 units apart, along the top of the card.
        for (int i = 0; i < run_level; ++i)
            d.ellipse(Box::circle((17 + 7 * i) * k, 20 * k, 2 * k),
                      Style::filled(QColor(255, 244, 190, 230)));
        write(cx, cy - 2 * k, "RUN", f.title, QColor(255, 244, 190));
        write(cx, cy + 12 * k, ("LV " + std::to_string(run_level)).c_str(), f.title, glow);
    } else if (theme == "YARIS_CIKISI") {
        rr(10 * k, 12 * k, cw - 14 * k, ch - 14 * k, 5, style(QColor(251, 247, 234), QColor(46, 139, 87), 1));
        // A five by five checkerboard of 6-unit cells centred on the card; the top-left cell is
        // dark.
        const double cell = 6 * k;
        const double left = cx - 2.5 * cell;
        const double top = cy - 2.5 * cell;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col)
                d.rectangle(
                    {left + col * cell, top + row * cell, left + (col + 1) * cell, top + (row + 1) * cell},
                    Style::filled((row + col) % 2 == 0 ? QColor(40, 68, 56) : QColor(251, 247, 234)));
    } else if (theme == "SPQR") {
        d.ellipse({cx - 17 * k, cy - 18 * k, cx + 17 * k, cy + 18 * k},
                  Style::outlined(PAIR_GOLD.with_alpha(), 2 * k));
        write(cx, cy, "SPQR", f.title, PAIR_GOLD.with_alpha());
    } else if (theme == "ELMAS") {
        rr(9 * k, 9 * k, cw - 13 * k, ch - 13 * k, 5, style(QColor(247, 253, 255), QColor(179, 236, 255), 1));
        const auto diamond = [&](double x, double y, double r, const Style& look) {
            d.polygon({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}, look);
        };
        // Four small diamonds at fixed points of the card, in units multiplied by k.
        for (const auto& [x, y] :
             {std::pair{18, 18}, std::pair{34, 29}, std::pair{22, 46}, std::pair{42, 53}})
            diamond(x * k, y * k, 4 * k, Style::filled(QColor(255, 255, 255, 210)));
        diamond(cx, cy, 17 * k, Style{QColor(179, 236, 255, 210), QColor(255, 255, 255), k});
        write(cx, ch - 17 * k, "ELMAS", f.title, QColor(129, 212, 250));
    } else if (theme == "ALTIN") {
        rr(8 * k, 8 * k, cw - 12 * k, ch - 12 * k, 5, style(QColor(8, 7, 6), PAIR_GOLD.with_alpha(), 2));
        rr(14 * k, 16 * k, cw - 18 * k, ch - 18 * k, 4, style(std::nullopt, QColor(255, 240, 168, 220), 1));
        d.ellipse(Box::circle(cx, cy, 15 * k), Style::outlined(QColor(138, 101, 15), 2 * k));
        write(cx, cy - 2 * k, "A", f.title, QColor(255, 240, 168));
        write(cx, ch - 16 * k, "ROYAL", f.tiny, PAIR_GOLD.with_alpha());
    } else if (theme == "ANTİK") {
        rr(9 * k, 9 * k, cw - 13 * k, ch - 13 * k, 4, style(QColor(234, 215, 164), QColor(123, 74, 31), 1));
        rr(14 * k, 16 * k, cw - 18 * k, ch - 18 * k, 3, style(std::nullopt, QColor(192, 154, 85), 1));
        for (double y = 19 * k; y < ch - 18 * k; y += 10 * k)
            line(15 * k, y, cw - 18 * k, y - 3 * k, QColor(140, 98, 48, 150));
        const QColor ink(79, 47, 21);
        d.ellipse({cx - 7 * k, cy - 19 * k, cx + 7 * k, cy - 5 * k}, Style::outlined(ink, 2 * k));
        line(cx, cy - 5 * k, cx, cy + 22 * k, ink, 2);
        line(cx - 13 * k, cy + 3 * k, cx + 13 * k, cy + 3 * k, ink, 2);
        line(cx, cy + 22 * k, cx - 7 * k, cy + 31 * k, ink, 2);
        line(cx, cy + 22 * k, cx + 7 * k, cy + 31 * k, ink, 2);
    } else {
        // A theme with no back of its own keeps only the body and inner line from pair_card, with
        // "VL" in the border colour.
        write(cx, cy, "VL", f.symbol, border.with_alpha());
    }
}

// One card of the pair on its own transparent image: shadow, body, inner line, then the ace or
// the back.
QImage pair_card(std::string_view theme, const Rgb& colour, const Rgb& border, bool face,
                 const PairFace& look, int run_level, int devil_level, const PairFonts& f) {
    // The card's own image is 43 by 62 units, 129 by 186 pixels at K = 3.
    const double k = K;
    const double cw = 43 * k;
    const double ch = 62 * k;
    QImage shadow = transparent_image(static_cast<int>(cw), static_cast<int>(ch));
    // The shadow box lies 5 units right and 6 down from the body, and is blurred before the body
    // is drawn over it.
    ImageDraw(shadow).rounded_rectangle({7 * k, 8 * k, cw - 2 * k, ch - k}, 7 * k,
                                        Style::filled(BLACK.with_alpha(115)));
    QImage card = transparent_image(static_cast<int>(cw), static_cast<int>(ch));
    composite(card, raster::gaussian_blur(shadow, 2 * k));
    ImageDraw d(card);
    d.rounded_rectangle({2 * k, 2 * k, cw - 6 * k, ch - 6 * k}, 7 * k,
                        Style{colour.with_alpha(), border.with_alpha(), 2 * k});
    d.rounded_rectangle({7 * k, 7 * k, cw - 11 * k, ch - 11 * k}, 4 * k,
                        Style::outlined(WHITE.with_alpha(95), k));
    // The back returns here, so it never gets the ace's ranks or symbol.
    if (!face) {
        draw_pair_back(d, theme, cw, ch, border, run_level, devil_level, f);
        return card;
    }
    // The run theme's ink follows its level, not its PAIR_FACES entry.
    const QColor ink = theme == "RUN_KARTI" ? RUN_GLOWS[static_cast<std::size_t>(run_level - 1)].with_alpha()
                                            : look.ink.with_alpha();
    // Rank letters in the top-left and bottom-right corners.
    d.centred_text(QPointF(12 * k, 15 * k), "A", f.rank, ink);
    d.centred_text(QPointF(cw - 16 * k, ch - 18 * k), "A", f.rank, ink);
    d.centred_text(QPointF(cw / 2, ch / 2 + 4 * k),
                   QString::fromUtf8(look.symbol.data(), static_cast<int>(look.symbol.size())), f.symbol,
                   ink);
    // Only the money theme adds the bank line under the symbol.
    if (theme == "PARA")
        d.centred_text(QPointF(cw / 2, ch - 11 * k), "ROYAL BANK", f.tiny, PAIR_GOLD.with_alpha(230));
    return card;
}

// Lays `layer` over `base` with its top-left at `at`; what falls outside is cut off.
void lay_over(QImage& base, const QImage& layer, QPointF at) {
    // The painter finishes when it goes out of scope at the end of the function, before the caller
    // uses `base` again.
    QPainter painter(&base);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(at, layer);
}

// The text to draw and the font sized for it, its pixel size already multiplied by K.
struct FittedLabel {
    QString text;
    QFont font;
};

// The label at the largest size whose glyphs fit `room` (pixels of the drawing); a label too
// wide even at the smallest size loses characters from its end until it fits.
FittedLabel fit_label(const std::string& label, const QFont& face, double room) {
    // The width helper sets the font's pixel size on each call, so the font returned is the one
    // last measured: the fitting size, or MIN_BADGE_FONT_PX times K once the whole label fails.
    QFont font = face;
    const auto width = [&](const QString& words, int px) {
        font.setPixelSize(px * K);
        return text_bbox(words, font).width();
    };
    // Sizes are tried from 14 down to 7; a label 200 pixels wide at 14 in a room of 180 is tried
    // again at 13, and so on.
    const QString whole = QString::fromStdString(label);
    for (int px = BADGE_FONT_PX; px >= MIN_BADGE_FONT_PX; --px)
        if (width(whole, px) <= room)
            return {whole, font};
    // Keeps one character fewer each step, counted by text::length rather than by byte, down to a
    // single character.
    for (std::size_t keep = text::length(label); keep > 1; --keep) {
        const QString cut = QString::fromStdString(text::cut(label, keep - 1));
        if (width(cut, MIN_BADGE_FONT_PX) <= room)
            return {cut, font};
    }
    // A single character is returned even when it is still wider than the room.
    return {QString::fromStdString(text::cut(label, 1)), font};
}

} // namespace

// The run theme shows its level clamped to 1 to 5, so a level of 9 reads "RUN 5"; an id missing
// from BADGE_LABELS, such as YARIS_CIKISI, becomes "YARIS CIKISI".
std::string badge_label(std::string_view theme_id, int run_level) {
    if (theme_id == "RUN_KARTI")
        return "RUN " + std::to_string(std::clamp(run_level, 1, 5));
    if (const auto label = lookup::value(BADGE_LABELS, theme_id))
        return std::string(*label);
    std::string name(theme_id);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

QImage draw_card_grid_badge(std::string_view theme_id, const ThemeRecord& theme, QSize size,
                            const QFont& face) {
    // The badge is drawn straight at K times the requested size.
    const int W = K * size.width();
    const int H = K * size.height();
    const Rgb border = colour_or(theme.border, "#d4af37");
    const Rgb bg = colour_or(theme.bg, "#111111");
    const Rgb back = colour_or(theme.back, "#222222");

    QImage image = transparent_image(W, H);
    // A zero size gives a null image, which is returned without drawing.
    if (image.isNull())
        return image;
    ImageDraw d(image);
    // A dark shadow sits 3 units right and 4 down from the plaque that covers it.
    d.rounded_rectangle({7.0 * K, 8.0 * K, W - 3.0 * K, H - 2.0 * K}, 10 * K,
                        Style::filled(BLACK.with_alpha(150)));
    const Box plaque{4.0 * K, 4.0 * K, W - 7.0 * K, H - 7.0 * K};
    d.rounded_rectangle(plaque, 10 * K, Style{bg.with_alpha(), border.with_alpha(), 2.0 * K});
    const Box inner = plaque.inset(6 * K);
    d.rounded_rectangle(inner, 7 * K,
                        Style{_blend(bg, back, 0.22).with_alpha(),
                              _blend(border, WHITE, 0.18).with_alpha(190), static_cast<double>(K)});
    // The hatch colour lies between background and border, nearer the background.
    const QColor hatch = _blend(bg, border, 0.38).with_alpha(90);
    const FittedLabel label = fit_label(badge_label(theme_id, theme.run_level), face,
                                        inner.width() - 2 * BADGE_LABEL_CLEARANCE * K);
    // The hatching runs above and below the name, never through it.
    const double label_px = label.font.pixelSize();
    // The label's band is its font pixel size plus 3 units above and below, centred on the image.
    const double label_top = H / 2.0 - label_px / 2.0 - 3 * K;
    const double label_bottom = H / 2.0 + label_px / 2.0 + 3 * K;
    // Hatch lines start 10 units under the inner frame's top, one every 13 units; each slants 4
    // units down and is skipped when it touches the band, so a line at y is kept only if y + 5K
    // lies above the band or y - K below it.
    repeat(static_cast<int>(inner.y0 + 10 * K), 13 * K, static_cast<int>(inner.y1 - 8 * K), [&](int y) {
        if (y + 5 * K < label_top || y - K > label_bottom)
            d.line({QPointF(inner.x0 + 8 * K, y), QPointF(inner.x1 - 8 * K, y + 4 * K)}, hatch, K);
    });

    // The dark copy drawn one unit right and down, before the coloured text, shows as a drop
    // shadow.
    d.centred_text(QPointF(W / 2.0 + K, H / 2.0 + K), label.text, label.font, BLACK.with_alpha(190));
    d.centred_text(QPointF(W / 2.0, H / 2.0), label.text, label.font,
                   _blend(border, WHITE, 0.18).with_alpha());

    // A thin rule 14 units above the bottom, with a dot 22 units left and right of the centre.
    const double y = H - 14.0 * K;
    d.line({QPointF(inner.x0 + 16 * K, y), QPointF(inner.x1 - 16 * K, y)}, border.with_alpha(145), K);
    const QColor dot = _blend(border, WHITE, 0.3).with_alpha(190);
    for (const double x : {W / 2.0 - 22 * K, W / 2.0 + 22 * K})
        d.ellipse(Box::circle(x, y, 2 * K), Style::filled(dot));
    return image;
}

// A known table theme's cloth and accent override `color_code`; the pattern is still chosen by the
// raw theme name in draw_pattern. A size of zero or less is raised to one pixel.
QImage draw_table_preview(std::string_view color_code, QSize size, std::string_view table_theme) {
    const int w = std::max(1, size.width());
    const int h = std::max(1, size.height());
    const auto known = table_themes::find_colors(table_theme);
    const Rgb base = _rgb(known ? known->cloth : color_code, DEFAULT_CLOTH);
    const Rgb accent = _rgb(known ? known->accent : DEFAULT_ACCENT, DEFAULT_ACCENT);

    QImage image = transparent_image(w, h);
    ImageDraw d(image);
    for (int y = 0; y < h; ++y) {
        // Rows brighten from 0.8 of the base at the top to 1.15 at the bottom, clamped to 255: a
        // channel of 200 goes from 160 to 230.
        const double factor = 0.8 + static_cast<double>(y) / std::max(1, h - 1) * 0.35;
        const auto channel = [factor](int c) { return std::clamp(static_cast<int>(c * factor), 0, 255); };
        d.line({QPointF(0, y), QPointF(w - 1, y)}, QColor(channel(base.r), channel(base.g), channel(base.b)));
    }
    draw_pattern(d, table_theme, w, h);
    // The accent frame, an arc and four corner studs 12 pixels in are drawn after the pattern so
    // they sit on top of it.
    d.rounded_rectangle({5, 5, w - 6.0, h - 6.0}, 8, Style::outlined(accent.with_alpha(240), 2));
    d.arc({0.22 * w, 0.3 * h, 0.78 * w, 1.05 * h}, 200, 340, accent.with_alpha(170), 2);
    for (const auto& [x, y] :
         {std::pair<double, double>{12, 12}, {w - 12.0, 12}, {12, h - 12.0}, {w - 12.0, h - 12.0}})
        d.ellipse(Box::circle(x, y, 3), Style{accent.with_alpha(), BLACK.with_alpha(180), 1});
    return image;
}

QImage draw_card_theme_pair(std::string_view theme_id, const ThemeRecord& theme, QSize size,
                            const QFont& face) {
    const int W = K * size.width();
    const int H = K * size.height();
    // Clamped here because RUN_GLOWS is indexed by the level minus one in both card sides.
    const int run_level = std::clamp(theme.run_level, 1, 5);
    const int devil_level = std::clamp(theme.devil_level, 1, 5);
    const Rgb bg = colour_or(theme.bg, "#1a1a1a");
    const Rgb record_face = colour_or(theme.back, "#ffffff");
    // An empty border is given to _rgb as the colour name "gold", with the hex gold as its
    // default.
    const Rgb border = _rgb(theme.border.empty() ? "gold" : theme.border, "#d4af37");
    // The look for a theme missing from PAIR_FACES; every listed theme replaces it.
    PairFace look{theme_id, std::nullopt, "♠", {44, 62, 80}};
    for (const PairFace& known : PAIR_FACES)
        if (known.theme == theme_id)
            look = known;

    QImage image = transparent_image(W, H);
    if (image.isNull())
        return image;
    const auto sized = [&face](int px) {
        QFont font = face;
        font.setPixelSize(px * K);
        return font;
    };
    // Title, rank, symbol and small text, at 10, 14, 26 and 5 pixels times K.
    const PairFonts fonts{sized(10), sized(14), sized(26), sized(5)};
    // The face card uses its PAIR_FACES colour when one is set, else the record's back colour; the
    // back card uses the record's background.
    const QImage front = pair_card(theme_id, look.colour.value_or(record_face), border, true, look, run_level,
                                   devil_level, fonts);
    const QImage back = pair_card(theme_id, bg, border, false, look, run_level, devil_level, fonts);
    // Clockwise on the screen is a positive turn; each turned card gets an image that holds it.
    const QImage front_turned = front.transformed(QTransform().rotate(8), Qt::SmoothTransformation);
    const QImage back_turned = back.transformed(QTransform().rotate(-8), Qt::SmoothTransformation);

    // The back is laid second, at 42 by 6 units, so it covers the face where they overlap; the
    // frame is drawn last over both.
    lay_over(image, front_turned, QPointF(8 * K, 9 * K));
    lay_over(image, back_turned, QPointF(42 * K, 6 * K));
    ImageDraw(image).rounded_rectangle({2.0 * K, 2.0 * K, W - 3.0 * K, H - 3.0 * K}, 8 * K,
                                       Style::outlined(border.with_alpha(190), K));
    return image;
}

} // namespace orvik::catalogue_previews
