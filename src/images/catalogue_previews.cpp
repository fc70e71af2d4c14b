#include "images/catalogue_previews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

#include "data/lookup.h"
#include "data/table_themes.h"
#include "images/colors.h"
#include "images/image_draw.h"
#include "platform/text.h"

namespace orvik::catalogue_previews {

namespace {

constexpr int K = 3; // supersampling of the badge
constexpr int BADGE_FONT_PX = 14;
constexpr std::string_view DEFAULT_CLOTH = "#0a3d19";
constexpr std::string_view DEFAULT_ACCENT = "#00ff66";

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

Rgb colour_or(std::string_view text, std::string_view fallback) {
    return _rgb(text.empty() ? fallback : text, fallback);
}

void centred_text(QImage& image, QPointF centre, const QString& words, const QFont& font,
                  const QColor& colour) {
    const QRectF ink = text_bbox(words, font);
    const QPointF origin(centre.x() - ink.center().x(), centre.y() - ink.center().y());
    ImageDraw(image).text(origin, words, font, colour);
}

// Calls `step` for v = from, from + by, ... while v is below `below`.
void repeat(int from, int by, int below, const std::function<void(int)>& step) {
    for (int v = from; v < below; v += by)
        step(v);
}

void draw_pattern(ImageDraw& d, std::string_view theme, int w, int h) {
    const auto line = [&d](double x1, double y1, double x2, double y2, QColor colour, double width = 1) {
        d.line({QPointF(x1, y1), QPointF(x2, y2)}, colour, width);
    };
    const auto ellipse_at = [&d](double x, double y, double rx, double ry, const Style& style) {
        d.ellipse({x - rx, y - ry, x + rx, y + ry}, style);
    };
    if (theme == "SIYAH MERMER") {
        repeat(-h, 18, w + h, [&](int i) { line(i, h, i + h, 0, QColor(235, 235, 235, 42)); });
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
        d.arc({0.66 * w, 0.1 * h, 0.88 * w, 0.36 * h}, 70, 285, QColor(210, 235, 255, 170), 2);
    } else if (theme == "KAHVE MASASI") {
        repeat(10, 18, h, [&](int y) { line(0, y, w, y - 3, QColor(36, 19, 9, 55)); });
        for (const auto& [fx, fy] : {std::pair{0.32, 0.38}, std::pair{0.68, 0.58}})
            ellipse_at(fx * w, fy * h, 4, 4, Style{QColor(18, 12, 8), QColor(112, 63, 28), 1});
    } else if (theme == "ESKI MUSAMBA") {
        repeat(-h, 16, w + h, [&](int i) {
            line(i, 0, i + h, h, QColor(210, 228, 138, 42));
            line(i + 7, 0, i + h + 7, h, QColor(13, 42, 23, 45));
        });
        repeat(9, 16, h, [&](int y) { line(0, y, w, y + 1, QColor(18, 53, 31, 55)); });
        repeat(8, 28, w, [&](int x) { line(x, 4, x + 7, h - 5, QColor(127, 152, 83, 48)); });
    } else if (theme == "CEHENNEM MASASI") {
        repeat(-h, 18, w + h, [&](int i) { line(i, h, i + h, 0, QColor(255, 90, 31, 75), 2); });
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
        for (const auto& [fx, fy, length, colour] : dashes) {
            const double x = fx * w;
            const double y = fy * h;
            line(x - length / 2, y, x + length / 2, y, colour);
            QColor faint = colour;
            faint.setAlpha(105);
            line(x - length / 3, y + 3, x + length / 3, y + 3, faint);
        }
    } else if (theme == "STANDART") {
        repeat(0, 8, w, [&](int x) { line(x, 0, x - h / 3, h, QColor(255, 255, 255, 12)); });
        repeat(0, 8, h, [&](int y) { line(0, y, w, y, QColor(0, 0, 0, 24)); });
    } else {
        repeat(-h, 18, w, [&](int i) { line(i, 0, i + h, h, QColor(0, 0, 0, 45)); });
    }
}

} // namespace

std::string badge_label(std::string_view theme_id, int run_level) {
    if (theme_id == "RUN_KARTI")
        return "RUN " + std::to_string(std::clamp(run_level, 1, 5));
    if (const auto label = lookup::value(BADGE_LABELS, theme_id))
        return std::string(*label);
    std::string name(theme_id);
    std::replace(name.begin(), name.end(), '_', ' ');
    return text::cut(name, 8);
}

QImage draw_card_grid_badge(std::string_view theme_id, const BadgeColours& colours, int run_level, QSize size,
                            const QFont& face) {
    const int W = K * size.width();
    const int H = K * size.height();
    const Rgb border = colour_or(colours.border, "#d4af37");
    const Rgb bg = colour_or(colours.bg, "#111111");
    const Rgb back = colour_or(colours.back, "#222222");

    QImage image = transparent_image(W, H);
    ImageDraw d(image);
    d.rounded_rectangle({7.0 * K, 8.0 * K, W - 3.0 * K, H - 2.0 * K}, 10 * K,
                        Style::filled(BLACK.with_alpha(150)));
    const Box plaque{4.0 * K, 4.0 * K, W - 7.0 * K, H - 7.0 * K};
    d.rounded_rectangle(plaque, 10 * K, Style{bg.with_alpha(), border.with_alpha(), 2.0 * K});
    const Box inner = plaque.inset(6 * K);
    d.rounded_rectangle(inner, 7 * K,
                        Style{_blend(bg, back, 0.22).with_alpha(),
                              _blend(border, WHITE, 0.18).with_alpha(190), static_cast<double>(K)});
    const QColor hatch = _blend(bg, border, 0.38).with_alpha(90);
    repeat(static_cast<int>(inner.y0 + 10 * K), 13 * K, static_cast<int>(inner.y1 - 8 * K), [&](int y) {
        d.line({QPointF(inner.x0 + 8 * K, y), QPointF(inner.x1 - 8 * K, y + 4 * K)}, hatch, K);
    });

    QFont font = face;
    font.setPixelSize(BADGE_FONT_PX * K);
    const QString label = QString::fromStdString(badge_label(theme_id, run_level));
    centred_text(image, QPointF(W / 2.0 + K, H / 2.0 + K), label, font, BLACK.with_alpha(190));
    centred_text(image, QPointF(W / 2.0, H / 2.0), label, font, _blend(border, WHITE, 0.18).with_alpha());

    const double y = H - 14.0 * K;
    d.line({QPointF(inner.x0 + 16 * K, y), QPointF(inner.x1 - 16 * K, y)}, border.with_alpha(145), K);
    const QColor dot = _blend(border, WHITE, 0.3).with_alpha(190);
    for (const double x : {W / 2.0 - 22 * K, W / 2.0 + 22 * K})
        d.ellipse(Box::circle(x, y, 2 * K), Style::filled(dot));
    return image;
}

QImage draw_table_preview(std::string_view color_code, QSize size, std::string_view table_theme) {
    const int w = std::max(1, size.width());
    const int h = std::max(1, size.height());
    const auto known = table_themes::find_colors(table_theme);
    const Rgb base = _rgb(known ? known->cloth : color_code, DEFAULT_CLOTH);
    const Rgb accent = _rgb(known ? known->accent : DEFAULT_ACCENT, DEFAULT_ACCENT);

    QImage image = transparent_image(w, h);
    ImageDraw d(image);
    for (int y = 0; y < h; ++y) {
        const double factor = 0.8 + static_cast<double>(y) / std::max(1, h - 1) * 0.35;
        const auto channel = [factor](int c) { return std::clamp(static_cast<int>(c * factor), 0, 255); };
        d.line({QPointF(0, y), QPointF(w - 1, y)}, QColor(channel(base.r), channel(base.g), channel(base.b)));
    }
    draw_pattern(d, table_theme, w, h);
    d.rounded_rectangle({5, 5, w - 6.0, h - 6.0}, 8, Style::outlined(accent.with_alpha(240), 2));
    d.arc({0.22 * w, 0.3 * h, 0.78 * w, 1.05 * h}, 200, 340, accent.with_alpha(170), 2);
    for (const auto& [x, y] :
         {std::pair<double, double>{12, 12}, {w - 12.0, 12}, {12, h - 12.0}, {w - 12.0, h - 12.0}})
        d.ellipse(Box::circle(x, y, 3), Style{accent.with_alpha(), BLACK.with_alpha(180), 1});
    return image;
}

} // namespace orvik::catalogue_previews
