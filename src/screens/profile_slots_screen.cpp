#include "screens/profile_slots_screen.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "app/blackjack_velmora_master.h"
#include "platform/diagnostics.h"
#include "platform/text.h"
#include "screens/main_menu.h"
#include "screens/menu_screen.h"
#include "screens/settings_screen.h"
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

std::string fallback_name(const std::string& slot) {
    return "Oyuncu " + slot;
}

// The slot keys "1".."5" in order.
std::vector<std::string> slot_keys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= save_manager::PROFILE_SLOT_COUNT; ++i)
        keys.push_back(std::to_string(i));
    return keys;
}

void normalize_slots(BlackjackVelmoraMaster& game) {
    auto [records, active] =
        save_manager::normalize_profile_slots(game.profile_slots, game.active_profile_slot);
    game.profile_slots = std::move(records);
    game.active_profile_slot = std::move(active);
}

const std::optional<Json>& record_of(const BlackjackVelmoraMaster& game, const std::string& slot) {
    return game.profile_slots.at(slot);
}

std::optional<std::int64_t> whole(const Json& record, std::string_view key) {
    const auto found = record.find(key);
    return found == record.end() ? std::nullopt : json_values::as_int(*found);
}

std::optional<std::int64_t> stat(const Json& record, std::string_view key) {
    const auto stats = record.find("stats");
    return stats == record.end() || !stats->is_object() ? std::nullopt : whole(*stats, key);
}

std::string profile_name(const Json& record, const std::string& slot) {
    const auto name = record.find("name");
    return name == record.end() ? fallback_name(slot)
                                : save_manager::sanitize_profile_name(json_values::as_text(*name));
}

struct CardBox {
    double x;
    double top;
    double w;
    double h;
};

std::function<void()> slot_action(BlackjackVelmoraMaster& game, const std::string& slot,
                                  void (*action)(BlackjackVelmoraMaster&, const std::string&)) {
    return [&game, slot, action] { action(game, slot); };
}

void draw_filled_card(BlackjackVelmoraMaster& game, Canvas& canvas, const CardBox& box,
                      const std::string& slot, const Json& record, bool active) {
    const double cx = box.x + box.w / 2;
    const std::string name = text::cut(text::upper(profile_name(record, slot)), 16);
    ItemOptions title = text(name, "white", georgia(ui_layout::fit_font_size(name, 13, 11, 8)), panel_tags());
    title.wrap_width = box.w - 26;
    canvas.create_text(cx, box.top + 66, title);

    const double info_top = box.top + 94;
    draw_round_rect(canvas, box.x + 14, info_top, box.w - 28, 112, 10,
                    shape_options("#0b121a", "#263847", 1, panel_tags()));
    const std::int64_t prestige = std::max<std::int64_t>(0, stat(record, "prestige").value_or(0));
    const std::int64_t level =
        whole(record, "current_level").value_or(stat(record, "current_level").value_or(1));
    const std::int64_t balance = whole(record, "balance").value_or(1000);
    const std::int64_t points =
        stat(record, "career_points").value_or(whole(record, "career_points").value_or(0));
    const std::string lines[] = {"Prestij " + std::to_string(prestige), "LVL " + std::to_string(level),
                                 "Bakiye: $" + std::to_string(balance),
                                 "Kariyer: " + std::to_string(points) + " P"};
    for (int row = 0; row < 4; ++row) {
        ItemOptions line = text(lines[row], "#d8d0bb", segoe(8), panel_tags());
        line.anchor = Anchor::W;
        line.justify = Justify::Left;
        line.wrap_width = box.w - 48;
        canvas.create_text(box.x + 24, info_top + 17 + row * 21, line);
    }

    const double band = box.top + box.h - 94;
    ItemOptions separator;
    separator.fill = "#203040";
    separator.tags = {std::string(PANEL_TAG)};
    canvas.create_line({box.x + 18, band - 12, box.x + box.w - 18, band - 12}, separator);

    const double small_w = (box.w - 50) / 2;
    ui_controls::draw_canvas_button(canvas, box.x + 20, band - 4, box.w - 40, 30, active ? "AKTİF" : "GEÇ",
                                    active ? ACTIVE_ACCENT : "#2ecc71", "profile_switch_" + slot,
                                    slot_action(game, slot, switch_profile_slot), FILLED_BG);
    ui_controls::draw_canvas_button(canvas, box.x + 20, band + 36, small_w, 28, "İSİM", "#555",
                                    "profile_rename_" + slot, slot_action(game, slot, rename_profile_slot),
                                    FILLED_BG);
    ui_controls::draw_canvas_button(canvas, box.x + 30 + small_w, band + 36, small_w, 28, "SİL", "#c0392b",
                                    "profile_delete_" + slot, slot_action(game, slot, delete_profile_slot),
                                    FILLED_BG);
}

void draw_empty_card(BlackjackVelmoraMaster& game, Canvas& canvas, const CardBox& box,
                     const std::string& slot) {
    const double cx = box.x + box.w / 2;
    const double cy = box.top + box.h / 2;
    canvas.create_text(cx, cy - 34, text("BOŞ SLOT", "#7f8c8d", georgia(16), panel_tags()));
    ItemOptions hint = text("Yeni oyuncu profili oluştur.", "#9fb3c8", segoe(10), panel_tags());
    hint.wrap_width = box.w - 26;
    canvas.create_text(cx, cy + 6, hint);
    ui_controls::draw_canvas_button(canvas, cx - 68, box.top + box.h - 74, 136, 36, "YENİ PROFİL", ACCENT,
                                    "profile_create_" + slot, slot_action(game, slot, create_profile_slot),
                                    EMPTY_BG);
}

// Makes the profile of `slot` the running state; false, with the state unchanged, when its
// record cannot be used.
bool apply_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    try {
        save_manager::apply_profile_data(game, *record_of(game, slot), fallback_name(slot));
    } catch (const std::exception& e) {
        log_line("[HATA] Profil yüklenemedi (SLOT " + slot + "): " + e.what());
        return false;
    }
    game.active_profile_slot = slot;
    return true;
}

} // namespace

void open_profile_slots(BlackjackVelmoraMaster& game) {
    save_manager::save_game(game);
    game.in_menu = false;
    menu_screen::stop_menu_animations(game);
    Canvas& canvas = menu_screen::clear_menu_canvas(game);

    const auto [iw, ih] = ui_layout::menu_size(canvas);
    const double w = iw;
    const double h = ih;
    ui_panels::draw_full_overlay(canvas, game.panel_pattern_img, "PROFİL SLOTLARI", "#0d0d0d", ACCENT);

    const Rect safe = ui_layout::screen_content_rect(w, h, 118, h - 82);
    const double panel_w = std::min(1240.0, safe.w);
    const double panel_h = std::min(610.0, safe.h);
    const Rect panel = ui_panels::draw_panel(
        canvas, Rect{safe.x + (safe.w - panel_w) / 2, safe.y + (safe.h - panel_h) / 2, panel_w, panel_h}, "",
        ACCENT, {std::string(PANEL_TAG)}, ui_panels::PANEL_BG);

    const std::string title = ui_layout::trim_label(
        "AKTİF PROFİL: SLOT " + game.active_profile_slot + " - " + text::upper(game.player_name), 46);
    canvas.create_text(
        w / 2, panel.top() + 30,
        text(title, ACTIVE_ACCENT, georgia(ui_layout::fit_font_size(title, 34, 15, 11)), panel_tags()));

    normalize_slots(game);
    const double gap = std::max(12.0, std::min(18.0, panel.w * 0.014));
    const double card_w = std::min(214.0, (panel.w - 4 * gap - 72) / 5);
    const double card_h = std::min(334.0, panel.h - 162);
    const double row_left = w / 2 - (5 * card_w + 4 * gap) / 2;
    const double top = panel.top() + 82;
    for (int i = 1; i <= save_manager::PROFILE_SLOT_COUNT; ++i) {
        const std::string slot = std::to_string(i);
        const CardBox box{row_left + (i - 1) * (card_w + gap), top, card_w, card_h};
        const bool active = slot == game.active_profile_slot;
        const std::string_view accent = active ? ACTIVE_ACCENT : IDLE_ACCENT;
        const std::optional<Json>& record = record_of(game, slot);

        draw_round_rect(canvas, box.x + 4, box.top + 5, box.w, box.h, 18,
                        shape_options("#000000", "", 1, panel_tags()));
        draw_round_rect(canvas, box.x, box.top, box.w, box.h, 18,
                        shape_options(record ? FILLED_BG : EMPTY_BG, accent, active ? 3 : 2, panel_tags()));
        canvas.create_text(box.x + box.w / 2, box.top + 30,
                           text("SLOT " + slot, accent, georgia(15), panel_tags()));
        if (record)
            draw_filled_card(game, canvas, box, slot, *record, active);
        else
            draw_empty_card(game, canvas, box, slot);
    }

    ui_controls::draw_canvas_button(
        canvas, w / 2 - 105, panel.bottom() - 62, 210, 38, "ANA MENÜYE DÖN", "#444", "profile_back",
        [&game] { game.scheduler.after(BACK_DELAY_MS, [&game] { main_menu::show_main_menu(game); }); },
        ui_panels::PANEL_BG);
    canvas.lower(ui_panels::BACKDROP_TAG);
}

std::optional<std::string> ask_profile_name(BlackjackVelmoraMaster& game, const std::string& title,
                                            const std::string& initial) {
    const std::optional<std::string> entered = game.dialogs.ask_text(title, "Profil adını gir:", initial);
    if (!entered)
        return std::nullopt;
    return save_manager::sanitize_profile_name(*entered);
}

void create_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    normalize_slots(game);
    if (record_of(game, slot))
        return;
    const std::optional<std::string> name = ask_profile_name(game, "Yeni Profil", fallback_name(slot));
    if (!name)
        return;
    game.profile_slots[slot] = save_manager::get_default_profile_data(*name);
    switch_profile_slot(game, slot);
}

void switch_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    normalize_slots(game);
    if (slot == game.active_profile_slot || !record_of(game, slot)) {
        open_profile_slots(game);
        return;
    }
    game.profile_slots[game.active_profile_slot] = save_manager::snapshot_profile_data(game);
    if (apply_slot(game, slot)) {
        settings_screen::apply_window_mode(game);
        save_manager::save_game(game);
    }
    open_profile_slots(game);
}

void rename_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    normalize_slots(game);
    const std::optional<Json>& record = record_of(game, slot);
    if (!record)
        return;
    const std::optional<std::string> name =
        ask_profile_name(game, "Profil İsmi", profile_name(*record, slot));
    if (!name)
        return;
    (*game.profile_slots[slot])["name"] = *name;
    if (slot == game.active_profile_slot)
        game.player_name = *name;
    save_manager::save_game(game);
    open_profile_slots(game);
}

void delete_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    normalize_slots(game);
    const std::optional<Json>& record = record_of(game, slot);
    if (!record) {
        open_profile_slots(game);
        return;
    }
    const std::string question = "SLOT " + slot + " - " + profile_name(*record, slot) +
                                 "\n\nBu profili silmek istediğine emin misin?\nBu işlem geri alınamaz.";
    if (!game.dialogs.ask_yes_no("Profil Sil", question)) {
        open_profile_slots(game);
        return;
    }
    if (record_of(game, game.active_profile_slot))
        game.profile_slots[game.active_profile_slot] = save_manager::snapshot_profile_data(game);

    std::vector<std::string> others;
    for (const std::string& key : slot_keys())
        if (key != slot && record_of(game, key))
            others.push_back(key);

    if (others.empty()) {
        // The game is never without a profile: the last one is replaced by a fresh one.
        game.profile_slots[slot] = save_manager::get_default_profile_data(fallback_name(slot));
        apply_slot(game, slot);
    } else {
        const bool was_active = slot == game.active_profile_slot;
        game.profile_slots[slot] = std::nullopt;
        // The first other profile that can be used takes over.
        for (const std::string& key : others) {
            if (!was_active || apply_slot(game, key))
                break;
        }
    }
    settings_screen::apply_window_mode(game);
    save_manager::save_game(game);
    open_profile_slots(game);
}

} // namespace orvik::profile_slots_screen
