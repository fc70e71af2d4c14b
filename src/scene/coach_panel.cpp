/*
 * Draws the hint panel at the table's right under the shoe: a title, one row per move the coach
 * lists with its value as a signed percentage (the best move in gold on a green band), and the
 * dealer's bust chance under a rule. draw_coach_panel draws only when hints are on, the coach
 * advises for this round and the worked odds belong to the current spot. It builds the rows and a
 * key naming every line, marking the best, then hands still_pictures the key, an area slightly
 * wider than the box, the tags and a callback that draws the panel onto a blank canvas.
 */
#include "scene/coach_panel.h"

#include <string>
#include <vector>

#include "game/coach.h"
#include "scene/panel_items.h"
#include "ui/round_rect.h"
#include "ui/ui_panels.h"

namespace orvik::coach_panel {

namespace {

using namespace panel_items;

constexpr double PANEL_WIDTH = 250;
constexpr double RIGHT_MARGIN = 30;
// Below the shoe, whose cards reach 210 px down the table.
constexpr double PANEL_TOP = 226;
// The frame's seams run 16 px inside its top and bottom edges: the lines keep clear of them.
constexpr double TITLE_Y = 30;
constexpr double ROWS_TOP = 44;
// Each band is drawn 2 px shorter than its row, leaving a 2 px gap between bands.
constexpr double ROW_HEIGHT = 23;
constexpr double FOOT_HEIGHT = 48;
constexpr double INSET = 18;
constexpr std::string_view TITLE = "İPUCU";
constexpr std::string_view ACCENT = "#d4af37";
constexpr std::string_view BEST_FILL = "#1d6b3a";

struct Row {
    std::string label;
    std::string value;
    bool best;
};

Font values_font() {
    return Font{.family = "Consolas", .size = 11, .bold = true};
}

void draw(Canvas& canvas, const Rect& box, const std::vector<Row>& rows, const std::string& bust_line) {
    const Tags tags{std::string(COACH_PANEL_TAG)};
    ui_panels::draw_panel(canvas, box, "", ACCENT, tags, "#0b141c");
    canvas.create_text(box.x + INSET, box.y + TITLE_Y,
                       label(std::string(TITLE), "gold", georgia(11), tags, Anchor::W));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = box.y + ROWS_TOP + ROW_HEIGHT * static_cast<double>(i);
        const Row& row = rows[i];
        if (row.best)
            draw_round_rect(canvas, box.x + 10, y, box.w - 20, ROW_HEIGHT - 2, 6, shape(BEST_FILL, "", tags));
        // The label and value of a row share one ink colour and one vertical centre, the label
        // anchored at the left inset and the value at the right.
        const std::string_view ink = row.best ? "gold" : "#fff7df";
        const double cy = y + (ROW_HEIGHT - 2) / 2;
        canvas.create_text(box.x + INSET, cy, label(row.label, ink, segoe(11), tags, Anchor::W));
        canvas.create_text(box.right() - INSET, cy, label(row.value, ink, values_font(), tags, Anchor::E));
    }
    const double foot = box.bottom() - FOOT_HEIGHT;
    canvas.create_line({box.x + INSET, foot + 5, box.right() - INSET, foot + 5}, shape("#3a3320", "", tags));
    canvas.create_text(box.x + INSET, foot + 20,
                       label(bust_line, "#a9c7d9", segoe(9, false), tags, Anchor::W));
}

} // namespace

// Height is 44 + 23 per row + 48, so three rows give 161. The box's right edge sits 30 px from the
// canvas's right edge, and the height argument is not used.
Rect panel_box(double w, double /*h*/, std::size_t rows) {
    const double height = ROWS_TOP + ROW_HEIGHT * static_cast<double>(rows) + FOOT_HEIGHT;
    return {w - RIGHT_MARGIN - PANEL_WIDTH, PANEL_TOP, PANEL_WIDTH, height};
}

void draw_coach_panel(const TableView& view, double w, double h) {
    const std::optional<CoachState::Worked>& worked = view.coach.worked;
    // Odds worked out for another spot or deck count are never shown.
    if (!view.profile.settings.hint_on || !coach::advises(view.round) || !worked ||
        worked->spot != coach::spot_of(view.round, static_cast<int>(view.profile.settings.deck_count)))
        return;
    const coach::Advice advice = coach::advise(view.round, worked->odds);
    // An advice with no choices draws nothing at all.
    if (advice.choices.empty())
        return;

    // The picture is named by its lines, the lit ones marked.
    std::vector<Row> rows;
    Tags names{std::string(COACH_PANEL_TAG), text_picture_tag(std::string(TITLE))};
    std::string key = "coach_panel";
    for (const coach::Choice& choice : advice.choices) {
        Row row{std::string(coach::move_label(choice.move)), coach::signed_percent(choice.value),
                coach::is_best(advice, choice.move)};
        const std::string line = row.label + "  " + row.value;
        // Each line adds "|" to the key, or "|*" for the best move, so two advices that differ
        // only in which move is best get different keys.
        key += (row.best ? "|*" : "|") + line;
        names.push_back(text_picture_tag(line));
        rows.push_back(std::move(row));
    }
    const std::string bust_line = "Kasa batma olasılığı: " + coach::percent(advice.dealer_bust);
    names.push_back(text_picture_tag(bust_line));
    key += "|" + bust_line;

    const Rect box = panel_box(w, h, rows.size());
    // The area reaches 2 px beyond the box at the left and top, 7 px at the right and 8 px at the
    // bottom.
    still_pictures(view).place(*view.widgets.canvas, QString::fromStdString(key),
                               QRectF(box.x - 2, box.y - 2, box.w + 9, box.h + 10), std::move(names),
                               [&](Canvas& blank) { draw(blank, box, rows, bust_line); });
}

} // namespace orvik::coach_panel
