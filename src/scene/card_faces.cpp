/*
 * Draws the fixed background design of a card face for each theme that has one. draw_face_design
 * picks one painter per theme id; a theme it does not match gets no design from here. Each painter
 * only issues pen calls, and later shapes cover earlier ones, so the order inside a painter sets
 * what shows. The rank and symbol text are not drawn here: draw_face_text in card_face_text.cpp
 * handles them. draw_moving_parts in card_effects.cpp handles the animated parts.
 */
#include <string>
#include <tuple>
#include <utility>

#include "scene/card_look.h"

namespace orvik::card_drawing {

namespace {

void face_antik(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 9, "#ead7a4", "#8c6230", 1);
    for (const double b : {18, 31, 44, 57, 70, 83, 96, 109}) {
        pen.line(11, b, 84, b - 3, "#c49a5a", 1);
    }
    for (const auto& [a, b, r] : {std::tuple{21, 47, 9}, {72, 91, 7}, {52, 25, 5}}) {
        pen.circle(a, b, r, "#d9bd7f", "", 1);
    }
    // A vertical line at x 47, the same x at which draw_face_text centres the suit symbol.
    pen.line(47, 38, 47, 95, "#b88732", 1);
}

// Painter for the theme id "YARIS_CIKISI".
void face_finish_flag(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 9, "#fbf7ea", "#2e8b57", 2);
    for (const double b : {32, 48, 64, 80, 96}) {
        pen.line(16, b, 79, b + 2, "#d8dfcf", 1);
    }
    pen.line(20, 36, 74, 36, "#2e8b57", 2);
}

void face_las_vegas(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 9, "#fff2c6", "#d4af37", 3);
    // This frame spans 19..76 by 38..96, around the band vegas_face_band moves: x 22..73, heights
    // 42 up to about 92.
    pen.rectangle(19, 38, 76, 96, "", "#6b5420", 1);
    // Two diamonds, centred at (47, 40) and (47, 97), above and below the frame.
    pen.polygon({47, 32, 54, 40, 47, 48, 40, 40}, "#d4af37", "#16120a", 1);
    pen.polygon({47, 105, 54, 97, 47, 89, 40, 97}, "#d4af37", "#16120a", 1);
}

void face_devil(const CardPen& pen, const CardLook& look) {
    pen.round_rect(5, 5, 85, 125, 10, "#160406", "#ff5a1f", 3);
    pen.round_rect(12, 13, 71, 109, 7, "#22070a", "#ffb000", 1);
    // With width 95, the flames run from 23.75 to 71.25 with a step of max(7, 9.5) = 9.5. Their
    // bases are at 123, and their peaks reach 104, or 108 for the odd flames.
    draw_devil_fixed_flames(pen, 95, 123, 104);
    pen.arc(29, 43, 65, 88, 210, 120, "#ffb000", 2);
    // Devil card levels add detail: below 3 only the frame, flames and arc show, 3 adds the oval,
    // and 5 adds the "666" text.
    if (look.devil_level >= 3) {
        pen.oval(34, 50, 61, 86, "", "#ff3300", 1);
    }
    if (look.devil_level >= 5) {
        pen.text(47, 103, "666", "#ffcf66", {"Georgia", 9, true});
    }
}

void face_retro(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 10, "#05050a", "#00ffff", 2);
    pen.round_rect(11, 13, 73, 109, 7, "#080019", "#ff00ff", 1);
    for (const double b : {88, 99, 110, 120}) {
        pen.line(16, b, 79, b, "#28104a", 1);
    }
    for (const double g : {20, 30, 40, 54, 64, 74}) {
        // Six lines share the start (47, 76) and fan out to different x values at height 121.
        pen.line(47, 76, g, 121, "#132f46", 1);
    }
    pen.oval(29, 37, 65, 73, "", "#ff00ff", 1);
    for (const double b : {48, 56, 64}) {
        pen.line(33, b, 61, b, "#00ffff", 1);
    }
    pen.text(47, 90, "RETRO", "#00ffff", {"Consolas", 8, true});
}

void face_neon_noir(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 10, "#070b12", "#00d5ff", 2);
    pen.round_rect(13, 17, 69, 101, 7, "#0c1420", "#ff2bd6", 1);
    pen.line(28, 35, 67, 35, "#00d5ff", 1);
    pen.line(28, 100, 67, 100, "#ff2bd6", 1);
    for (const double b : {52, 70, 88}) {
        // Gray50 stipple draws these lines half-filled, so they read fainter than the solid lines.
        pen.line(30, b, 65, b + 3, "#17344a", 1, Stipple::Gray50);
    }
}

void face_karanlik_bar(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 10, "#1a100c", "#c58a45", 2);
    pen.round_rect(12, 14, 71, 107, 7, "#24150f", "#70401f", 1);
    pen.line(18, 34, 77, 34, "#f0b35a", 1);
    pen.line(18, 101, 77, 101, "#f0b35a", 1);
    for (const double b : {51, 69, 87}) {
        pen.line(18, b, 77, b + 4, "#4a2a18", 1, Stipple::Gray50);
    }
    pen.line(32, 72, 63, 72, "#e2c28a", 2);
    pen.line(36, 78, 59, 78, "#8b4a24", 1);
    pen.text(47, 94, "BAR", "#f0b35a", {"Georgia", 9, true});
}

void face_polimer(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 10, "#f3f6f8", "#a8b7c1", 1);
    pen.round_rect(12, 14, 71, 107, 7, "", "#d9e1e6", 1);
}

void face_tozlu(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 8, "#dfcba5", "#9a8156", 1);
    pen.round_rect(12, 14, 71, 107, 5, "", "#c0a06b", 1);
    for (const double b : {44, 78, 108}) {
        pen.line(16, b, 79, b - 4, "#b8975e", 1, Stipple::Gray50);
    }
    pen.circle(27, 45, 3, "#c2aa7f", "", 1);
    pen.circle(69, 79, 2, "#c2aa7f", "", 1);
}

void face_geometri(const CardPen& pen) {
    // Plain rectangles give this face square corners, where most other themes use round_rect.
    pen.rectangle(6, 7, 89, 128, "#f7f7ee", "#607d8b", 1);
    pen.rectangle(13, 15, 82, 120, "", "#c9d2ce", 1);
    pen.line(24, 35, 71, 35, "#c9d2ce", 1);
    pen.line(24, 100, 71, 100, "#c9d2ce", 1);
    pen.line(47, 43, 47, 92, "#d6ddd9", 1);
    pen.line(27, 67, 67, 67, "#d6ddd9", 1);
    // A diamond centred at (47, 67), where the two guide lines above cross.
    pen.polygon({47, 48, 59, 67, 47, 86, 35, 67}, "", "#607d8b", 1);
}

void face_elmas(const CardPen& pen) {
    pen.round_rect(5, 5, 85, 125, 9, "#f7fdff", "#b3ecff", 1);
    pen.round_rect(13, 18, 69, 99, 7, "", "#dff8ff", 1);
    // A diamond with points at 39, 63 and 88; the two lines after it trace its diagonals.
    pen.polygon({47, 39, 62, 63, 47, 88, 32, 63}, "#e5fbff", "#81d4fa", 1);
    pen.line(47, 39, 47, 88, "#ffffff", 1);
    pen.line(32, 63, 62, 63, "#b3ecff", 1);
}

void face_altin(const CardPen& pen) {
    pen.rectangle(7, 8, 88, 127, "#fff4cf", "#d4af37", 2);
    pen.rectangle(13, 15, 82, 120, "", "#8a650f", 1);
    pen.line(20, 35, 75, 35, "#d4af37", 2);
    pen.line(20, 100, 75, 100, "#d4af37", 2);
    pen.line(24, 46, 71, 88, "#fff0a8", 1);
    pen.line(71, 46, 24, 88, "#ead17a", 1);
    pen.line(31, 66, 63, 66, "#d4af37", 1);
    // Each pair is the centre of a corner diamond of half-size 4; adding 0.0 and 4.0 turns the int
    // pair into doubles for the polygon's coordinate list.
    for (const auto& [p, q] : {std::pair{17, 20}, {78, 20}, {17, 115}, {78, 115}}) {
        pen.polygon({p + 0.0, q - 4.0, p + 4.0, q + 0.0, p + 0.0, q + 4.0, p - 4.0, q + 0.0}, "#d4af37",
                    "#8a650f", 1);
    }
}

void face_run(const CardPen& pen, const CardLook& look) {
    const std::string_view colour = look.run_color();
    pen.round_rect(4, 4, 87, 127, 10, "#071119", "#1c2f35", 1);
    // The inner border thickens to 2 from run level 4.
    pen.round_rect(9, 10, 77, 115, 8, "#0d1d25", colour, look.run_level >= 4 ? 2 : 1);
    pen.line(18, 21, 76, 21, "#fff4be", 1);
    pen.line(18, 114, 76, 114, "#fff4be", 1);
    pen.oval(27, 45, 68, 86, "", colour, 2);
    pen.oval(33, 51, 62, 80, "", "#fff4be", 1);
    pen.text(47, 62, "RUN", "#fff4be", {"Georgia", 10, true});
    pen.text(47, 75, "LV " + std::to_string(look.run_level), colour, {"Segoe UI", 8, true});
    // One dot per level, 9 apart from x 29: level 3 gives centres 29, 38 and 47, each a 4×4 oval
    // between heights 33 and 37.
    for (int i = 0; i < look.run_level; ++i) {
        const double a = 29 + 9 * i;
        pen.oval(a - 2, 33, a + 2, 37, colour, "#fff4be", 1);
    }
}

} // namespace

// The first matching id wins, and each id appears once, so branch order matters only for
// readability.
void draw_face_design(const CardPen& pen, const CardLook& look) {
    if (look.is("ANTİK")) {
        face_antik(pen);
    } else if (look.is("YARIS_CIKISI")) {
        face_finish_flag(pen);
    } else if (look.is("LAS_VEGAS")) {
        face_las_vegas(pen);
    } else if (look.is(DEVIL_CARD_THEME_ID)) {
        face_devil(pen, look);
    } else if (look.is("RETRO")) {
        face_retro(pen);
    } else if (look.is("NEON_NOIR")) {
        face_neon_noir(pen);
    } else if (look.is("KARANLIK_BAR")) {
        face_karanlik_bar(pen);
    } else if (look.is("POLIMER")) {
        face_polimer(pen);
    } else if (look.is("TOZLU")) {
        face_tozlu(pen);
    } else if (look.is("GEOMETRI")) {
        face_geometri(pen);
    } else if (look.is("ELMAS")) {
        face_elmas(pen);
    } else if (look.is("ALTIN")) {
        face_altin(pen);
    } else if (look.is(RUN_THEME_ID)) {
        face_run(pen, look);
    }
}

} // namespace orvik::card_drawing
