#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/card.h"
#include "data/card_themes.h"
#include "data/constants.h"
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

// What of a card moves with the effect phases (the Las Vegas face's light band, the devil shine),
// drawn over the rest of it so that the rest can be kept as a picture. Only for a card with a
// face or back.
// Only what lies left of `visible_width` is drawn: in a row the next card covers the rest.
void draw_moving_parts(const CardPen& pen, const CardLook& look, bool hidden,
                       double visible_width = constants::CARD_SIZE.width);
// Whether the devil shine lies on the cards at this phase; at any other the cards look the same.
bool devil_shine_shows(double shine_phase);
// The Las Vegas back's lights, which take one of three colours as the neon pulses.
std::string_view vegas_back_light(double neon_phase);

// The devil card's flame row across `width`, offsets from the card's top-left corner.
void draw_devil_fixed_flames(const CardPen& pen, double width, double base_b, double peak_b);

} // namespace orvik::card_drawing
