/*
 * Draws the profile-slot menu: a full overlay, a centred panel titled with the active slot and
 * player name, and a row of cards, one for each slot from 1 to PROFILE_SLOT_COUNT. Each card reads
 * that slot's stored save record. A filled slot shows prestige, level, balance and career points
 * with switch, rename and delete buttons. An empty slot shows a hint and a create button. Every
 * card button passes its slot number to the matching GameActions member, open_profile_slots saves
 * the running game before drawing, and the screen redraws itself on resize.
 */
#include "screens/profile_slots_screen.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"
#include "screens/main_menu.h"
#include "screens/menu_screen.h"
#include "services/json_values.h"
#include "services/save_manager.h"
#include "ui/round_rect.h"
#include "ui/ui_controls.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::profile_slots_screen {

namespace {

using menu_screen::georgia;
using menu_screen::segoe;
using menu_screen::text;

using Json = save_manager::Json;

constexpr std::string_view ACCENT = "#8e44ad";
constexpr std::string_view ACTIVE_ACCENT = "gold";
constexpr std::string_view IDLE_ACCENT = "#2b9fd8";
constexpr std::string_view FILLED_BG = "#111820";
constexpr std::string_view EMPTY_BG = "#0b1015";
constexpr std::string_view PANEL_TAG = "profile_slots";

// Every item of the screen but the overlay and the buttons carries the panel's tag.
const std::vector<std::string>& panel_tags() {
    static const std::vector<std::string> tags{std::string(PANEL_TAG)};
    return tags;
}

// Looks the slot up with at(), so every slot number the loop draws must already be a key of
// profile_slots; an empty optional is what selects the empty card.
const std::optional<Json>& record_of(const MenuView& view, const std::string& slot) {
    return view.profile.profile_slots.at(slot);
}

// Gives nullopt when the key is absent; otherwise whatever json_values::as_int makes of the value.
std::optional<std::int64_t> whole(const Json& record, std::string_view key) {
    const auto found = record.find(key);
    return found == record.end() ? std::nullopt : json_values::as_int(*found);
}

// Reads the key from the nested "stats" object; a missing or non-object "stats" gives nullopt
// instead of failing.
std::optional<std::int64_t> stat(const Json& record, std::string_view key) {
    const auto stats = record.find("stats");
    return stats == record.end() || !stats->is_object() ? std::nullopt : whole(*stats, key);
}

struct CardBox {
    double x;
    double top;
    double w;
    double h;
};

// Binds the slot number into a command that calls the given member of view.actions, so each card's
// buttons act only on their own slot.
std::function<void()> slot_action(const MenuView& view, const std::string& slot,
                                  std::function<void(const std::string&)> GameActions::*action) {
    return action_command(view.actions, action, slot);
}

void draw_filled_card(const MenuView& view, Canvas& canvas, const CardBox& box, const std::string& slot,
                      const Json& record, bool active) {
    const double cx = box.x + box.w / 2;
    // The stored name is upper-cased and then cut to 16 characters before the font size is fitted
    // to it.
    const std::string name = text::cut(text::upper(save_manager::stored_profile_name(record, slot)), 16);
    ItemOptions title = text(name, "white", georgia(ui_layout::fit_font_size(name, 13, 11, 8)), panel_tags());
    title.wrap_width = box.w - 26;
    canvas.create_text(cx, box.top + 66, title);

    const double info_top = box.top + 94;
    draw_round_rect(canvas, box.x + 14, info_top, box.w - 28, 112, 10,
                    shape_options("#0b121a", "#263847", 1, panel_tags()));
    // A missing prestige becomes 0, and a negative one is clamped to 0.
    const std::int64_t prestige = std::max<std::int64_t>(0, stat(record, "prestige").value_or(0));
    // Level prefers the top-level field, then the one under "stats", then 1.
    const std::int64_t level =
        whole(record, "current_level").value_or(stat(record, "current_level").value_or(1));
    const std::int64_t balance = whole(record, "balance").value_or(1000);
    // Career points use the opposite order from level: "stats" first, then the top level, then 0.
    const std::int64_t points =
        stat(record, "career_points").value_or(whole(record, "career_points").value_or(0));
    const std::string lines[] = {"Prestij " + std::to_string(prestige), "LVL " + std::to_string(level),
                                 "Bakiye: $" + std::to_string(balance),
                                 "Kariyer: " + std::to_string(points) + " P"};
    // Rows start 17 px into the 112 px box and are 21 px apart, so the fourth row sits at 80 px.
    for (int row = 0; row < 4; ++row) {
        ItemOptions line = text(lines[row], "#d8d0bb", segoe(8), panel_tags());
        line.anchor = Anchor::W;
        line.justify = Justify::Left;
        line.wrap_width = box.w - 48;
        canvas.create_text(box.x + 24, info_top + 17 + row * 21, line);
    }

    // The button band starts 94 px above the card's bottom; the lower buttons end at band + 64,
    // leaving 30 px below them.
    const double band = box.top + box.h - 94;
    ItemOptions separator;
    separator.fill = "#203040";
    separator.tags = {std::string(PANEL_TAG)};
    canvas.create_line({box.x + 18, band - 12, box.x + box.w - 18, band - 12}, separator);

    // Two buttons with 20 px outer margins and a 10 px gap fill the width: for a 214 px card, (214
    // - 50) / 2 = 82 px each.
    const double small_w = (box.w - 50) / 2;
    // On the active card the button reads "AKTİF" in gold but is still bound to
    // switch_profile_slot.
    ui_controls::draw_canvas_button(canvas, box.x + 20, band - 4, box.w - 40, 30, active ? "AKTİF" : "GEÇ",
                                    active ? ACTIVE_ACCENT : "#2ecc71", "profile_switch_" + slot,
                                    slot_action(view, slot, &GameActions::switch_profile_slot), FILLED_BG);
    ui_controls::draw_canvas_button(canvas, box.x + 20, band + 36, small_w, 28, "İSİM", "#555",
                                    "profile_rename_" + slot,
                                    slot_action(view, slot, &GameActions::rename_profile_slot), FILLED_BG);
    ui_controls::draw_canvas_button(canvas, box.x + 30 + small_w, band + 36, small_w, 28, "SİL", "#c0392b",
                                    "profile_delete_" + slot,
                                    slot_action(view, slot, &GameActions::delete_profile_slot), FILLED_BG);
}

void draw_empty_card(const MenuView& view, Canvas& canvas, const CardBox& box, const std::string& slot) {
    const double cx = box.x + box.w / 2;
    const double cy = box.top + box.h / 2;
    canvas.create_text(cx, cy - 34, text("BOŞ SLOT", "#7f8c8d", georgia(16), panel_tags()));
    ItemOptions hint = text("Yeni oyuncu profili oluştur.", "#9fb3c8", segoe(10), panel_tags());
    hint.wrap_width = box.w - 26;
    canvas.create_text(cx, cy + 6, hint);
    // The 136 px button is centred by starting 68 px left of the card's centre.
    ui_controls::draw_canvas_button(canvas, cx - 68, box.top + box.h - 74, 136, 36, "YENİ PROFİL", ACCENT,
                                    "profile_create_" + slot,
                                    slot_action(view, slot, &GameActions::create_profile_slot), EMPTY_BG);
}

void draw_profile_slots(const MenuView& view) {
    // Leaves menu mode and stops the menu animations before the canvas is cleared, so nothing
    // keeps drawing onto the new screen.
    view.screen.in_menu = false;
    menu_screen::stop_menu_animations(view);
    Canvas& canvas = menu_screen::clear_menu_canvas(view);

    const auto [iw, ih] = ui_layout::menu_size(canvas);
    const double w = iw;
    const double h = ih;
    ui_panels::draw_full_overlay(canvas, view.assets.panel_pattern_img, "PROFİL SLOTLARI", "#0d0d0d", ACCENT);

    const Rect safe = ui_layout::screen_content_rect(w, h, 118, h - 82);
    // The panel is capped at 1240 × 610 and centred inside the safe rect.
    const double panel_w = std::min(1240.0, safe.w);
    const double panel_h = std::min(610.0, safe.h);
    const Rect panel = ui_panels::draw_panel(
        canvas, Rect{safe.x + (safe.w - panel_w) / 2, safe.y + (safe.h - panel_h) / 2, panel_w, panel_h}, "",
        ACCENT, {std::string(PANEL_TAG)}, ui_panels::PANEL_BG);

    const std::string title = ui_layout::trim_label("AKTİF PROFİL: SLOT " + view.profile.active_profile_slot +
                                                        " - " + text::upper(view.profile.player_name),
                                                    46);
    canvas.create_text(
        w / 2, panel.top() + 30,
        text(title, ACTIVE_ACCENT, georgia(ui_layout::fit_font_size(title, 34, 15, 11)), panel_tags()));

    // The gap is 1.4% of the panel width clamped to 12–18 px: a 1240 px panel gives 17.36.
    const double gap = std::max(12.0, std::min(18.0, panel.w * 0.014));
    // Width is shared by five cards, four gaps and 72 px of margin: (1240 - 69.44 - 72) / 5 ≈
    // 219.7, which is capped to 214.
    const double card_w = std::min(214.0, (panel.w - 4 * gap - 72) / 5);
    // With a 610 px panel, 610 - 162 = 448 is capped to 334.
    const double card_h = std::min(334.0, panel.h - 162);
    // The row is centred on the window's midpoint rather than on the panel's.
    const double row_left = w / 2 - (5 * card_w + 4 * gap) / 2;
    const double top = panel.top() + 82;
    for (int i = 1; i <= save_manager::PROFILE_SLOT_COUNT; ++i) {
        const std::string slot = std::to_string(i);
        const CardBox box{row_left + (i - 1) * (card_w + gap), top, card_w, card_h};
        // Slot keys are the decimal strings "1", "2", … and are compared as strings with
        // active_profile_slot.
        const bool active = slot == view.profile.active_profile_slot;
        const std::string_view accent = active ? ACTIVE_ACCENT : IDLE_ACCENT;
        const std::optional<Json>& record = record_of(view, slot);

        // The black shadow is offset by (4, 5) and drawn first so the card covers all of it but
        // that offset edge.
        draw_round_rect(canvas, box.x + 4, box.top + 5, box.w, box.h, 18,
                        shape_options("#000000", "", 1, panel_tags()));
        draw_round_rect(canvas, box.x, box.top, box.w, box.h, 18,
                        shape_options(record ? FILLED_BG : EMPTY_BG, accent, active ? 3 : 2, panel_tags()));
        canvas.create_text(box.x + box.w / 2, box.top + 30,
                           text("SLOT " + slot, accent, georgia(15), panel_tags()));
        if (record)
            draw_filled_card(view, canvas, box, slot, *record, active);
        else
            draw_empty_card(view, canvas, box, slot);
    }

    // The back button waits BACK_DELAY_MS on the scheduler before showing the main menu.
    ui_controls::draw_canvas_button(
        canvas, w / 2 - 105, panel.bottom() - 62, 210, 38, "ANA MENÜYE DÖN", "#444", "profile_back",
        [&view] { view.scheduler.after(BACK_DELAY_MS, [&view] { main_menu::show_main_menu(view); }); },
        ui_panels::PANEL_BG);
    // Pushes the overlay's backdrop below every item drawn after it.
    canvas.lower(ui_panels::BACKDROP_TAG);
    // A resize rebuilds the whole screen from view, which is captured by reference and so must
    // outlive the canvas.
    menu_screen::redraw_on_resize(canvas, [&view] { draw_profile_slots(view); });
}

} // namespace

void open_profile_slots(const MenuView& view) {
    // The slot of the running profile shows it as it is now.
    if (view.actions.save_game)
        view.actions.save_game();
    draw_profile_slots(view);
}

} // namespace orvik::profile_slots_screen
