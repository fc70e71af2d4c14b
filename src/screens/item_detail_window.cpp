/*
 * Builds the item window the shop and collection open over their screens, and decides which status
 * and purchase button an item shows. verdict turns an item's shop entry and lock states into its
 * status text and button; open_shop_item_detail draws a veiled canvas covering the container, with
 * a preview, a table of facts, the description and a row of buttons. The canvas is stored in
 * view.widgets.catalogue.shop_detail_overlay, and close_shop_item_detail reads it back to hide and
 * delete it, so opening a window first removes the one already open.
 */
#include "screens/item_detail_window.h"

#include <algorithm>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "scene/card_context.h"
#include "screens/card_preview_window.h"
#include "screens/catalogue_items.h"
#include "screens/catalogue_screen.h"
#include "screens/menu_screen.h"
#include "screens/shop_screen.h"
#include "services/item_service.h"
#include "services/progression_service.h"
#include "services/purchase_service.h"
#include "ui/round_rect.h"
#include "ui/ui_controls.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::item_detail_window {

namespace {

using menu_screen::segoe;
using menu_screen::write;

constexpr std::string_view WINDOW_BG = "#080d12";

// The shop's entry of an item, or nothing for an item the shop does not sell.
std::optional<themes::ShopItem> entry_of(const ProgressState& progress, const std::string& item_id) {
    return item_service::get_shop_item_data(progress, item_id).entry;
}

// A canvas with a face-up ace of spades and a face-down card of the theme, drawn for that theme.
QWidget* two_card_preview(const MenuView& view, QWidget* parent, const std::string& theme_id) {
    // Fixed at 520 by 310 so it can be centred in the preview box.
    auto* canvas = new Canvas(parent, "#050505");
    canvas->setFixedSize(520, 310);
    canvas->create_rectangle(0, 0, 520, 310, shape_options("#050505", ""));
    // Half-stippled ovals below each card's place serve as shadows; the ÖN and ARKA labels are
    // centred under them at 149 and 371.
    for (const double x : {94.0, 316.0}) {
        ItemOptions shadow = shape_options("#000000", "");
        shadow.stipple = Stipple::Gray50;
        canvas->create_oval(x, 212, x + 110, 238, shadow);
    }
    // The run card level is raised to at least 1 before the theme is drawn with it.
    const std::int64_t run_level = std::max<std::int64_t>(1, view.progress.stats.run_card_level);
    const CardDrawContext context =
        card_context::for_theme(view.progress, view.assets, *canvas, theme_id, run_level);
    draw_card_obj(context, 102, 62, Card{"A", "♠", "#111111"}, false, "shop_detail_card_front");
    draw_card_obj(context, 324, 62, std::nullopt, true, "shop_detail_card_back");
    write(*canvas, 149, 258, "ÖN", "#d8d0bb", segoe(10), Anchor::Center, {});
    write(*canvas, 371, 258, "ARKA", "#d8d0bb", segoe(10), Anchor::Center, {});
    return canvas;
}

} // namespace

// Checks run in a fixed order and the first that applies wins: not sold by the shop or owned, race
// reward, level, prestige, shard, then purchasable; an item both level- and prestige-locked shows
// only the level lock, and only the last case sets buys.
Verdict verdict(const ProgressState& progress, const std::string& item_id) {
    const std::optional<themes::ShopItem> entry = entry_of(progress, item_id);
    if (!entry)
        return {"ALINDI", "gold", "KOLEKSİYONDA", "#444", 150, false};
    const purchase_service::ItemStates s = purchase_service::get_item_states(progress, *entry);
    const std::string level = std::to_string(item_service::get_item_required_level(item_id));
    const std::string prestige = std::to_string(item_service::get_item_required_prestige(item_id));
    if (s.owned)
        return {"ALINDI", "gold", "KOLEKSİYONDA", "#444", 150, false};
    if (s.reward_locked)
        return {"YARIŞ ÖDÜLÜ", "#8fb6d3", "YARIŞ ÖDÜLÜ", "#2980b9", 160, false};
    if (s.level_locked)
        return {"KİLİTLİ", "#ff6666", "LVL " + level + " GEREKLİ", "#c0392b", 160, false};
    if (s.prestige_locked)
        return {"PRESTİJ " + prestige, "#ff6666", "PRESTİJ " + prestige + " GEREKLİ", "#c0392b", 190, false};
    if (s.shard_locked)
        return {"SHARD GEREKLİ",
                "#ff6666",
                "SHARD " + text::upper(item_service::get_accessory_shard_label(progress, item_id)),
                "#cd7f32",
                170,
                false};
    return {"SATIN ALINABİLİR",
            "#2ecc71",
            "SATIN AL - " + std::to_string(entry->price) + " P",
            "gold",
            190,
            true};
}

void open_shop_item_detail(const MenuView& view, const std::string& item_id, const std::string& category) {
    // Opening replaces any open item window and closes the rarity legend, so one overlay shows at
    // a time.
    close_shop_item_detail(view);
    catalogue_screen::close_rarity_info_panel(view);
    QWidget* container = view.window.main_container;
    // Without the main container or the menu canvas there is nothing to size or place the window
    // in, so nothing opens.
    if (!container || !view.widgets.menu_canvas)
        return;
    const auto [w, h] = ui_layout::menu_size(*view.widgets.menu_canvas);
    const ProgressState& progress = view.progress;
    const std::optional<themes::ShopItem> entry = entry_of(progress, item_id);
    const bool for_sale = entry.has_value();
    // Items the shop does not sell are treated as owned, so no lock lines and no missing-points
    // line appear for them.
    const purchase_service::ItemStates states = for_sale ? purchase_service::get_item_states(progress, *entry)
                                                         : purchase_service::ItemStates{.owned = true};
    const catalogue_items::RarityLook rarity = catalogue_items::rarity_look(progress, item_id, entry);
    const std::int64_t price = for_sale ? entry->price : 0;
    // Points still needed, never negative: price 500 with 320 career points gives 180.
    const std::int64_t missing_points = std::max<std::int64_t>(0, price - progress.stats.career_points);
    const int required_level = item_service::get_item_required_level(item_id);
    const int required_prestige = item_service::get_item_required_prestige(item_id);
    const bool accessory = category == "ACCESSORY";
    const std::string shard_label =
        accessory ? item_service::get_accessory_shard_label(progress, item_id) : "";
    const Verdict v = verdict(progress, item_id);

    const Rect modal = ui_layout::canvas_modal_rect(w, h, 1180, 760, 54, 54);
    // Clear, so that the veil shades the screen beneath instead of hiding it.
    auto* canvas = new Canvas(container, "");
    canvas->setGeometry(0, 0, w, h);
    // Stored so close_shop_item_detail can find it; the QPointer turns null once the widget is
    // deleted.
    view.widgets.catalogue.shop_detail_overlay = canvas;

    // A half-stippled black rectangle over the whole canvas dims the screen beneath.
    ItemOptions veil = shape_options("#000000", "");
    veil.stipple = Stipple::Gray50;
    canvas->create_rectangle(0, 0, w, h, veil);
    ui_panels::draw_panel(*canvas, modal, "", rarity.color, {"shop_detail_panel"}, WINDOW_BG, true);

    const double px = modal.x;
    const double py = modal.y;
    const std::string name = catalogue_items::display_name(item_id);
    write(*canvas, px + 34, py + 34, ui_layout::trim_label(name, 34), "white",
          menu_screen::georgia(ui_layout::fit_font_size(name, 24, 18, 13)), Anchor::W, {});
    write(*canvas, px + modal.w - 42, py + 34, "X", "#fff7cf", segoe(16), Anchor::Center,
          {"shop_detail_close"});
    canvas->bind("shop_detail_close", CanvasEventType::LeftPress,
                 [&view](const CanvasEvent&) { close_shop_item_detail(view); });
    canvas->bind("shop_detail_close", CanvasEventType::Enter,
                 [canvas](const CanvasEvent&) { canvas->set_cursor(CursorShape::Hand); });
    canvas->bind("shop_detail_close", CanvasEventType::Leave,
                 [canvas](const CanvasEvent&) { canvas->set_cursor(CursorShape::Default); });

    const bool card = category == "CARD";
    // Preview width is 48% of the modal, floored and held between 390 and 560 for cards or 470
    // otherwise: a 1180-wide modal gives 566, cut to 560 for a card; a 700-wide one gives 336,
    // raised to 390.
    const Rect preview{px + 46, py + 82,
                       std::min(card ? 560.0 : 470.0, std::max(390.0, std::floor(0.48 * modal.w))),
                       card ? 340.0 : 285.0};
    draw_round_rect(*canvas, preview.x, preview.y, preview.w, preview.h, 16,
                    shape_options("#050505", rarity.color, 2));
    if (card) {
        menu_screen::embed(*canvas, two_card_preview(view, canvas, game_config::normalize_theme_id(item_id)),
                           preview.cx(), preview.cy());
    } else {
        const QSize size = category == "TABLE" ? catalogue_previews::ITEM_WINDOW_TABLE
                                               : accessory_photos::ITEM_WINDOW_PREVIEW;
        if (const auto image =
                catalogue_items::item_preview(*view.assets.vm, progress, category, item_id, size)) {
            ItemOptions o;
            o.image = *image;
            canvas->create_image(preview.cx(), preview.cy(), o);
        }
    }

    const double info_x = preview.right() + 28;
    // The facts box fills the rest of the modal's width, leaving 42 px on the right.
    const double info_w = modal.w - (info_x - px) - 42;
    draw_round_rect(*canvas, info_x, preview.y, info_w, preview.h, 14,
                    shape_options("#0b121a", "#2b3e50", 1));
    struct Row {
        std::string label;
        std::string value;
        std::string color;
    };
    std::vector<Row> rows{
        {"ENDERLİK", rarity.label, rarity.color},
        {"FİYAT", for_sale ? std::to_string(price) + " P" : "-", "gold"},
        {"SEVİYE", "LVL " + std::to_string(required_level), states.level_locked ? "#ff6666" : "#d8d0bb"}};
    // SHARD appears only for accessories and PRESTİJ only when a prestige is required.
    if (accessory)
        rows.push_back({"SHARD", text::upper(shard_label), states.shard_locked ? "#ffb84d" : "#f1c40f"});
    if (required_prestige != 0)
        rows.push_back({"PRESTİJ", "P" + std::to_string(required_prestige),
                        states.prestige_locked ? "#ff6666" : "#d8d0bb"});
    const std::string set_label = item_service::get_item_set_label(item_id, category);
    rows.push_back({"SET", text::upper(set_label), "#8fb6d3"});
    rows.push_back({"DURUM", v.status, v.status_color});
    const double n = static_cast<double>(rows.size());
    // Rows are spread over the preview's height, 34 to 46 px apart: five rows in a 340-high card
    // box give 276 / 4 = 69, capped to 46.
    const double spacing = std::min(46.0, std::max(34.0, (preview.h - 64) / std::max(1.0, n - 1)));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double y = preview.y + 34 + static_cast<double>(k) * spacing;
        write(*canvas, info_x + 26, y, rows[k].label, "#8fb6d3", segoe(9), Anchor::W, {});
        write(*canvas, info_x + 132, y, rows[k].value, rows[k].color, segoe(11), Anchor::W, {},
              std::max(135.0, info_w - 150));
    }

    const double desc_top = preview.bottom() + 28;
    const double buttons_line = py + modal.h - 70;
    // The description box reaches down to 41 px above the button line but is never shorter than
    // 90.
    const double desc_h = std::max(90.0, buttons_line - desc_top - 41);
    draw_round_rect(*canvas, px + 42, desc_top - 12, modal.w - 84, desc_h, 12,
                    shape_options("#0b121a", "#243546", 1));
    std::string description =
        for_sale ? std::string(entry->desc) : item_service::get_shop_item_data(progress, item_id).desc;
    const auto add_line = [&description](const std::string& line) {
        description += (description.empty() ? "" : "\n") + line;
    };
    if (!set_label.empty())
        add_line("Set: " + set_label);
    if (game_config::normalize_theme_id(item_id) == card_themes::DEVIL_CARD_THEME_ID)
        add_line(progression_service::get_devil_card_progress_label(progress));
    // The missing-points line is left out for owned and level-locked items.
    if (missing_points > 0 && !states.owned && !states.level_locked)
        add_line("Eksik puan: " + std::to_string(missing_points) + " P");
    if (states.level_locked)
        add_line("Bu ürünü almak için LVL " + std::to_string(required_level) + " gerekli.");
    if (states.prestige_locked)
        add_line("Bu ürünü almak için PRESTİJ " + std::to_string(required_prestige) + " gerekli.");
    if (states.shard_locked)
        add_line("Satın almak için aksesuar shard'ı tamamlanmalı: " + shard_label + ".");
    if (states.reward_locked)
        add_line("Bu tema Yarış modunu kazanınca açılır.");
    if (description.empty())
        description = "Detay bilgisi yok.";
    // Cut to 260 characters and wrapped to the modal's width less 128.
    write(*canvas, px + 64, desc_top + 10, ui_layout::trim_label(description, 260), "#d8d0bb", segoe(9),
          Anchor::NW, {}, modal.w - 128);

    struct Button {
        std::string text;
        std::string color;
        int w;
        ui_controls::Command command;
    };
    std::vector<Button> buttons;
    if (card)
        buttons.push_back({"BÜYÜK ÖNİZLEME", "#2980b9", 168, [&view, item_id] {
                               card_preview_window::open_card_preview_window(
                                   view, game_config::normalize_theme_id(item_id));
                           }});
    // Items that cannot be bought get a button that does nothing.
    ui_controls::Command act = [] {};
    if (v.buys)
        act = [&view, item_id, category] {
            const auto buy = view.actions.buy_shop_item;
            // A purchase redraws the shop, which closes this window; a refusal leaves it open.
            if (buy && buy(item_id))
                shop_screen::open_shop(view, category);
        };
    // The verdict's button always comes last in the row.
    buttons.push_back({v.button, v.button_color, v.button_w, act});
    std::vector<int> widths;
    for (const Button& b : buttons)
        widths.push_back(b.w);
    // detail_action_row fits the widths into the modal and returns the row's start, height and
    // gap; buttons are placed left to right from there.
    const ui_layout::ActionRow row = ui_layout::detail_action_row(modal, widths, 40, 14, 30);
    double x = row.x;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ui_controls::draw_canvas_button(*canvas, x, row.y, row.widths[i], row.h, buttons[i].text,
                                        buttons[i].color, "shop_big_detail_action_" + std::to_string(i),
                                        buttons[i].command, WINDOW_BG);
        x += row.widths[i] + row.gap;
    }
    // Shown and raised so the window lies above the menu canvas and the screen's other widgets.
    canvas->show();
    canvas->QWidget::raise();
}

void close_shop_item_detail(const MenuView& view) {
    QPointer<QWidget>& overlay = view.widgets.catalogue.shop_detail_overlay;
    // deleteLater defers deletion to the event loop, so closing from the X button's own handler
    // does not destroy the canvas while that handler runs.
    if (overlay) {
        overlay->hide();
        overlay->deleteLater();
    }
    // Cleared in every case, so later checks see no window.
    overlay = nullptr;
}

} // namespace orvik::item_detail_window
