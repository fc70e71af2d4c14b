/*
 * Draws the menu screens' chrome onto a Canvas as tagged items: a full-window overlay, title
 * plates and framed panels. draw_full_overlay first deletes every item tagged OVERLAY_TAG, then
 * builds its layers from the back forwards and calls draw_title_plate for a non-empty title. Text
 * that sits on a frame line goes through draw_text_ground, which lays a plate of the colour behind
 * the text before the text itself, so the lines drawn earlier stop short beside the glyphs. Each
 * step relies on items created later covering those created before.
 */
#include "ui/ui_panels.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/text.h"
#include "ui/round_rect.h"

namespace orvik::ui_panels {

namespace {

// The anchor is left at ItemOptions' default: draw_panel sets W itself, and draw_text_ground
// treats anything but W as centred.
ItemOptions title_text(std::string_view title, int size, std::string_view fill,
                       const std::vector<std::string>& tags) {
    ItemOptions o;
    o.text = std::string(title);
    o.font = Font{"Georgia", static_cast<double>(size), true};
    o.fill = std::string(fill);
    o.tags = tags;
    return o;
}

// A dark accent (the settings' grey) would vanish on the plate's near-black face: its title is
// written in a lighter tint of it.
std::string title_ink(std::string_view accent) {
    // Lightness is HSL on a 0 to 1 scale: a grey of lightness about 0.27 comes back as a grey of
    // lightness 0.7, while any accent at 0.4 or above is returned unchanged.
    constexpr double DARK = 0.4, TINT = 0.7;
    QColor ink = colors::to_qcolor(accent);
    if (ink.lightnessF() >= DARK)
        return std::string(accent);
    // Qt reports a hue of -1 for a colour with no hue, such as a grey; the clamp turns that into 0
    // so setHslF gets a valid value.
    ink.setHslF(std::max(0.0f, ink.hslHueF()), ink.hslSaturationF(), TINT);
    return ink.name().toStdString();
}

// The title plate's face.
constexpr std::string_view PLATE_FACE = "#050505";

} // namespace

void draw_full_overlay(Canvas& canvas, const std::optional<QPixmap>& backdrop, std::string_view title,
                       std::string_view color, std::string_view accent) {
    const std::vector<std::string> tags{std::string(OVERLAY_TAG)};
    // Deleting first keeps repeated calls from stacking one overlay on another.
    canvas.delete_items(OVERLAY_TAG);
    const auto [iw, ih] = ui_layout::menu_size(canvas);
    const double w = iw;
    const double h = ih;

    if (backdrop) {
        ItemOptions image;
        image.image = *backdrop;
        image.anchor = Anchor::NW;
        image.tags = {std::string(OVERLAY_TAG), std::string(BACKDROP_TAG)};
        canvas.create_image(0, 0, image);
        // A later lower() would also sink any other item tagged BACKDROP_TAG, so the image ends up
        // beneath everything else on the canvas.
        canvas.lower(BACKDROP_TAG);
    } else {
        canvas.create_rectangle(0, 0, w, h, shape_options("#0a0a0a", "", 1, tags));
    }
    ItemOptions dim = shape_options("#000000", "", 1, tags);
    dim.stipple = Stipple::Gray50;
    canvas.create_rectangle(0, 0, w, h, dim);

    // The side margin is 5% of the width, clamped to 58..96: a width of 1280 gives 64, a width of
    // 800 gives 58, and a width of 2000 gives 96.
    const int content_x = std::max(58, std::min(96, static_cast<int>(0.05 * w)));
    // For h = 900 the top becomes 108 and, on the next line, the bottom becomes 900 - 76 = 824.
    const int content_top = std::max(102, static_cast<int>(0.12 * h));
    const double content_bottom = h - std::max(70, static_cast<int>(0.085 * h));

    // Three nested frames, each 5 further in and 1 thicker than the last.
    for (const auto& [inset, line] : {std::pair{24, 1}, {29, 2}, {34, 3}}) {
        canvas.create_rectangle(inset, inset, w - inset, h - inset, shape_options("", accent, line, tags));
    }
    canvas.create_rectangle(content_x, content_top, w - content_x, content_bottom,
                            shape_options(color, accent, 2, tags));
    canvas.create_rectangle(content_x + 8, content_top + 8, w - content_x - 8, content_bottom - 8,
                            shape_options("", "#ffffff", 1, tags));

    if (!title.empty()) {
        // The plate is centred 42 above the content's top but no higher than y = 70: a top of 108
        // gives 66, which is raised to 70.
        draw_title_plate(canvas, w / 2, std::max(70, content_top - 42), title, accent, tags);
    }

    // Four studs, one near each corner of the content plate, 18 in from both edges.
    constexpr double stud_in = 18;
    constexpr double stud_r = 6;
    for (const double sx : {content_x + stud_in, w - content_x - stud_in}) {
        for (const double sy : {content_top + stud_in, content_bottom - stud_in}) {
            canvas.create_oval(sx - stud_r, sy - stud_r, sx + stud_r, sy + stud_r,
                               shape_options(accent, "#fff7d0", 1, tags));
        }
    }
}

// Room kept around a text on its ground, clear of the frames' lines.
constexpr double TEXT_GROUND_PAD = 4;

void draw_text_ground(Canvas& canvas, double x, double y, const ItemOptions& words, std::string_view ground,
                      const std::vector<std::string>& tags) {
    const QMarginsF ink = canvas.ink_extent(words.text, words.font);
    const double width = canvas.measure(words.text, words.font);
    // For a W anchor at x = 100 with a text 60 wide, the ground runs from 96 to 164 after padding.
    const double left = words.anchor == Anchor::W ? x : x - width / 2;
    // The height comes from the ink's extents above and below y, rounded up, so the ground follows
    // the glyphs rather than the full line height.
    canvas.create_rectangle(left - TEXT_GROUND_PAD, y - std::ceil(ink.top()) - TEXT_GROUND_PAD,
                            left + width + TEXT_GROUND_PAD, y + std::ceil(ink.bottom()) + TEXT_GROUND_PAD,
                            shape_options(ground, "", 1, tags));
}

void draw_title_plate(Canvas& canvas, double cx, double cy, std::string_view title, std::string_view accent,
                      const std::vector<std::string>& tags) {
    const int size = ui_layout::standard_title_size(title, 18, 14);
    const int chars = static_cast<int>(text::length(title));
    // The width is 13 per character plus 86, clamped to 230..420: 10 characters give 230, 20 give
    // 346 and 30 give 420.
    const double width = std::min(420, std::max(230, 13 * chars + 86));
    const double left = cx - width / 2;

    draw_round_rect(canvas, left, cy - 19, width, 38, 10, shape_options(PLATE_FACE, accent, 2, tags));
    constexpr double RULE_TOP = 11, SHADOW = 2, CLEARANCE = 2;
    // The title and its shadow stand above the rule whatever the face's metrics, on a ground of
    // the plate's face that stops the frame's seams beside them.
    const ItemOptions words = title_text(title, size, title_ink(accent), tags);
    const double ink_bottom = canvas.ink_extent(words.text, words.font).bottom();
    // y stays at cy unless the ink would come within CLEARANCE + SHADOW of the rule at cy + 11.
    // With an ink bottom of 5 the bound is cy + 2, so y stays cy; with 9 it is cy - 2, and the
    // text is raised.
    const double y = std::min(cy, cy + RULE_TOP - CLEARANCE - SHADOW - ink_bottom);
    // The ground is centred halfway between the text and its shadow; its 4 of padding covers the 1
    // each way.
    draw_text_ground(canvas, cx + SHADOW / 2, y + SHADOW / 2, words, PLATE_FACE, tags);
    ItemOptions bar = shape_options(accent, "", 1, tags);
    bar.stipple = Stipple::Gray50;
    canvas.create_rectangle(left + 22, cy + RULE_TOP, left + width - 22, cy + RULE_TOP + 3, bar);
    // The black shadow is created before the coloured words so that the words stack above it.
    canvas.create_text(cx + SHADOW, y + SHADOW, title_text(title, size, "#000000", tags));
    canvas.create_text(cx, y, words);
}

Rect draw_panel(Canvas& canvas, const Rect& rect, std::string_view title, std::string_view accent,
                const std::vector<std::string>& tags, std::string_view fill, bool inner, int title_size) {
    // A hard shadow offset 5 right and 6 down, drawn first so the panel covers all of it except
    // that offset.
    canvas.create_rectangle(rect.left() + 5, rect.top() + 6, rect.right() + 5, rect.bottom() + 6,
                            shape_options(PANEL_SHADOW, "", 1, tags));
    draw_round_rect(canvas, rect.x, rect.y, rect.w, rect.h, 16, shape_options(fill, accent, 2, tags));
    constexpr double inset = 14;
    // The inner frame is drawn only when both sides exceed 44, which leaves it more than 16 across
    // after the 14 inset on each side.
    if (inner && rect.w > 44 && rect.h > 44) {
        draw_round_rect(canvas, rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset, 11,
                        shape_options(PANEL_INNER_BG, PANEL_MUTED_LINE, 1, tags));
    }
    if (!title.empty()) {
        ItemOptions t =
            title_text(title, ui_layout::standard_title_size(title, title_size, 10), "gold", tags);
        t.anchor = Anchor::W;
        const double x = rect.left() + 18;
        const double y = rect.top() + 22;
        // The ground takes the colour that lies behind the title, so it blends into the panel.
        draw_text_ground(canvas, x, y, t, inner ? PANEL_INNER_BG : fill, tags);
        canvas.create_text(x, y, t);
    }
    return rect;
}

} // namespace orvik::ui_panels
