#include "images/button_plate.h"

#include <algorithm>

#include "images/colors.h"
#include "images/image_draw.h"
#include "images/raster.h"

namespace orvik {

namespace {

struct PlateColours {
    Rgb base, dark, light, glow, led;
    Rgb gold = _rgb("#d4af37");
    Rgb bright_gold = _rgb("#fff0a8");
};

PlateColours plate_colours(std::string_view colour, const constants::ButtonColors& scheme) {
    PlateColours c;
    c.base = _rgb(colour, scheme.dark);
    c.dark = _rgb(scheme.dark, "#1a1a1a");
    c.light = _rgb(scheme.light, "#ffffff");
    c.glow = _rgb(scheme.glow, "#ffffff");
    c.led = _rgb(scheme.led, "#ffffff");
    return c;
}

// The panel's vertical gradient, light at the top through the base colour to a dark bottom,
// clipped to the inner rounded box.
QImage panel_layer(int W, int H, const Box& inner, double radius, const PlateColours& c) {
    const Rgb top = _blend(c.light, c.base, 0.55);
    const Rgb middle = _blend(c.base, c.dark, 0.22);
    const Rgb bottom = _blend(c.dark, BLACK, 0.36);
    QImage layer = transparent_image(W, H);
    ImageDraw draw(layer);
    const double span = std::max(1.0, inner.y1 - inner.y0);
    for (int y = static_cast<int>(inner.y0); y < static_cast<int>(inner.y1); ++y) {
        const double q = (y - inner.y0) / span;
        const Rgb row = q < 0.42 ? _blend(top, middle, q / 0.42) : _blend(middle, bottom, (q - 0.42) / 0.58);
        draw.line({{inner.x0, static_cast<double>(y)}, {inner.x1, static_cast<double>(y)}}, row.with_alpha());
    }
    QImage clip = empty_mask(W, H);
    ImageDraw(clip).rounded_rectangle(inner, radius, Style::filled(QColor(0, 0, 0, 255)));
    replace_alpha(layer, clip);
    return layer;
}

// A white highlight whose alpha comes from a softened copy of its own shape, so it fades at the
// edges and leaves a faint dark fringe around the white.
QImage shine_layer(int W, int H, const Box& shine, double r, int k) {
    QImage layer = transparent_image(W, H);
    ImageDraw(layer).rounded_rectangle(shine, std::max(1.0, r - 9 * k), Style::filled(WHITE.with_alpha()));
    QImage mask = empty_mask(W, H);
    ImageDraw(mask).rounded_rectangle(shine, std::max(1.0, r - 6 * k), Style::filled(QColor(0, 0, 0, 180)));
    replace_alpha(layer, raster::gaussian_blur(mask, 2 * k));
    return layer;
}

// Where the plate sits in its w by h box (unscaled): the shadow needs room right and below.
constexpr int PLATE_SIDE = 7, PLATE_TOP = 6, PLATE_BOTTOM = 9, RIM = 5;

int end_cap_width(int w) {
    return std::max(10, static_cast<int>(w * 0.07));
}

// A plate too narrow for its end caps and a label between them (a pager arrow) has neither caps
// nor the lights along its rim: its face is the label's.
bool has_end_caps(int w) {
    return w - 2 * (PLATE_SIDE + RIM) >= 4 * end_cap_width(w);
}

} // namespace

QSize plate_label_room(int w, int h) {
    constexpr int CLEARANCE = 5;
    const int inner_width = w - 2 * (PLATE_SIDE + RIM);
    const int inner_height = h - PLATE_TOP - PLATE_BOTTOM - 2 * RIM;
    // A line's spacing includes its leading, which may overhang the inner rim a little.
    constexpr int LEADING = 4;
    const int caps = has_end_caps(w) ? end_cap_width(w) : 0;
    return {std::max(12, inner_width - 2 * (caps + CLEARANCE)), std::max(12, inner_height + LEADING)};
}

QImage draw_button_plate(int w, int h, std::string_view colour, const constants::ButtonColors& scheme,
                         std::string_view state) {
    const int k = PLATE_SUPERSAMPLING;
    const int W = w * k, H = h * k;
    const bool hover = state == "hover";
    const bool pressed = state == "pressed";
    const PlateColours col = plate_colours(colour, scheme);

    const double p = pressed ? 2 * k : 0;
    const double r = std::max(8, std::min(16, h / 3)) * k;
    const Box plate{static_cast<double>(PLATE_SIDE * k), PLATE_TOP * k + p,
                    static_cast<double>(W - PLATE_SIDE * k), H - PLATE_BOTTOM * k + p};
    const Box inner = plate.inset(RIM * k);
    const double inner_r = std::max(1.0, r - 5 * k);

    QImage canvas = transparent_image(W, H);
    {
        QImage shadow = transparent_image(W, H);
        ImageDraw(shadow).rounded_rectangle(
            {plate.x0 + 4 * k, plate.y0 + 6 * k, plate.x1 + 4 * k, plate.y1 + 8 * k}, r,
            Style::filled(BLACK.with_alpha(170)));
        composite(canvas, raster::gaussian_blur(shadow, 4 * k));
    }
    {
        QImage glow = transparent_image(W, H);
        ImageDraw(glow).rounded_rectangle(plate, r,
                                          Style::outlined(col.glow.with_alpha(hover ? 145 : 70), 3.0 * k));
        composite(canvas, raster::gaussian_blur(glow, hover ? 4 * k : 2 * k));
    }

    ImageDraw draw(canvas);
    draw.rounded_rectangle(plate, r, Style{QColor(9, 9, 9), col.gold.with_alpha(), 2.0 * k});
    composite(canvas, panel_layer(W, H, inner, inner_r, col));
    draw.rounded_rectangle(plate, r, Style::outlined(col.bright_gold.with_alpha(210), 1.0 * k));
    draw.rounded_rectangle(inner, inner_r, Style::outlined(col.gold.with_alpha(235), 1.0 * k));
    draw.rounded_rectangle(inner.inset(4 * k), std::max(1.0, r - 9 * k),
                           Style::outlined(col.light.with_alpha(90), 1.0 * k));

    // End caps with a rivet each.
    const double cw = end_cap_width(w) * k;
    for (const double cx : {inner.x0 + cw / 2, inner.x1 - cw / 2}) {
        if (!has_end_caps(w))
            break;
        const Box cap{cx - cw / 2, inner.y0 + 5 * k, cx + cw / 2, inner.y1 - 5 * k};
        draw.rounded_rectangle(cap, 5 * k, Style{QColor(8, 8, 8, 140), col.gold.with_alpha(180), 1.0 * k});
        draw.ellipse(Box::circle(cx, (cap.y0 + cap.y1) / 2, 3 * k),
                     Style{col.bright_gold.with_alpha(240), QColor(40, 30, 8, 200), 1});
    }

    const Box shine{inner.x0 + 8 * k, inner.y0 + 4 * k, inner.x1 - 8 * k,
                    inner.y0 + static_cast<int>((inner.y1 - inner.y0) * 0.43)};
    composite(canvas, shine_layer(W, H, shine, r, k));

    const int leds = has_end_caps(w) ? std::max(2, std::min(6, w / 42)) : 0;
    const double step = (inner.x1 - inner.x0 - 40 * k) / std::max(1, leds - 1);
    for (int i = 0; i < leds; ++i) {
        const double x = inner.x0 + 20 * k + i * step;
        for (const double y : {inner.y0 + 4 * k, inner.y1 - 4 * k}) {
            draw.ellipse(Box::circle(x, y, 1.7 * k), Style::filled(col.led.with_alpha(hover ? 235 : 155)));
        }
    }

    if (pressed) {
        QImage shade = transparent_image(W, H);
        ImageDraw(shade).rounded_rectangle(inner, inner_r, Style::filled(BLACK.with_alpha(48)));
        composite(canvas, shade);
    }
    return canvas;
}

} // namespace orvik
