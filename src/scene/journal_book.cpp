/*
 * Draws the hand journal in two forms: a small closed book at the table's left edge with the count
 * of entries, and an open book over the whole table listing up to twelve of the newest entries.
 * The book's cover is built once as a still picture, and only the count is drawn live on top of
 * it. In the open book, entries go into two columns of at most six each, and an entry that runs
 * past the bottom of the page moves to the next column. Clicks on the closed book or on the open
 * book's X go to toggle_hand_journal, which flips journal_open and redraws the scene through
 * game_screen_ui::render_scene.
 */
#include "scene/journal_book.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "data/lookup.h"
#include "scene/game_screen_ui.h"
#include "ui/round_rect.h"

namespace orvik::journal_book {

namespace {

// Every item of the closed book carries this tag, which is how the next redraw deletes it and how
// clicks and pointer changes are bound to it.
constexpr std::string_view BOOK_TAG = "journal_book";
// Every item of the open book carries this tag, each entry's lines included; the X additionally
// carries CLOSE_TAG.
constexpr std::string_view OVERLAY_TAG = "journal_overlay";
constexpr std::string_view CLOSE_TAG = "journal_close";

constexpr double BOOK_X = 42;
// SHOWN_ENTRIES equals COLUMNS times ROWS, so both the count cap and the column break in the
// layout loop stop at twelve entries.
constexpr std::size_t SHOWN_ENTRIES = 12;
constexpr std::size_t COLUMNS = 2;
constexpr std::size_t ROWS = 6;
// An entry's first line, its totals 17 px below, and the room to the next entry.
constexpr double TOTALS_DROP = 17;
// When an entry has no coach's lines, the next entry starts this far below the top of the current
// one.
constexpr double ENTRY_HEIGHT = 34;
// HINT_GAP goes below each wrapped hint; ENTRY_GAP is added once after the last hint, and only
// when the entry has hints.
constexpr double HINT_GAP = 1;
constexpr double ENTRY_GAP = 6;
// The entries start this far below the page's top and end this far above its bottom.
constexpr double ENTRIES_TOP = 84;
constexpr double ENTRIES_BOTTOM = 30;

// Matched against the exact result string; any result not listed is drawn in OTHER_RESULT_COLOR.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> RESULT_COLORS{{
    {"KAZANDI", "#0b7a3b"},
    {"KAYBETTİ", "#8b1e12"},
    {"BERABERE", "#1e5f8a"},
    {"PES", "#5c4c3d"},
    {"BUST", "#8b1e12"},
}};
constexpr std::string_view OTHER_RESULT_COLOR = "#3b2415";

// Options for a filled shape with a single tag; an empty outline means the shape has no border.
ItemOptions shape(std::string_view tag, std::string fill, std::string outline = "", double width = 1) {
    ItemOptions o;
    o.fill = std::move(fill);
    o.outline = std::move(outline);
    o.width = width;
    o.tags = {std::string(tag)};
    return o;
}

// Options for a line: the colour is stored as the fill and no outline is set.
ItemOptions stroke(std::string_view tag, std::string colour, double width, Stipple stipple = Stipple::None) {
    ItemOptions o;
    o.fill = std::move(colour);
    o.width = width;
    o.stipple = stipple;
    o.tags = {std::string(tag)};
    return o;
}

ItemOptions label(std::string_view tag, std::string text, std::string colour, Font font,
                  Anchor anchor = Anchor::Center) {
    ItemOptions o;
    o.text = std::move(text);
    o.fill = std::move(colour);
    o.font = std::move(font);
    o.anchor = anchor;
    o.tags = {std::string(tag)};
    return o;
}

// A tag's left clicks toggle the journal.
void bind_toggle(const TableView& view, Canvas& canvas, std::string_view tag) {
    // The view is captured by reference, so it must outlive this binding on the canvas.
    canvas.bind(std::string(tag), CanvasEventType::LeftPress,
                [&view](const CanvasEvent&) { toggle_hand_journal(view); });
}

// A total stored as a JSON string is shown without quotes; any other JSON value is shown as its
// dump, so the number 21 reads "21".
std::string text_of(const nlohmann::ordered_json& score) {
    return score.is_string() ? score.get<std::string>() : score.dump();
}

// Draws an entry at `top` of a column `width` wide, its items also tagged `tag`, and returns
// where the next one starts: the coach's lines, wrapped within the column, follow its two lines.
double draw_entry(Canvas& canvas, const JournalEntry& entry, double left, double top, double width,
                  const std::string& tag) {
    // Adds the entry's own tag to each item, so the overlay can measure the whole entry with bbox
    // and delete it as one unit.
    const auto tagged = [&tag](ItemOptions o) {
        o.tags.push_back(tag);
        return o;
    };
    const std::string colour(lookup::value(RESULT_COLORS, entry.result).value_or(OTHER_RESULT_COLOR));
    // The first line follows the form "#no: result  $bet -> net"; for no 3, result "PES" and bet
    // 20, it starts "#3: PES  $20 -> ".
    canvas.create_text(
        left, top,
        tagged(label(OVERLAY_TAG,
                     "#" + std::to_string(entry.no) + ": " + entry.result + "  $" +
                         std::to_string(entry.bet) + " -> " + entry.net,
                     colour, Font{.family = "Segoe UI", .size = 10, .bold = true}, Anchor::NW)));
    canvas.create_text(
        left + 4, top + TOTALS_DROP,
        tagged(label(OVERLAY_TAG,
                     "O:" + text_of(entry.player) + " / K:" + text_of(entry.dealer) + "  " + entry.mode,
                     "#5b3718", Font{.family = "Segoe UI", .size = 8, .italic = true}, Anchor::NW)));
    double next = top + ENTRY_HEIGHT;
    for (const std::string& hint : entry.hints) {
        // Each hint wraps at the column width and sits 2 px above `next`. Its real bottom then
        // sets the next position, so a hint that wraps onto three lines pushes everything below it
        // down by three lines.
        ItemOptions line =
            tagged(label(OVERLAY_TAG, hint, "#7a3b10", Font{.family = "Segoe UI", .size = 8}, Anchor::NW));
        line.wrap_width = width;
        const ItemId id = canvas.create_text(left + 4, next - 2, line);
        // When the canvas reports no box, a zero-size rectangle at `next` stands in, so `next`
        // grows by HINT_GAP alone.
        next = canvas.bbox(id).value_or(QRectF(left, next, 0, 0)).bottom() + HINT_GAP;
    }
    return entry.hints.empty() ? next : next + ENTRY_GAP;
}

} // namespace

void draw_hand_journal_book(const TableView& view, double /*w*/, double h) {
    if (!view.widgets.canvas)
        return;
    Canvas& canvas = *view.widgets.canvas;
    // Deletes the previous book's items first, so redrawing does not stack copies on top of each
    // other.
    canvas.delete_items(std::string(BOOK_TAG));
    const double x = BOOK_X;
    // The larger bound wins over the smaller: for h = 800, min(580, 192) gives 192; for h = 300,
    // min(80, 72) gives 72, which is raised to 106.
    const double y = std::max(106.0, std::min(h - 220, h * 0.24));

    // The book never changes but for its count of hands.
    still_pictures(view).place(canvas, QStringLiteral("journal_book"), QRectF(x - 9, y - 2, 142, 118),
                               {std::string(BOOK_TAG)},
                               [x, y](Canvas& blank) { draw_book_cover(blank, x, y); });
    // The count sits near the cover's top right and is the only part drawn live, because it is the
    // only part that changes.
    canvas.create_text(x + 104, y + 14,
                       label(BOOK_TAG, std::to_string(view.journal.entries.size()), "#ffef9e",
                             Font{.family = "Segoe UI", .size = 8, .bold = true}));

    bind_toggle(view, canvas, BOOK_TAG);
    const std::string tag(BOOK_TAG);
    // The pointer becomes a hand when it enters any book item and returns to the default when it
    // leaves.
    canvas.bind(tag, CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(tag, CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

// Draws onto whichever canvas it is handed: a soft stippled shadow, the cover, an inset page, a
// spine at x + 58 and five pairs of ink strokes tilted 2 px, one on each side of the spine.
void draw_book_cover(Canvas& canvas, double x, double y) {
    ItemOptions shadow = shape(BOOK_TAG, "black");
    shadow.stipple = Stipple::Gray50;
    canvas.create_oval(x - 7, y + 88, x + 130, y + 114, shadow);
    draw_round_rect(canvas, x, y, 118, 92, 9, shape(BOOK_TAG, "#3b2415", "#d4af37", 2));
    draw_round_rect(canvas, x + 9, y + 9, 100, 74, 6, shape(BOOK_TAG, "#ead7a4", "#8c6230", 1));
    canvas.create_line({x + 58, y + 10, x + 58, y + 82}, stroke(BOOK_TAG, "#b88732", 1));
    for (const double d : {24, 36, 48, 60, 72}) {
        const ItemOptions ink = stroke(BOOK_TAG, "#7b4a1f", 1, Stipple::Gray50);
        canvas.create_line({x + 18, y + d, x + 50, y + d - 2}, ink);
        canvas.create_line({x + 66, y + d - 2, x + 100, y + d}, ink);
    }
    canvas.create_text(x + 59, y + 38,
                       label(BOOK_TAG, "EL", "#2b1b10", Font{.family = "Georgia", .size = 13, .bold = true}));
    canvas.create_text(
        x + 59, y + 57,
        label(BOOK_TAG, "DEFTERİ", "#2b1b10", Font{.family = "Georgia", .size = 10, .bold = true}));
}

void draw_hand_journal_overlay(const TableView& view, double w, double h) {
    if (!view.widgets.canvas)
        return;
    Canvas& canvas = *view.widgets.canvas;

    ItemOptions backdrop;
    backdrop.fill = "black";
    backdrop.stipple = Stipple::Gray50;
    backdrop.tags = {std::string(OVERLAY_TAG)};
    canvas.create_rectangle(0, 0, w, h, backdrop);

    // The sizes are truncated to int and then clamped. For w = 1400, 616 stays as it is; for w =
    // 1000, 440 is raised to 520. For h = 500, 290 is raised to 360.
    const double pw = std::min(760, std::max(520, static_cast<int>(w * 0.44)));
    const double ph = std::min(560, std::max(360, static_cast<int>(h * 0.58)));
    const double px = (w - pw) / 2;
    const double py = (h - ph) / 2;

    ItemOptions panel_shadow;
    panel_shadow.fill = "black";
    panel_shadow.tags = {std::string(OVERLAY_TAG)};
    // The shadow is drawn first, offset by 8 px, so the panel drawn next covers all of it except
    // the lower-right edge.
    draw_round_rect(canvas, px + 8, py + 8, pw, ph, 18, panel_shadow);
    draw_round_rect(canvas, px, py, pw, ph, 18, shape(OVERLAY_TAG, "#5b3820", "#d4af37", 3));
    draw_round_rect(canvas, px + 18, py + 18, pw - 36, ph - 36, 12,
                    shape(OVERLAY_TAG, "#ead7a4", "#8c6230", 2));
    canvas.create_line({px + pw / 2, py + 28, px + pw / 2, py + ph - 28},
                       stroke(OVERLAY_TAG, "#c49a5a", 2, Stipple::Gray50));
    canvas.create_text(px + pw / 2, py + 42,
                       label(OVERLAY_TAG, "OYUNCUNUN EL DEFTERİ", "#3b2415",
                             Font{.family = "Georgia", .size = 18, .bold = true}));
    ItemOptions close =
        label(OVERLAY_TAG, "X", "#7b1f10", Font{.family = "Segoe UI", .size = 14, .bold = true});
    close.tags.emplace_back(CLOSE_TAG);
    // The X carries both tags, but the click is bound to CLOSE_TAG alone, so only the X closes the
    // book.
    canvas.create_text(px + pw - 34, py + 34, close);
    bind_toggle(view, canvas, CLOSE_TAG);

    const auto& journal = view.journal.entries;
    // With no entries, the page shows a centred two-line message and the entry layout is skipped.
    if (journal.empty()) {
        ItemOptions empty = label(OVERLAY_TAG, "Henüz not alınmış el yok.\nİlk eli bitirince buraya düşecek.",
                                  "#5b3718", Font{.family = "Segoe UI", .size = 13, .italic = true});
        empty.justify = Justify::Center;
        canvas.create_text(px + pw / 2, py + ph / 2, empty);
        return;
    }
    // Newest first, down the left page and then the right; an entry with the coach's lines takes
    // the room they need, and what no longer fits is left to the save.
    const double column_w = pw / 2 - 56;
    // Entries run between these two heights. Each column is pw / 2 - 56 wide, which is 252 for pw
    // = 616.
    const double first = py + ENTRIES_TOP;
    const double bottom = py + ph - ENTRIES_BOTTOM;
    // Column 0 starts 36 px in from the panel's left edge, and column 1 starts pw / 2 - 8 further
    // right: px + 36 and px + 336 for pw = 616.
    const auto left = [&](std::size_t column) {
        return px + 36 + static_cast<double>(column) * (pw / 2 - 8);
    };
    std::size_t column = 0;
    std::size_t rows = 0;
    double top = first;
    for (std::size_t k = 0; k < std::min(SHOWN_ENTRIES, journal.size()); ++k) {
        // k = 0 is the last entry stored, which is the newest, so the pages read newest first.
        const JournalEntry& entry = journal[journal.size() - 1 - k];
        const std::string tag = std::string(OVERLAY_TAG) + "_entry_" + std::to_string(k);
        // Once a column holds six entries, the next entry starts the second column; once the
        // second column is full, the loop stops.
        if (rows == ROWS) {
            if (++column == COLUMNS)
                break;
            rows = 0;
            top = first;
        }
        double next = draw_entry(canvas, entry, left(column), top, column_w, tag);
        const std::optional<QRectF> drawn = canvas.bbox(tag);
        // An entry that runs past the bottom is deleted and drawn again at the top of the next
        // column, unless it is the first entry in its column. That guard always lets a column keep
        // one entry, and an entry redrawn this way is kept however tall it is.
        if (drawn && drawn->bottom() > bottom && rows > 0) {
            canvas.delete_items(tag);
            if (++column == COLUMNS)
                break;
            rows = 0;
            top = first;
            next = draw_entry(canvas, entry, left(column), top, column_w, tag);
        }
        ++rows;
        top = next;
    }
}

// Flips the open flag, then redraws the whole scene with the round's game_over state.
void toggle_hand_journal(const TableView& view) {
    view.widgets.journal_open = !view.widgets.journal_open;
    game_screen_ui::render_scene(view, view.round.game_over);
}

} // namespace orvik::journal_book
