#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include <QPointF>

#include "scene/card_look.h"

namespace orvik::card_drawing {

namespace {

constexpr std::array<std::string_view, 5> FLAME_COLORS{"#ff8a00", "#ff3300", "#ffb000", "#ff4a12", "#ff9f1a"};

// The shine is visible for 14 of every 64 phase steps.
constexpr double SHINE_CYCLE = 64;
constexpr double SHINE_STEPS = 14;

struct ShineStrand {
    double offset;
    std::string_view colour;
    double width;
};

constexpr std::array<ShineStrand, 3> SHINE_STRANDS{{
    {-7, "#fff2b8", 2},
    {0, "#ffd166", 5},
    {7, "#fff8db", 2},
}};

// x mod m with the sign of m, for fractional phases.
double phase_mod(double x, double m) {
    const double r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

// The light pulse, 0..1, one cycle every 48 phase steps.
double vegas_pulse(double neon_phase) {
    return 0.5 + 0.5 * std::sin(2 * std::numbers::pi * neon_phase / 48);
}

// The part of the segment from `a` to `b` left of x = `right`, if any: what shows of a card's
// moving parts when the next card of a row lies over the rest.
std::optional<std::pair<QPointF, QPointF>> left_of(double right, QPointF a, QPointF b) {
    if (a.x() > b.x())
        std::swap(a, b);
    if (a.x() >= right)
        return std::nullopt;
    if (b.x() > right)
        b = a + (b - a) * ((right - a.x()) / (b.x() - a.x()));
    return std::pair{a, b};
}

// The devil card's shine streak over the rectangle (a1, b1)-(a2, b2) at the given phase.
void draw_devil_card_shine(const CardPen& pen, double a1, double b1, double a2, double b2, double phase,
                           double right) {
    const double width = std::max(1.0, a2 - a1);
    const double height = std::max(1.0, b2 - b1);
    if (!devil_shine_shows(phase))
        return;
    const double t = phase_mod(phase, SHINE_CYCLE);
    const double c0 = -height + t / 13 * (width + height);
    for (const ShineStrand& strand : SHINE_STRANDS) {
        // The strand is the line ly = lx + c in coordinates local to (a1, b1); keep its crossings
        // with the rectangle's border.
        const double c = c0 + strand.offset;
        std::vector<std::pair<double, double>> points;
        const auto keep_if = [&](bool inside, double lx, double ly) {
            if (inside) {
                points.emplace_back(lx, ly);
            }
        };
        keep_if(0 <= c && c <= height, 0, c);
        keep_if(0 <= width + c && width + c <= height, width, width + c);
        keep_if(0 <= -c && -c <= width, -c, 0);
        keep_if(0 <= height - c && height - c <= width, height - c, height);
        if (points.size() >= 2) {
            if (const auto seen = left_of(right, {a1 + points[0].first, b1 + points[0].second},
                                          {a1 + points[1].first, b1 + points[1].second}))
                pen.line(seen->first.x(), seen->first.y(), seen->second.x(), seen->second.y(), strand.colour,
                         strand.width, Stipple::Gray50);
        }
    }
}

// The light band running down the Las Vegas face, and its colour flicker.
void vegas_face_band(const CardPen& pen, double phase, double right) {
    const double pulse = vegas_pulse(phase);
    const std::string_view neon = phase_mod(phase, 16) < 8 ? "#ff2dff" : "#00d9ff";
    const std::string_view glow = pulse > 0.62 ? "#fff7b0" : "#d4af37";
    const double band = 42 + phase_mod(phase, 24) / 23 * 50;
    if (const auto seen = left_of(right, {22, band}, {73, band}))
        pen.line(seen->first.x(), band, seen->second.x(), band, glow, 2);
    if (const auto seen = left_of(right, {25, band + 3}, {70, band + 3}))
        pen.line(seen->first.x(), band + 3, seen->second.x(), band + 3, neon, 1);
}

} // namespace

void draw_moving_parts(const CardPen& pen, const CardLook& look, bool hidden, double visible_width) {
    const CardDrawContext& context = look.context;
    if (look.is("LAS_VEGAS")) {
        if (!hidden)
            vegas_face_band(pen, context.neon_phase, visible_width);
    } else if (look.is(DEVIL_CARD_THEME_ID)) {
        hidden ? draw_devil_card_shine(pen, 18, 23, 77, 102, context.shine_phase, visible_width)
               : draw_devil_card_shine(pen, 14, 15, 81, 108, context.shine_phase, visible_width);
    }
}

bool devil_shine_shows(double shine_phase) {
    return phase_mod(shine_phase, SHINE_CYCLE) < SHINE_STEPS;
}

std::string_view vegas_back_light(double neon_phase) {
    const double pulse = vegas_pulse(neon_phase);
    return pulse > 0.66 ? "#fff7b0" : pulse > 0.32 ? "#f7d35f" : "#b8860b";
}

void draw_devil_fixed_flames(const CardPen& pen, double width, double base_b, double peak_b) {
    const double left = 0.25 * width;
    const double right = 0.75 * width;
    const double step = std::max(7.0, (right - left) / 5);
    pen.rectangle(left - 3, base_b - 5, right + 3, base_b + 2, "#2a0500", "", 1);
    for (int i = 0; i < 5; ++i) {
        const double fx = left + i * step;
        const double peak = i % 2 == 1 ? peak_b + 4 : peak_b;
        pen.polygon({fx, base_b, fx + 0.38 * step, peak, fx + 0.76 * step, base_b}, FLAME_COLORS[i], "", 1);
    }
    for (int i = 0; i < 4; ++i) {
        const double fx = left + 0.24 * step + i * step;
        pen.polygon({fx, base_b, fx + 0.24 * step, peak_b + 10, fx + 0.48 * step, base_b}, "#ffd166", "", 1);
    }
}

} // namespace orvik::card_drawing
