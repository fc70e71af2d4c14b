/*
 * Turns the player's equipped look into a ResultDressing and draws its trimmings around the hand
 * result panel. active_dressing gathers the tier, the rarity and its colour, the hell table and
 * devil card flags and the devil card's level from the item and progression services. The draw
 * functions branch only on those fields. The hell table's sparkles, rings and flames take the
 * place of, or add to, whichever of the devil card, ULTRA or BULUNMAZ looks applies. Every item
 * drawn here carries the result panel's tag, like the panel's own items.
 */
#include "scene/result_dressing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "data/game_config.h"
#include "platform/text.h"
#include "scene/panel_items.h"
#include "scene/result_panels.h"
#include "services/item_service.h"
#include "services/progression_service.h"
#include "ui/round_rect.h"

namespace orvik::result_dressing {

namespace {

using namespace panel_items;

// Each sparkle's size and place come from its index alone, so the same count gives the same
// pattern on every redraw.
constexpr int SPARKLE_COUNT = 34;
constexpr double RING_RADIUS = 22;
// A ring set's colours cycle by ring: ring i takes colours[(i - 1) % size], so the two ULTRA
// colours alternate over its rings.
constexpr std::array<std::string_view, 3> HELL_RINGS{"#4b0500", "#ff3b1f", "#ff9b1f"};
constexpr std::array<std::string_view, 3> DEVIL_RINGS{"#300000", "#ff1919", "#ffcf66"};
constexpr std::array<std::string_view, 2> ULTRA_RINGS{"#40123a", "#ff4fd8"};
constexpr std::array<std::string_view, 3> BULUNMAZ_RINGS{"#6f5412", "#d4af37", "#fff0a8"};
constexpr std::string_view DEVIL_GOLD = "#ffcf66";
constexpr std::string_view DEVIL_RED = "#ff1919";
constexpr std::string_view STAR_COLOR = "#fff0a8";
constexpr std::string_view BADGE_FACE = "#0c0c0c";

// Shared by every item of this file, so the dressing carries the same tag as the panel it
// surrounds.
Tags tags() {
    return {std::string(result_panels::RESULT_PANEL_TAG)};
}

// A label on a small plate of the panel's face, centred on one of the panel's edges at `y`, so
// that nothing drawn on the face (stars, horns, the next-hand button) can run into it. With
// Anchor::E the plate ends at `x`, otherwise it is centred there.
void draw_edge_badge(Canvas& canvas, double x, double y, const std::string& text, std::string_view ink,
                     const Font& font, Anchor anchor) {
    // The plate fits the text: a label 60 wide gives w = 78, and with Anchor::E at x = 500 the
    // plate spans 422 to 500.
    constexpr double PAD_X = 9, PAD_Y = 3;
    const double w = canvas.measure(text, font) + 2 * PAD_X;
    const double h = canvas.line_spacing(font) + 2 * PAD_Y;
    const double left = anchor == Anchor::E ? x - w : x - w / 2;
    // A rim of ink under the face rather than an outline: a rounded rectangle's outline would
    // draw its construction lines across the label.
    const double r = std::min(8.0, h / 2);
    // The ink plate is one pixel larger all round, and the face drawn after it leaves a one-pixel
    // rim; drawn the other way round, the rim would cover the face.
    draw_round_rect(canvas, left - 1, y - h / 2 - 1, w + 2, h + 2, r + 1, shape(ink, "", tags()));
    draw_round_rect(canvas, left, y - h / 2, w, h, r, shape(BADGE_FACE, "", tags()));
    canvas.create_text(left + w / 2, y, label(text, ink, font, tags()));
}

// Unfilled rounded frames around the panel, the i-th (from 1) `step` x i pixels out.
void draw_ring_set(Canvas& canvas, const Rect& p, int count, double step,
                   std::span<const std::string_view> colors) {
    // Rings grow outward by `step`: a count of 3 with a step of 5 gives frames 5, 10 and 15 pixels
    // out, all with RING_RADIUS corners.
    for (int i = 1; i <= count; ++i) {
        const double out = step * i;
        draw_round_rect(canvas, p.x - out, p.y - out, p.w + 2 * out, p.h + 2 * out, RING_RADIUS,
                        shape("", colors[static_cast<std::size_t>(i - 1) % colors.size()], tags()));
    }
}

// Eight stippled triangles along the bottom edge, at least 36 apart or a ninth of the width. Their
// tips rise 36, 46 or 56 above their bases, by i % 3, and their colours alternate.
void draw_flames(Canvas& canvas, const Rect& p) {
    for (int i = 0; i < 8; ++i) {
        const double fx = p.x + 46 + i * std::max(36.0, p.w / 9);
        const double bottom = p.bottom() - 8;
        canvas.create_polygon({fx, bottom, fx + 13, p.bottom() - 44 - (i % 3) * 10, fx + 26, bottom},
                              shape(i % 2 ? "#ff3b1f" : "#ff8a00", "", tags(), 1, Stipple::Gray50));
    }
    // Five stippled 68 by 20 ovals along the bottom, at least 62 apart or a sixth of the width,
    // every other one 8 higher.
    for (int i = 0; i < 5; ++i) {
        const double lx = p.x + 72 + i * std::max(62.0, p.w / 6);
        const double ly = p.bottom() - 28 - (i % 2) * 8;
        canvas.create_oval(lx - 34, ly - 10, lx + 34, ly + 10,
                           shape("#ff3300", "#ffb000", tags(), 1, Stipple::Gray50));
    }
}

// Two triangles mirrored about the panel's middle, each between 42 and 82 in from its side, near
// the top. The level badge sits centred on the bottom edge.
void draw_horns(Canvas& canvas, const Rect& p, int level) {
    const double hy = p.y + 18;
    const ItemOptions horn = shape(DEVIL_RED, DEVIL_GOLD, tags());
    canvas.create_polygon({p.x + 42, hy + 28, p.x + 72, hy - 4, p.x + 82, hy + 38}, horn);
    canvas.create_polygon({p.right() - 42, hy + 28, p.right() - 72, hy - 4, p.right() - 82, hy + 38}, horn);
    draw_edge_badge(canvas, p.cx(), p.bottom(), "ŞEYTAN KARTI LV " + std::to_string(level), DEVIL_GOLD,
                    georgia(10), Anchor::Center);
}

// Even indices put their star on the top row, 26 below the top, and odd ones on the bottom row, 30
// above the bottom.
void draw_stars(Canvas& canvas, const Rect& p) {
    // The next-hand button (at most 170 wide) stands centred on the bottom row: no star peeks out
    // from behind it.
    constexpr double BUTTON_CLEARANCE = 100;
    // With x = 100 and w = 620 the spacing is about 47.7 and cx = 410, so only the bottom stars i
    // = 5 (x ≈ 378) and i = 7 (x ≈ 474) fall within 100 of the middle and are left out.
    for (int i = 0; i < 12; ++i) {
        const double x = p.x + 40 + i * std::max(28.0, p.w / 13);
        const bool bottom = i % 2 == 1;
        if (bottom && std::abs(x - p.cx()) < BUTTON_CLEARANCE)
            continue;
        canvas.create_text(x, p.y + 26 + (bottom ? p.h - 56 : 0), label("✦", STAR_COLOR, segoe(13), tags()));
    }
}

} // namespace

// The flags are set when any active epic source matches exactly. Repeated sources change nothing,
// since each test is an OR. devil_level is read whether or not the devil card is active.
ResultDressing active_dressing(const TableView& view) {
    ResultDressing dressing;
    dressing.tier = item_service::get_active_result_effect_tier(view.progress, view.profile.settings);
    dressing.rarity = item_service::get_active_skin_rarity(view.progress, view.profile.settings);
    dressing.color = item_service::get_rarity_color(dressing.rarity);
    for (const std::string& source : item_service::get_active_epic_effect_sources(view.profile.settings)) {
        dressing.hell_table = dressing.hell_table || source == "HELL_TABLE";
        dressing.devil_card = dressing.devil_card || source == "DEVIL_CARD";
    }
    dressing.devil_level = progression_service::get_devil_card_level(view.progress);
    return dressing;
}

// Clamping the sizes to at least 1 keeps the modulo below defined on a zero-sized canvas. The hell
// table's colours win over the devil card's when both are active.
void draw_sparkles(Canvas& canvas, const ResultDressing& dressing, double w, double h) {
    const int iw = std::max(1, static_cast<int>(w));
    const int ih = std::max(1, static_cast<int>(h));
    for (int i = 0; i < SPARKLE_COUNT; ++i) {
        std::string_view color = dressing.color;
        if (dressing.hell_table)
            color = i % 4 == 0 ? "#ffb000" : "#ff3b1f";
        else if (dressing.devil_card)
            color = i % 5 == 0 ? DEVIL_GOLD : DEVIL_RED;
        // Radii cycle 2, 3, 4 by index.
        const double r = 2 + i % 3;
        // Index i = 0 lands at (23, 37) and i = 1 at (94, 80), wrapped by the canvas size.
        const double x = (71 * i + 23) % iw;
        const double y = (43 * i + 37) % ih;
        canvas.create_oval(x - r, y - r, x + r, y + r, shape(color, "", tags(), 1, Stipple::Gray50));
    }
}

// The hell table's rings do not exclude the others: with the devil card too, both sets draw, 5 and
// 4 pixels apart per ring.
void draw_rings(Canvas& canvas, const ResultDressing& dressing, const Rect& panel) {
    if (dressing.hell_table)
        draw_ring_set(canvas, panel, 3, 5, HELL_RINGS);
    if (dressing.devil_card)
        draw_ring_set(canvas, panel, std::max(2, std::min(3, dressing.devil_level)), 4, DEVIL_RINGS);
    else if (dressing.tier == "ULTRA")
        draw_ring_set(canvas, panel, 2, 4, ULTRA_RINGS);
    else if (dressing.tier == "BULUNMAZ")
        draw_ring_set(canvas, panel, 3, 5, BULUNMAZ_RINGS);
}

// As with the rings, the hell table's flames add to the devil card's horns or the BULUNMAZ stars
// rather than replace them.
void draw_ornaments(Canvas& canvas, const ResultDressing& dressing, const Rect& panel) {
    if (dressing.hell_table)
        draw_flames(canvas, panel);
    if (dressing.devil_card)
        draw_horns(canvas, panel, dressing.devil_level);
    else if (dressing.tier == "BULUNMAZ")
        draw_stars(canvas, panel);
}

void draw_rarity_label(Canvas& canvas, const ResultDressing& dressing, const Rect& panel) {
    // Uses the configured label for the rarity when one exists, else the raw rarity string,
    // upper-cased either way.
    const std::string name =
        text::upper(game_config::rarity_label(dressing.rarity).value_or(dressing.rarity));
    // The badge is centred on the top edge and ends 34 pixels in from the right.
    draw_edge_badge(canvas, panel.right() - 34, panel.y, name, dressing.color, segoe(9), Anchor::E);
}

} // namespace orvik::result_dressing
