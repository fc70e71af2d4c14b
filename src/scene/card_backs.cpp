/*
 * Draws the design on a card's back. draw_back_design picks one drawing through look.is(), and
 * each drawing uses the CardPen in card coordinates around CX, CY. Most designs are fixed shapes
 * and text. LAS_VEGAS takes a colour from look.context.neon_phase, the devil back prints
 * look.devil_level, and the run back takes its colour and dot count from the look. The classic and
 * RETRO themes draw a picture from look.context, and a theme none of the checks names draws
 * nothing here.
 */
#include <string>
#include <tuple>
#include <utility>

#include "scene/card_look.h"

namespace orvik::card_drawing {

namespace {

// Short names for the pen's centre point, which most designs are laid out around.
constexpr double CX = CardPen::CX;
constexpr double CY = CardPen::CY;

void back_spqr(const CardPen& pen) {
    // Two 30-wide ovals side by side meet at CX, with the text drawn over their join.
    pen.oval(CX - 30, CY - 25, CX, CY + 25, "", "#DAA520", 2);
    pen.oval(CX, CY - 25, CX + 30, CY + 25, "", "#DAA520", 2);
    pen.text(CX, CY, "SPQR", "#DAA520", {"Georgia", 16, true});
}

void back_para(const CardPen& pen) {
    pen.round_rect(10, 16, 75, 103, 8, "#0f7a45", "#d4af37", 2);
    pen.rectangle(20, 29, 74, 105, "", "#a7d7a0", 1);
    pen.circle(CX, CY, 18, "", "#d4af37", 2);
    pen.text(CX, CY - 2, "$", "#fff3b0", {"Segoe UI", 36, true});
    pen.text(CX, 107, "ROYAL BANK", "#fff3b0", {"Segoe UI", 7, true});
}

void back_finish_flag(const CardPen& pen) {
    constexpr double CELL = 9;
    // A 5 by 5 checkerboard of 9-pixel cells, 45 wide, centred on CX, CY because it starts 22.5
    // left of and above it; cells where row + col is even take the dark fill.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const double a = CX - 22.5 + col * CELL;
            const double b = CY - 22.5 + row * CELL;
            pen.rectangle(a, b, a + CELL, b + CELL, (row + col) % 2 == 0 ? "#284438" : "#fbf7ea", "", 1);
        }
    }
}

void back_polimer(const CardPen& pen) {
    pen.round_rect(12, 18, 71, 99, 8, "#31566f", "#9bb6c9", 1);
    pen.round_rect(20, 30, 55, 75, 5, "#25475d", "#5f7d91", 1);
    pen.text(CX, CY, "VL", "#cbd9e3", {"Segoe UI", 14, true});
}

void back_tozlu(const CardPen& pen) {
    pen.round_rect(12, 18, 71, 99, 7, "#6a5c4c", "#8a6f48", 1);
    // Each streak rises 3 pixels from left to right and is drawn with the Gray50 stipple.
    for (const double b : {42, 72, 101}) {
        pen.line(22, b, 73, b - 3, "#b99d70", 1, Stipple::Gray50);
    }
    for (const auto& [a, b] : {std::pair{30, 38}, {68, 92}, {48, 58}}) {
        pen.circle(a, b, 2, "#3a2e23", "#3a2e23", 1);
    }
    pen.text(CX, CY, "VL", "#d4c19b", {"Georgia", 13, true});
}

void back_neon_noir(const CardPen& pen) {
    pen.round_rect(10, 14, 75, 107, 9, "#070b12", "#00d5ff", 2);
    pen.round_rect(17, 24, 61, 87, 6, "#101824", "#ff2bd6", 1);
    // The diagonals fall 8 pixels across their width and are drawn before the ring and text, which
    // cover them.
    for (const double b : {35, 52, 69, 86}) {
        pen.line(21, b, 74, b + 8, "#18364a", 1);
    }
    pen.circle(CX, CY, 24, "", "#00d5ff", 2);
    pen.text(CX, CY - 2, "NOIR", "#ff2bd6", {"Consolas", 13, true});
    pen.text(CX, 108, "VL NEON", "#00d5ff", {"Segoe UI", 7, true});
}

void back_karanlik_bar(const CardPen& pen) {
    pen.round_rect(10, 14, 75, 107, 9, "#160f0a", "#c58a45", 2);
    pen.round_rect(17, 22, 61, 91, 6, "#2a1710", "#6b3a1e", 1);
    for (const double b : {34, 50, 66, 82, 98}) {
        pen.line(22, b, 73, b + 5, "#5a321d", 1, Stipple::Gray50);
    }
    pen.line(25, CY - 18, 70, CY - 18, "#f0b35a", 2);
    pen.oval(CX - 16, CY - 4, CX + 16, CY + 20, "", "#e2c28a", 2);
    pen.line(CX - 13, CY + 2, CX + 13, CY + 2, "#8b4a24", 2);
    pen.text(CX, 108, "BAR", "#f0b35a", {"Georgia", 10, true});
}

void back_las_vegas(const CardPen& pen, const CardLook& look) {
    // The glow colour depends only on neon_phase, so the same phase always gives the same back.
    const std::string_view pulse_color = vegas_back_light(look.context.neon_phase);
    pen.round_rect(10, 14, 75, 107, 9, "#050506", "#f7d35f", 2);
    for (const auto& [p, colour, width] :
         {std::tuple{5.0, std::string_view("#281400"), 3.0}, std::tuple{7.0, pulse_color, 2.0}}) {
        pen.round_rect(p, p + 2, 95 - 2 * p, 135 - 2 * p - 4, 11, "", colour, width);
    }
    pen.round_rect(16, 22, 63, 91, 7, "#120014", "#ff2dff", 1);
    for (const double b : {35, 50, 65, 80}) {
        pen.line(22, b, 73, b, "#00d9ff", 1);
    }
    pen.circle(CX, CY, 25, "", "#00d9ff", 2);
    // The same 777 is drawn five times: magenta one pixel left, cyan one pixel right, the pulse
    // colour one pixel up and one down, then the pale face on top.
    const Font sevens{"Georgia", 19, true};
    pen.text(CX - 1, CY - 8, "777", "#ff2dff", sevens);
    pen.text(CX + 1, CY - 8, "777", "#00d9ff", sevens);
    pen.text(CX, CY - 9, "777", pulse_color, sevens);
    pen.text(CX, CY - 7, "777", pulse_color, sevens);
    pen.text(CX, CY - 8, "777", "#fff8d6", sevens);
    pen.text(CX, CY + 14, "VEGAS", "#ff2dff", {"Segoe UI", 8, true});
    pen.text(CX, 108, "ROYAL STRIP", "#f7d35f", {"Segoe UI", 6, true});
}

void back_devil(const CardPen& pen, const CardLook& look) {
    pen.round_rect(8, 12, 79, 111, 9, "#120406", "#ff5a1f", 3);
    pen.round_rect(16, 21, 63, 85, 7, "#25070a", "#ffb000", 1);
    draw_devil_fixed_flames(pen, 95, 112, 94);
    pen.oval(CX - 24, CY - 20, CX + 24, CY + 20, "", "#ffb000", 2);
    pen.text(CX, CY, "666", "#ffb000", {"Georgia", 19, true});
    // The level is printed as given: a devil_level of 3 shows "LV 3".
    pen.text(CX, 108, "LV " + std::to_string(look.devil_level), "#ffcf66", {"Segoe UI", 7, true});
}

void back_altin(const CardPen& pen) {
    pen.round_rect(8, 11, 79, 113, 10, "#080706", "#d4af37", 3);
    pen.round_rect(15, 19, 65, 97, 7, "#151109", "#fff0a8", 1);
    for (const double b : {34, 50, 84, 100}) {
        pen.line(22, b, 73, b, "#8a650f", 1);
    }
    // Two diamonds on CX, each 14 wide and 18 tall: one spans y 27 to 45, and a mirrored one spans
    // y 89 to 107.
    pen.polygon({CX, 27, CX + 7, 36, CX, 45, CX - 7, 36}, "#d4af37", "#fff0a8", 1);
    pen.polygon({CX, 107, CX + 7, 98, CX, 89, CX - 7, 98}, "#d4af37", "#fff0a8", 1);
    pen.circle(CX, CY, 23, "", "#8a650f", 2);
    pen.circle(CX, CY, 17, "", "#fff0a8", 1);
    pen.text(CX, CY - 2, "A", "#fff0a8", {"Georgia", 30, true});
    pen.text(CX, CY + 20, "ROYAL", "#d4af37", {"Segoe UI", 6, true});
}

void back_elmas(const CardPen& pen) {
    pen.round_rect(9, 14, 77, 107, 9, "#10243a", "#e8fbff", 2);
    // An outer and an inner diamond around CX, CY, then white lines joining the outer diamond's
    // opposite tips.
    pen.polygon({CX, 25, 72, CY, CX, 109, 22, CY}, "#b3ecff", "#ffffff", 2);
    pen.polygon({CX, 36, 63, CY, CX, 98, 31, CY}, "#e0f7fa", "#81d4fa", 1);
    pen.line(CX, 25, CX, 109, "#ffffff", 1);
    pen.line(22, CY, 72, CY, "#ffffff", 1);
    // Each tuple is a sparkle at (a, b) with arm length s, drawn as a horizontal and a vertical
    // line, each 2s long.
    for (const auto& [a, b, s] :
         {std::tuple{21, 26, 4}, {74, 31, 3}, {19, 105, 3}, {77, 103, 4}, {47, 17, 3}}) {
        pen.line(a - s, b, a + s, b, "#ffffff", 1);
        pen.line(a, b - s, a, b + s, "#ffffff", 1);
    }
}

void back_antik(const CardPen& pen) {
    pen.round_rect(9, 13, 77, 109, 7, "#ead7a4", "#7b4a1f", 2);
    pen.round_rect(15, 20, 65, 95, 5, "", "#c09a55", 1);
    for (const double b : {29, 46, 63, 82, 101}) {
        pen.line(18, b, 77, b - 3, "#8c6230", 1, Stipple::Gray50);
    }
    pen.oval(CX - 22, CY - 18, CX + 22, CY + 18, "", "#b88732", 2);
    constexpr std::string_view ANKH = "#4f2f15";
    // The figure in ANKH's colour: a ring above centre, a stem from its bottom, a crossbar 4 below
    // centre and two short legs from the stem's foot, all 3 wide.
    pen.oval(CX - 9, CY - 22, CX + 9, CY - 4, "", ANKH, 3);
    pen.line(CX, CY - 4, CX, CY + 25, ANKH, 3);
    pen.line(CX - 16, CY + 4, CX + 16, CY + 4, ANKH, 3);
    pen.line(CX, CY + 25, CX - 9, CY + 37, ANKH, 3);
    pen.line(CX, CY + 25, CX + 9, CY + 37, ANKH, 3);
    pen.text(CX, 108, "ANKH", "#7b4a1f", {"Segoe UI", 7, true});
}

void back_run(const CardPen& pen, const CardLook& look) {
    const std::string_view colour = look.run_color();
    // The run colour draws the frame's outline, the stripes and the level text.
    pen.round_rect(13, 19, 69, 96, 8, "#081018", colour, 2);
    for (const double b : {34, 49, 64, 79, 94}) {
        pen.line(23, b, 72, b + 8, colour, 1);
    }
    pen.text(CX, CY - 8, "RUN", "#fff4be", {"Georgia", 15, true});
    pen.text(CX, CY + 16, "LV " + std::to_string(look.run_level), colour, {"Segoe UI", 11, true});
    // One dot per level, 10 pixels apart from x = 27: run_level 3 puts dots at 27, 37 and 47, and
    // a level of zero or less draws none.
    for (int i = 0; i < look.run_level; ++i) {
        const double a = 27 + 10 * i;
        pen.oval(a - 2, 29, a + 2, 33, "#fff4be", "", 1);
    }
}

// A back picture centred on the card; without the picture the body stays plain.
void back_image(const CardPen& pen, const std::optional<QPixmap>& image) {
    if (image) {
        pen.image(CX, CY, *image);
    }
}

} // namespace

void draw_back_design(const CardPen& pen, const CardLook& look) {
    if (look.is(CLASSIC_THEME_ID)) {
        back_image(pen, look.context.card_back_pixel);
    } else if (look.is("RETRO")) {
        back_image(pen, look.context.card_back_retro);
    } else if (look.is("SPQR")) {
        back_spqr(pen);
    } else if (look.is("PARA")) {
        back_para(pen);
    } else if (look.is("YARIS_CIKISI")) {
        back_finish_flag(pen);
    } else if (look.is("POLIMER")) {
        back_polimer(pen);
    } else if (look.is("TOZLU")) {
        back_tozlu(pen);
    } else if (look.is("NEON_NOIR")) {
        back_neon_noir(pen);
    } else if (look.is("KARANLIK_BAR")) {
        back_karanlik_bar(pen);
    } else if (look.is("LAS_VEGAS")) {
        back_las_vegas(pen, look);
    } else if (look.is(DEVIL_CARD_THEME_ID)) {
        back_devil(pen, look);
    } else if (look.is("ALTIN")) {
        back_altin(pen);
    } else if (look.is("ELMAS")) {
        back_elmas(pen);
    } else if (look.is("ANTİK")) {
        back_antik(pen);
    } else if (look.is(RUN_THEME_ID)) {
        back_run(pen, look);
    }
}

} // namespace orvik::card_drawing
