/*
 * Builds the game-mode chooser on the menu canvas and the comparison overlay that opens over it.
 * open_play_menu draws a framed panel with four mode cards. Each card has a button that passes its
 * mode string to the actions' transition_to_game, and a back button sits under the panel. The info
 * icon calls toggle_mode_info_panel, which hides the panel and the embedded menu windows by tag
 * and draws the overlay from items tagged INFO_TAG. close_mode_info_panel deletes those items and
 * unhides the rest. Whether any INFO_TAG item exists is the only record that the overlay is open,
 * and the resize redraw reads it to reopen the overlay after rebuilding.
 */
#include "screens/play_menu.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/constants.h"
#include "data/game_config.h"
#include "data/progression_config.h"
#include "platform/text.h"
#include "scene/casino_button.h"
#include "screens/menu_screen.h"
#include "ui/canvas_text.h"
#include "ui/round_rect.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::play_menu {

namespace {

using menu_screen::georgia;
using menu_screen::segoe;
using menu_screen::text;

// Every item of the mode panel carries this tag, so the overlay can hide and restore the whole
// panel with one configure call.
constexpr std::string_view PANEL_TAG = "mode_panel";
// The icon's oval and its letter carry this tag as well as the panel tag, so a press on either one
// opens the overlay.
constexpr std::string_view ICON_TAG = "mode_info_icon";
// Every overlay item carries this tag, and whether any item has it is how toggling and the resize
// redraw tell that the overlay is open.
constexpr std::string_view INFO_TAG = "mode_info";
// Only the overlay's "X" carries this tag, so a left press on it closes the overlay.
constexpr std::string_view CLOSE_TAG = "mode_info_close";
constexpr std::string_view MUTED_LINE = "#31475c";
constexpr double FOOTER_RADIUS = 8;
constexpr std::string_view BODY_INK = "#d8d0bb";

// One card of the chooser: its texts, colours and the mode string that its button hands to
// transition_to_game.
struct ModeCard {
    double dx; // from the canvas centre
    std::string title;
    std::string_view accent;
    std::string description;
    std::string button;
    std::string_view button_color;
    std::string_view mode;
};

// A run plays on a balance of its own and keeps the classic one; one left unfinished goes on.
std::pair<std::string, std::string> run_card_text(const RunState& run) {
    using namespace constants;
    // The lines shared by both run-card texts: the target balance and what a run leaves untouched.
    const std::string rest =
        "\nHedef: " + text::dollars(RUN_TARGET_BALANCE) + ".\nKlasik bakiyen korunur.\nRun Kartı ilerler.";
    // A kept run shows its own balance and a continue label; without one the card offers a fresh
    // run at the initial balance.
    if (run.kept)
        return {"Run sürüyor: " + text::dollars(run.kept->balance) + "." + rest, "RUN'A DEVAM"};
    return {"Ayrı " + text::dollars(INITIAL_BALANCE) + " ile başla." + rest, "RUN BAŞLAT"};
}

// Cards are centred 290 px apart, at -435, -145, 145 and 435 from the centre. With cards 256 px
// wide, each pair of neighbours is separated by a 34 px gap.
std::vector<ModeCard> mode_cards(const RunState& run) {
    using namespace constants;
    // The run card's two strings are built first, so they can be moved into the card rather than
    // copied.
    auto [run_description, run_button] = run_card_text(run);
    return {
        {-435, "EĞİTİM", "#2ecc71", "Hazır derslerle\nblackjack kurallarını\noynayarak öğren.", "EĞİTİM",
         "#2ecc71", game_config::GAME_MODE_TUTORIAL},
        {-145, "KLASİK", "#3498db", "Rahat masa.\nİstikrarlı kariyer.\nRisk baskısı yok.", "KLASİK OYNA",
         "#3498db", game_config::GAME_MODE_CLASSIC},
        {145, "RUN", "#f1c40f", std::move(run_description), std::move(run_button), "gold",
         game_config::GAME_MODE_RUN},
        {435, "YARIŞ", "#e74c3c",
         "2 rakibe karşı oyna.\nHedef: " + text::dollars(RACE_TARGET_BALANCE) + ".\nİlk ulaşan kazanır.",
         "YARIŞ", "#e74c3c", game_config::GAME_MODE_RACE},
    };
}

// One column of the overlay: where it stands, its heading colour and its heading followed by its
// entries.
struct InfoColumn {
    double at_sixths; // column centre in sixths of the panel width
    std::string_view accent;
    std::vector<std::string> lines; // the first is the heading
};

// Columns centred at 1, 3 and 5 sixths fall in the middle of the panel's thirds, between the
// dividers that toggle_mode_info_panel draws at one and two thirds.
std::vector<InfoColumn> info_columns() {
    // The cast truncates toward zero. A multiplier of 1.5 reads as "+%50".
    const int run_xp_percent = static_cast<int>((RUN_XP_MULTIPLIER - 1) * 100);
    // A chance bonus of 0.1 reads as "+%10".
    const int run_shard_percent = static_cast<int>(RUN_SHARD_CHANCE_BONUS * 100);
    return {
        {1,
         "#3498db",
         {"KLASIK", "Güvenli ve istikrarlı oyun.", "Normal XP ve kariyer puanı.",
          "Shard sistemi temel oranla çalışır.", "Rahat para, koleksiyon ve profil gelişimi."}},
        {3,
         "gold",
         {"RUN",
          "Ayrı " + text::dollars(constants::INITIAL_BALANCE) + " ile " + text::dollars(RUN_TARGET_BALANCE) +
              "'e ulaş.",
          "+%" + std::to_string(run_xp_percent) + " pozitif XP.", "Klasikten daha yüksek kariyer puanı.",
          "+%" + std::to_string(run_shard_percent) + " shard şansı.",
          "+" + std::to_string(RUN_COMPLETION_POINT_BONUS) + " bitirme puanı.",
          "Run Kartı ilerlemesi sadece burada açılır."}},
        {5,
         "#e74c3c",
         {"YARIŞ", "Sen + 2 AI oyuncu aynı masada.", "Hedef: " + text::dollars(RACE_TARGET_BALANCE) + ".",
          "AI hedefine önce ulaşırsa kaybedersin.", "Bahis ve risk yönetimi öne çıkar.",
          "Profil bakiyen korunur; herkes eşit başlar."}},
    };
}

// Every mode button has the height MODE_BUTTON_H, and each caller passes its own width and
// command.
QWidget* mode_button(const MenuView& view, Canvas& canvas, const std::string& label, std::string_view color,
                     int w, std::function<void()> command) {
    return casino_button::create_orvik_button(*view.assets.vm, &canvas, label, std::string(color),
                                              std::move(command), w, MODE_BUTTON_H);
}

// Sets the hidden flag on every item with the tag. Items with the tag are left in the canvas, so
// hiding can be undone.
void set_hidden(Canvas& canvas, std::string_view tag, bool hidden) {
    canvas.configure(tag, [hidden](ItemOptions& o) { o.hidden = hidden; });
}

// Height of an entry is the number of lines it wraps to times the line spacing. An entry that
// wraps to 3 lines at 18 px spacing is 54 px tall.
double entry_height(const Canvas& canvas, const std::string& entry, const Font& font, double wrap) {
    return canvas_text::wrap_canvas_text(canvas, entry, font, wrap).size() * canvas.line_spacing(font);
}

// Half a line's spacing separates consecutive entries.
double entry_gap(const Canvas& canvas, const Font& font) {
    return canvas.line_spacing(font) / 2;
}

// The one body size of all columns: the largest at which the fullest column fits its box.
Font body_font(const Canvas& canvas, const std::vector<InfoColumn>& columns, double wrap, double room) {
    // At most three sizes are tried. If even size 9 does not fit, size 9 is used anyway.
    constexpr int LARGEST = 11, SMALLEST = 9;
    auto fits = [&](const Font& font) {
        for (const InfoColumn& column : columns) {
            // Starts at minus one gap, so n entries are measured with only the n−1 gaps between
            // them.
            double height = -entry_gap(canvas, font);
            // Skips the heading, so every column must hold at least its heading.
            for (auto entry = column.lines.begin() + 1; entry != column.lines.end(); ++entry)
                height += entry_height(canvas, *entry, font, wrap) + entry_gap(canvas, font);
            if (height > room)
                return false;
        }
        return true;
    };
    int size = LARGEST;
    // If the fullest column overflows at 11 but fits at 10, the loop stops at 10 and every column
    // uses that size.
    while (size > SMALLEST && !fits(segoe(size)))
        --size;
    return segoe(size);
}

// Each column's entries under its title, wrapped to the column and stacked by their own
// heights, so that no wrapped line runs into the next entry.
void draw_info_columns(Canvas& canvas, double px, double py, double panel_w, double panel_h) {
    const std::vector<std::string> tags{std::string(INFO_TAG)};
    // For a 1200 px panel each column box is 328 px wide, and its text wraps at 258 px.
    const double col_w = panel_w / 3 - 72;
    // A 540 px panel gives boxes 332 px tall.
    const double col_h = panel_h - 208;
    constexpr double CORNER = 16;
    const double box_top = py + 108;
    const double body_top = box_top + CORNER + 58;
    const double wrap = col_w - 70;
    const std::vector<InfoColumn> columns = info_columns();
    // The room runs from body_top down to 24 px above the box bottom. With py 0 and panel_h 540
    // this is 108 + 332 − 16 − 8 − 182 = 234 px.
    const Font font = body_font(canvas, columns, wrap, box_top + col_h - CORNER - 8 - body_top);
    for (const InfoColumn& column : columns) {
        // A column at 3 sixths is centred on the panel's middle.
        const double x = px + column.at_sixths * panel_w / 6;
        draw_round_rect(canvas, x - col_w / 2, box_top, col_w, col_h, CORNER,
                        shape_options("#091119", column.accent, 2, tags));
        // The title sits clear of the box's corner lines.
        canvas.create_text(x, box_top + CORNER + 26,
                           text(column.lines.front(), column.accent, georgia(21), tags));
        // Entries are stacked with the same measure that body_font used, so the chosen font keeps
        // them inside the box.
        double y = body_top;
        for (auto entry = column.lines.begin() + 1; entry != column.lines.end(); ++entry) {
            ItemOptions line = text(*entry, BODY_INK, font, tags);
            line.wrap_width = wrap;
            // Anchoring at the top makes each entry hang down from y, so advancing y by the
            // entry's height leaves no overlap.
            line.anchor = Anchor::N;
            canvas.create_text(x, y, line);
            y += entry_height(canvas, *entry, font, wrap) + entry_gap(canvas, font);
        }
    }
}

} // namespace

// Marks the screen as no longer the main menu; the delayed profile-setup callback checks this flag
// before opening.
void open_play_menu(const MenuView& view) {
    view.screen.in_menu = false;
    menu_screen::stop_menu_animations(view);
    Canvas& canvas = menu_screen::clear_menu_canvas(view);

    const auto [w, h] = ui_layout::menu_size(canvas);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    ui_panels::draw_full_overlay(canvas, view.assets.panel_pattern_img, "OYUN MODU", "#0d0d0d", "#2ecc71");

    const double px = cx - PANEL_W / 2.0;
    const double py = cy - PANEL_H / 2.0 + 30;
    const std::vector<std::string> panel{std::string(PANEL_TAG)};
    // The black copy, offset 5 px right and 7 px down, is drawn first so the panel covers all of
    // it except a shadow edge.
    draw_round_rect(canvas, px + 5, py + 7, PANEL_W, PANEL_H, 22, shape_options("#000000", "", 1, panel));
    draw_round_rect(canvas, px, py, PANEL_W, PANEL_H, 22, shape_options("#071018", "#2ecc71", 2, panel));
    canvas.create_text(cx, py + 42, text("MASAYA NASIL OTURACAKSIN?", "gold", georgia(19)));

    const std::vector<std::string> icon{std::string(PANEL_TAG), std::string(ICON_TAG)};
    // The icon, of radius 17, sits 44 px in from the panel's right edge, level with the heading.
    const double ix = px + PANEL_W - 44;
    const double iy = py + 42;
    canvas.create_oval(ix - 17, iy - 17, ix + 17, iy + 17, shape_options("#0a1018", "gold", 3, icon));
    canvas.create_text(ix, iy, text("i", "#fff4be", georgia(20), icon));
    // The binding is by tag, so both the oval and the "i" respond to a press.
    canvas.bind(std::string(ICON_TAG), CanvasEventType::LeftPress,
                [&view](const CanvasEvent&) { toggle_mode_info_panel(view); });

    for (const ModeCard& card : mode_cards(view.run)) {
        const double x = cx + card.dx;
        // Each card box spans 256 × 170 px, from py + 88 to py + 258.
        draw_round_rect(canvas, x - 128, py + 88, 256, 170, 18,
                        shape_options("#0d141c", card.accent, 2, panel));
        canvas.create_text(x, py + 124, text(card.title, card.accent, georgia(20), panel));
        canvas.create_text(x, py + 176, text(card.description, BODY_INK, segoe(10), panel));

        // The mode is copied into a string because the card vector is gone once the loop ends. The
        // view is captured by reference and must outlive the button.
        std::function<void()> start = [&view, mode = std::string(card.mode)] {
            // When no transition action is set, the button does nothing.
            if (const auto enter = view.actions.transition_to_game)
                enter(mode);
        };
        menu_screen::embed(canvas,
                           mode_button(view, canvas, card.button, card.button_color, MODE_BUTTON_W, start), x,
                           py + 292);
    }
    menu_screen::embed(canvas,
                       mode_button(view, canvas, "ANA MENÜYE DÖN", "#444", BACK_BUTTON_W,
                                   [&view] {
                                       if (const auto back = view.actions.back_to_menu)
                                           back();
                                   }),
                       cx, py + PANEL_H + 55);

    // Moves the items carrying the backdrop tag beneath everything drawn after them.
    canvas.lower(ui_panels::BACKDROP_TAG);
    // Rebuilds the whole menu for the new size. Whether the overlay was open must be read first,
    // because open_play_menu clears the canvas; the overlay is then reopened at the new size.
    menu_screen::redraw_on_resize(canvas, [&view] {
        const bool info_open =
            view.widgets.menu_canvas && !view.widgets.menu_canvas->find_withtag(INFO_TAG).empty();
        open_play_menu(view);
        if (info_open)
            toggle_mode_info_panel(view);
    });
}

void toggle_mode_info_panel(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    if (!canvas)
        return;
    // A second toggle while the overlay is up closes it.
    if (!canvas->find_withtag(INFO_TAG).empty()) {
        close_mode_info_panel(view);
        return;
    }
    const auto [w, h] = ui_layout::menu_size(*canvas);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // Embedded menu windows and the mode panel are hidden, not deleted, so closing the overlay can
    // show them again unchanged.
    set_hidden(*canvas, menu_screen::MENU_WINDOW_TAG, true);
    set_hidden(*canvas, PANEL_TAG, true);

    // The width is 74% of the canvas, clamped to 1040–1320 and then capped at w − 140, but never
    // below 900. At w = 1280 it is 1040; at w = 1100 it becomes min(1040, 960) = 960.
    int panel_w = std::min(1320, std::max(1040, static_cast<int>(0.74 * w)));
    panel_w = std::min(panel_w, std::max(900, w - 140));
    // The height is half the canvas, clamped to 500–560, so h = 800 gives 500.
    const int panel_h = std::min(560, std::max(500, static_cast<int>(0.5 * h)));
    const double px = cx - panel_w / 2.0;
    const double py = cy - panel_h / 2.0 + 16;
    const std::vector<std::string> tags{std::string(INFO_TAG)};

    // The stippled sheet covers the whole canvas and carries INFO_TAG, so a right press on it also
    // closes the overlay.
    ItemOptions dim = shape_options("#000000", "", 1, tags);
    dim.stipple = Stipple::Gray50;
    canvas->create_rectangle(0, 0, w, h, dim);
    draw_round_rect(*canvas, px + 8, py + 10, panel_w, panel_h, 24, shape_options("#000000", "", 1, tags));
    draw_round_rect(*canvas, px, py, panel_w, panel_h, 24, shape_options("#071018", "gold", 3, tags));
    // The inner box runs from py + 82 to 70 px above the panel bottom.
    draw_round_rect(*canvas, px + 30, py + 82, panel_w - 60, panel_h - 152, 18,
                    shape_options("#0c141d", MUTED_LINE, 1, tags));
    canvas->create_text(cx, py + 42, text("MOD FARKLARI", "gold", georgia(25), tags));
    canvas->create_text(px + panel_w - 38, py + 36,
                        text("X", "#fff4be", segoe(18), {std::string(INFO_TAG), std::string(CLOSE_TAG)}));
    // Dividers at one and two thirds of the width separate the three columns centred at the
    // sixths.
    for (const double x : {px + panel_w / 3.0, px + 2 * panel_w / 3.0}) {
        ItemOptions line;
        line.fill = std::string(MUTED_LINE);
        line.width = 2;
        line.tags = tags;
        canvas->create_line({x, py + 108, x, py + panel_h - 86}, line);
    }
    draw_info_columns(*canvas, px, py, panel_w, panel_h);

    // Corners small enough that the band's seams pass above and below its line.
    draw_round_rect(*canvas, px + 90, py + panel_h - 72, panel_w - 180, 42, FOOTER_RADIUS,
                    shape_options("#05090d", MUTED_LINE, 1, tags));
    ItemOptions footer =
        text("Klasik rahat gelişim, Run tek hedefli sıçrama, Yarış rakip baskısı için tasarlandı.", "#8fb6d3",
             Font{.family = "Segoe UI", .size = 11, .italic = true}, tags);
    // The footer band spans panel_h − 72 to panel_h − 30, so text at panel_h − 51 sits on its
    // middle.
    canvas->create_text(cx, py + panel_h - 51, footer);

    // The left-press binding is on the "X" alone.
    canvas->bind(std::string(CLOSE_TAG), CanvasEventType::LeftPress,
                 [&view](const CanvasEvent&) { close_mode_info_panel(view); });
    // A right press on any overlay item, including the dimming sheet, closes the overlay.
    canvas->bind(std::string(INFO_TAG), CanvasEventType::RightPress,
                 [&view](const CanvasEvent&) { close_mode_info_panel(view); });
    // Raising the overlay puts it above all the menu items drawn before it.
    canvas->raise(INFO_TAG);
}

// Does nothing without a menu canvas.
void close_mode_info_panel(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    if (!canvas)
        return;
    // Once no INFO_TAG item is left, the next toggle opens the overlay and a resize no longer
    // reopens it.
    canvas->delete_items(INFO_TAG);
    set_hidden(*canvas, menu_screen::MENU_WINDOW_TAG, false);
    set_hidden(*canvas, PANEL_TAG, false);
}

} // namespace orvik::play_menu
