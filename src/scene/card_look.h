#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/card.h"
#include "data/card_themes.h"
#include "scene/card_pen.h"
#include "scene/card_renderer.h"

// The pieces of one card drawing, shared by the files that draw backs, faces and face texts.
namespace orvik::card_drawing {

using card_themes::CardTheme;
using card_themes::CLASSIC_THEME_ID;
using card_themes::DEVIL_CARD_THEME_ID;
using card_themes::RUN_THEME_ID;

// Glow, back and face colour of the run card by run level 1..5.
inline constexpr std::array<std::string_view, 5> RUN_COLORS{"#00d084", "#00bcd4", "#3498db", "#9b59b6",
                                                            "#f1c40f"};

// Everything a design reads, resolved once per card.
struct CardLook {
    std::string theme; // normalised id; selects the theme's rules even without a table entry
    const CardTheme& entry;
    int devil_level; // 1..5, 1 unless the theme is the devil card
    int run_level;   // 1..5
    const CardDrawContext& context;

    bool is(std::string_view theme_id) const { return theme == theme_id; }
    std::string_view run_color() const { return RUN_COLORS[run_level - 1]; }
};

void draw_back_design(const CardPen& pen, const CardLook& look);
void draw_face_design(const CardPen& pen, const CardLook& look);
void draw_face_text(const CardPen& pen, const CardLook& look, const Card& card);

// The devil card's flame row across `width`, offsets from the card's top-left corner.
void draw_devil_fixed_flames(const CardPen& pen, double width, double base_b, double peak_b);
// The devil card's shine streak over the rectangle (a1, b1)-(a2, b2) at the given phase.
void draw_devil_card_shine(const CardPen& pen, double a1, double b1, double a2, double b2, double phase);

// x mod m with the sign of m, for fractional phases.
double phase_mod(double x, double m);
// The Las Vegas theme's light pulse, 0..1, one cycle every 48 phase steps.
double vegas_pulse(double neon_phase);

} // namespace orvik::card_drawing
