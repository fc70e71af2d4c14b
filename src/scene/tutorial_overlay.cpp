/*
 * Draws the tutorial's panels onto the table canvas. draw_tutorial_overlay picks at most one panel
 * from the tutorial state: the welcome modal first, then a lesson's result, then the running
 * lesson's panel. Each panel tags its canvas items with its own tag. Its buttons go into the
 * view's result_widgets list with both that tag and the shared widget tag. The lesson panel sits
 * in the band between the dealer's total and the player's row. Its goal badge and glow come from
 * optional callbacks in tutorial_queries, and each is skipped when its callback is unset.
 */
#include "scene/tutorial_overlay.h"

#include <algorithm>
#include <string>

#include "data/tutorial_lessons.h"
#include "scene/card_spots.h"
#include "scene/panel_items.h"
#include "scene/panel_widgets.h"
#include "scene/result_panels.h"
#include "ui/round_rect.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::tutorial_overlay {

namespace {

using namespace panel_items;

constexpr std::string_view INTRO_TAG = "tutorial_intro";
constexpr std::string_view PANEL_TAG = "tutorial_panel";
constexpr std::string_view RESULT_TAG = "tutorial_result";
constexpr std::string_view WIDGET_TAG = "tutorial_widget";
constexpr std::string_view PANEL_FILL = "#071018";
constexpr std::string_view GREEN = "#2ecc71";
constexpr double BADGE_RADIUS = 8;
// Below the dealer's total.
constexpr double LESSON_BAND_TOP = 258;
// Space kept between the lesson panel and the player's row or the split marker below it.
constexpr double LESSON_GAP = 12;
// The marker over a split hand in play, from the canvas's bottom edge.
constexpr double SPLIT_MARKER_RISE = 302;
constexpr double LESSON_HEIGHT = 136;
constexpr double LESSON_MIN_HEIGHT = 104;

// Steps outside the scenario list are clamped to the first or last lesson; e.g. step 7 with five
// lessons shows lesson index 4.
const game_data::TutorialLesson& lesson(const TableView& view) {
    const auto& lessons = game_data::tutorial_scenarios();
    return lessons[static_cast<std::size_t>(
        std::clamp<int>(view.tutorial.step, 0, static_cast<int>(lessons.size()) - 1))];
}

// A label whose text wraps at `wrap` pixels; label builds the rest of the options.
ItemOptions wrapped(std::string text, std::string_view fill, const Font& font, double wrap, const Tags& tags,
                    Anchor anchor) {
    ItemOptions o = label(std::move(text), fill, font, tags, anchor);
    o.wrap_width = wrap;
    return o;
}

// Dims the whole table under a stipple, then draws the welcome modal. Its two buttons sit 240
// apart about the modal's centre: one starts the lessons and one leaves to the main menu.
void draw_intro(const TableView& view, Canvas& canvas, double w, double h) {
    const Tags tags{std::string(INTRO_TAG)};
    dim_canvas(canvas, w, h, "black", Stipple::Gray50, tags);
    const Rect modal = ui_layout::canvas_modal_rect(w, h, 760, 360, 40, 40);
    ui_panels::draw_panel(canvas, modal, "", "gold", tags, PANEL_FILL, true);
    canvas.create_text(modal.cx(), modal.y + 54,
                       label("Blackjack Orvik'E HOŞ GELDİN", "gold", georgia(23), tags));
    canvas.create_text(modal.cx(), modal.y + 150,
                       block("Bu eğitimde blackjack oyununun temel kurallarını oynayarak öğreneceksin.\n\n"
                             "Hazır senaryolarla kazanmayı, 21'i geçince patlamayı, beraberliği,\n"
                             "double ve split hamlelerini adım adım deneyeceksin.",
                             "#fff7df", segoe(13), modal.w - 90, tags));
    const std::vector<std::string> buttons{std::string(INTRO_TAG), std::string(WIDGET_TAG)};
    panel_widgets::place_panel_button(view, view.widgets.result_widgets, modal.cx() - 120,
                                      modal.bottom() - 70, "EĞİTİMİ BAŞLAT", std::string(GREEN),
                                      &GameActions::start_tutorial, 210, 52, buttons);
    panel_widgets::place_panel_button(view, view.widgets.result_widgets, modal.cx() + 120,
                                      modal.bottom() - 70, "ANA MENÜ", "#555", &GameActions::finish_tutorial,
                                      150, 52, buttons);
}

// The lesson panel lies between the dealer's total and the player's cards (or the marker over
// the hand in play), so that both hands stay in sight; on a short band it is lower, its lines
// closer together.
Rect lesson_panel_rect(const TableView& view, double w, double h) {
    // The width is 54% of the canvas, cut to whole pixels and held between 620 and 860; at w =
    // 1400 that gives 756.
    const double pw = std::min(860.0, std::max(620.0, static_cast<double>(static_cast<int>(w * 0.54))));
    const double top = LESSON_BAND_TOP;
    // The band ends LESSON_GAP above the player's row, or above the split marker when the hand is
    // split.
    const double bottom =
        h - (view.round.is_split ? SPLIT_MARKER_RISE : card_spots::PLAYER_ROW_RISE) - LESSON_GAP;
    // The height is held to 104..136 and centred in the band. E.g. h = 720 with a split hand gives
    // bottom 720 - 302 - 12 = 406, a band of 148, a panel of 136 and 6 spare above it. When the
    // band is under 104, the panel keeps 104 and starts at the band's top.
    const double ph = std::clamp(bottom - top, LESSON_MIN_HEIGHT, LESSON_HEIGHT);
    return {(w - pw) / 2, top + std::max(0.0, (bottom - top - ph) / 2), pw, ph};
}

// Lays out the title at the left, an optional goal badge at the right, and the goal line and the
// tutorial's message below. Each row's y offset is multiplied by `row`, so a shrunk panel keeps
// its lines inside.
void draw_lesson(const TableView& view, Canvas& canvas, double w, double h) {
    const Tags tags{std::string(PANEL_TAG)};
    const Rect panel = lesson_panel_rect(view, w, h);
    const double pw = panel.w;
    const double row = panel.h / LESSON_HEIGHT;
    ui_panels::draw_panel(canvas, panel, "", GREEN, tags, PANEL_FILL, true);
    const game_data::TutorialLesson& current = lesson(view);
    const std::string title = current.title.empty() ? "EĞİTİM" : std::string(current.title);
    canvas.create_text(panel.x + 28, panel.y + 26 * row, label(title, "gold", georgia(15), tags, Anchor::W));
    // Both queries are optional callbacks; if either is unset the badge stays empty. The goal line
    // then gets the full width (pw - 56) instead of leaving room for the badge (pw - 220).
    const auto primary = view.tutorial_queries.primary_action ? view.tutorial_queries.primary_action() : "";
    const std::string badge =
        view.tutorial_queries.action_label ? view.tutorial_queries.action_label(primary) : "";
    if (!badge.empty()) {
        // A 150 x 32 box centred on the title's line, 24 in from the panel's right edge. The black
        // rectangle offset by 5, 6 behind it is its shadow.
        const Rect box{panel.right() - 174, panel.y + 26 * row - 16, 150, 32};
        // Corners small enough that the frame's seams pass above and below the words.
        canvas.create_rectangle(box.x + 5, box.y + 6, box.right() + 5, box.bottom() + 6,
                                shape("#000000", "", tags));
        draw_round_rect(canvas, box.x, box.y, box.w, box.h, BADGE_RADIUS,
                        shape("#101010", "#f1c40f", tags, 2));
        canvas.create_text(box.cx(), box.y + box.h / 2, label("HEDEF: " + badge, "#f1c40f", segoe(9), tags));
    }
    canvas.create_text(panel.x + 28, panel.y + 58 * row,
                       wrapped(std::string(current.goal), "#8fb6d3", segoe(10),
                               pw - (badge.empty() ? 56 : 220), tags, Anchor::W));
    canvas.create_text(panel.x + 28, panel.y + 94 * row,
                       wrapped(view.tutorial.message, "#fff7df", segoe(11), pw - 56, tags, Anchor::W));
    // The glow is asked for on every redraw of the lesson panel; with no callback set none is
    // asked for.
    if (view.tutorial_queries.ensure_glow)
        view.tutorial_queries.ensure_glow();
}

// Precondition: round_result holds a value, which draw_tutorial_overlay checks before calling.
void draw_result(const TableView& view, Canvas& canvas, double w, double h) {
    const TutorialResult& result = *view.tutorial.round_result;
    const Tags tags{std::string(RESULT_TAG)};
    const Rect modal = result_panels::panel_above_hand(w, h, 650, 260, 42);
    dim_canvas(canvas, w, h, "black", Stipple::Gray75, tags);
    ui_panels::draw_panel(canvas, modal, "", GREEN, tags, PANEL_FILL, true);
    canvas.create_text(
        modal.cx(), modal.y + 44,
        label(result.title.empty() ? "DERS TAMAMLANDI" : result.title, "gold", georgia(20), tags));
    // A split lesson reports both hands on one line; any other lesson shows its single result
    // text.
    const std::string line = result.split_results ? "1. EL: " + result.split_results->first +
                                                        "   2. EL: " + result.split_results->second
                                                  : result.result;
    canvas.create_text(modal.cx(), modal.y + 88, label(line, GREEN, segoe(15), tags));
    canvas.create_text(modal.cx(), modal.y + 138,
                       block(result.done, "#fff7df", segoe(12), modal.w - 70, tags));
    // On the last step the button reads as finishing, but it calls next_tutorial_lesson either
    // way. With five lessons, step 4 is last because 4 + 1 >= 5.
    const bool last = view.tutorial.step + 1 >= static_cast<int>(game_data::tutorial_scenarios().size());
    panel_widgets::place_panel_button(view, view.widgets.result_widgets, modal.cx(), modal.bottom() - 56,
                                      last ? "EĞİTİMİ BİTİR" : "SONRAKİ DERS", std::string(GREEN),
                                      &GameActions::next_tutorial_lesson, 190, 50,
                                      {std::string(RESULT_TAG), std::string(WIDGET_TAG)});
}

} // namespace

// Does nothing without a live canvas. With no intro, no result and an empty message, nothing is
// drawn.
void draw_tutorial_overlay(const TableView& view, double w, double h) {
    if (!view.widgets.canvas)
        return;
    Canvas& canvas = *view.widgets.canvas;
    if (view.tutorial.intro_visible)
        draw_intro(view, canvas, w, h);
    else if (view.tutorial.round_result)
        draw_result(view, canvas, w, h);
    else if (!view.tutorial.message.empty())
        draw_lesson(view, canvas, w, h);
}

} // namespace orvik::tutorial_overlay
