/*
 * Draws the collection screen on the menu canvas and redraws it whole after every action.
 * open_inventory clears the canvas, settles the category, sorts that category's owned items and
 * keeps the selection on one of them, then draws the tabs, sort buttons, equipped panel, detail
 * panel and scrolled grid. The category, sort mode, scroll offset and selected item live in
 * view.widgets.catalogue, so each redraw through reopen picks up where the last one left off. Grid
 * clicks, tab and sort changes and equip buttons write that state or call the view's actions, then
 * call reopen. Every callback keeps a reference to view, so the view must outlive the canvas items
 * holding them.
 */
#include "screens/collection_screen.h"

#include <algorithm>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "screens/card_preview_window.h"
#include "screens/catalogue_items.h"
#include "screens/catalogue_screen.h"
#include "screens/item_detail_window.h"
#include "screens/menu_screen.h"
#include "services/item_service.h"
#include "services/progression_service.h"
#include "ui/round_rect.h"
#include "ui/ui_controls.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::collection_screen {

namespace {

// A grid card's rarity line, clear above its frame's lower seam and below the name.
constexpr double GRID_META_ROW = 113;

using menu_screen::segoe;
using menu_screen::write;
using ui_sorting::InventoryItem;

constexpr std::string_view ACCENT = "#2980b9";
// Items outside the grid carry STATIC_TAG; the grid panel and its cards carry ITEM_TAG.
constexpr std::string_view STATIC_TAG = "inv_static";
constexpr std::string_view ITEM_TAG = "inv_item";
constexpr std::string_view ACTION_BG = "#081019";
// The table id shown as equipped when no table theme is set, and always listed under TABLE.
constexpr std::string_view DEFAULT_TABLE = "STANDART";
// Offset of the rarity legend's icon from the canvas centre, placing it beside the title.
constexpr double INFO_ICON_DX = 285;

std::vector<std::string> static_tags() {
    return {std::string(STATIC_TAG)};
}

bool is_accessory(const InventoryItem& item) {
    return item.kind == "accessory";
}

// The category an item is shown under, as the item window and the sets name it.
std::string category_of(const InventoryItem& item) {
    return is_accessory(item) ? "ACCESSORY" : item_service::get_inventory_item_type(item.id);
}

// An accessory counts as equipped when any slot holds its id; a theme when the card or table
// setting, picked by its category and normalized, equals its id.
bool is_equipped(const MenuView& view, const InventoryItem& item) {
    if (is_accessory(item)) {
        const auto& held = view.progress.accessory_slots;
        return std::find(held.begin(), held.end(), item.id) != held.end();
    }
    const SettingsRecord& settings = view.profile.settings;
    const std::string& equipped = category_of(item) == "TABLE" ? settings.table_theme : settings.theme;
    return game_config::normalize_theme_id(equipped) == item.id;
}

std::optional<themes::ShopItem> record_of(const MenuView& view, const InventoryItem& item) {
    return item_service::get_shop_item_data(view.progress, item.id).entry;
}

// Accessories pass no shop entry, so their rarity comes from the id and progress alone.
catalogue_items::RarityLook rarity_of(const MenuView& view, const InventoryItem& item) {
    return catalogue_items::rarity_look(view.progress, item.id,
                                        is_accessory(item) ? std::nullopt : record_of(view, item));
}

// Redraws the whole screen on the category last shown; the actions below end here to show their
// effect.
void reopen(const MenuView& view) {
    open_inventory(view, view.widgets.catalogue.inventory_category);
}

// With no preview for the item nothing is drawn, leaving the frame beneath it empty.
void put_image(Canvas& canvas, const std::optional<QPixmap>& image, double x, double y,
               std::vector<std::string> tags) {
    if (!image)
        return;
    ItemOptions o;
    o.image = *image;
    o.tags = std::move(tags);
    canvas.create_image(x, y, o);
}

// Lays out KART and MASA, then one cell per accessory slot, two to a row.
void draw_equipped_panel(const MenuView& view, Canvas& canvas, const Rect& r) {
    ui_panels::draw_panel(canvas, r, "KUŞANILANLAR", ACCENT, static_tags(), ui_panels::PANEL_INNER_BG, false,
                          12);
    struct Slot {
        std::string label;
        std::string category;
        std::optional<std::string> id; // nothing: empty
    };
    const SettingsRecord& settings = view.profile.settings;
    // An unset card or table theme shows the classic card theme or the default table instead of an
    // empty cell.
    std::vector<Slot> equipped_slots{
        {"KART", "CARD",
         settings.theme.empty() ? std::string(card_themes::CLASSIC_THEME_ID) : settings.theme},
        {"MASA", "TABLE", settings.table_theme.empty() ? std::string(DEFAULT_TABLE) : settings.table_theme}};
    for (std::size_t n = 0; n < view.progress.accessory_slots.size(); ++n) {
        std::optional<std::string> id = view.progress.accessory_slots[n];
        // A slot holding an id that is_accessory_id rejects is shown as empty.
        if (id && !item_service::is_accessory_id(*id))
            id.reset();
        equipped_slots.push_back({"SLOT " + std::to_string(n + 1), "ACCESSORY", id});
    }
    // The width left by two 64-px icons is split into three equal gaps, at least 18: with r.w 320
    // the gap is 64, so the columns start at left+64 and left+192, and each row of two sits 98 px
    // below the last.
    const double gap_x = std::max(18.0, (r.w - 128) / 3);
    for (std::size_t k = 0; k < equipped_slots.size(); ++k) {
        const Slot& slot = equipped_slots[k];
        const double x = r.left() + gap_x + static_cast<double>(k % 2) * (64 + gap_x);
        const double y = r.top() + 56 + static_cast<double>(k / 2) * 98;
        const bool filled = slot.id.has_value();
        // Filled cells are outlined in their item's rarity colour, empty ones in a muted
        // blue-grey.
        const std::string outline =
            filled ? item_service::get_rarity_color(item_service::get_item_rarity(view.progress, *slot.id))
                   : "#476176";
        // A black rectangle offset by 4 and 5 px under the cell serves as its drop shadow.
        canvas.create_rectangle(x + 4, y + 5, x + 68, y + 69, shape_options("#000000", "", 1, static_tags()));
        canvas.create_rectangle(x, y, x + 64, y + 64,
                                shape_options(filled ? "#101923" : "#070b10", outline, 2, static_tags()));
        if (filled)
            put_image(canvas,
                      catalogue_items::item_preview(*view.assets.vm, view.progress, slot.category, *slot.id,
                                                    catalogue_previews::EQUIPPED_ICON),
                      x + 32, y + 35, static_tags());
        else
            write(canvas, x + 32, y + 35, "+", "#476176", segoe(22), Anchor::Center, static_tags());
        write(canvas, x + 32, y + 76, slot.label, "#8fb6d3", segoe(7), Anchor::Center, static_tags());
        const std::string value = filled ? catalogue_items::display_name(*slot.id) : "BOŞ";
        write(canvas, x + 32, y + 91, ui_layout::trim_label(value, 12), filled ? "#fff7df" : "#6f7f8d",
              segoe(7), Anchor::Center, static_tags());
    }
}

void open_detail(const MenuView& view, const InventoryItem& item) {
    item_detail_window::open_shop_item_detail(view, item.id, category_of(item));
}

// One button per accessory slot, S1 at left+28 and each next 62 px further; slots already holding
// this item turn gold with a star, and ÇIKAR empties only the first such slot.
void draw_accessory_actions(const MenuView& view, Canvas& canvas, const Rect& r, const InventoryItem& item) {
    canvas.create_rectangle(r.left() + 22, r.bottom() - 140, r.right() - 22, r.bottom() - 20,
                            shape_options(ACTION_BG, "#20384f", 1, static_tags()));
    write(canvas, r.left() + 32, r.bottom() - 122, "SLOTA KUŞAN", "#8fb6d3", segoe(8), Anchor::W,
          static_tags());
    const auto& held = view.progress.accessory_slots;
    std::optional<int> first_slot;
    for (int s = 0; s < static_cast<int>(held.size()); ++s) {
        const bool here = held[static_cast<std::size_t>(s)] == item.id;
        if (here && !first_slot)
            first_slot = s;
        ui_controls::draw_canvas_button(
            canvas, r.left() + 28 + 62 * s, r.bottom() - 106, 50, 28,
            "S" + std::to_string(s + 1) + (here ? " *" : ""), here ? "gold" : "#2ecc71",
            "inv_slot_btn_" + std::to_string(s),
            [&view, id = item.id, s] {
                // Without an equip action the slot button does nothing.
                const auto equip = view.actions.equip_accessory;
                if (!equip)
                    return;
                // The slots are copied before the call so a change can be detected after it.
                const auto before = view.progress.accessory_slots;
                equip(id, s);
                // A refused equip changes nothing and leaves the screen as it is.
                if (view.progress.accessory_slots != before)
                    reopen(view);
            },
            ACTION_BG);
    }
    ui_controls::draw_canvas_button(
        canvas, r.left() + 34, r.bottom() - 56, 104, 34, "DETAY", ACCENT, "inv_detail_btn",
        [&view, item] { open_detail(view, item); }, ACTION_BG);
    if (first_slot)
        ui_controls::draw_canvas_button(
            canvas, r.right() - 138, r.bottom() - 56, 104, 34, "ÇIKAR", "#c0392b", "inv_clear_btn",
            [&view, s = *first_slot] {
                // The screen is redrawn even when no clear action is set.
                if (const auto clear = view.actions.clear_accessory_slot)
                    clear(s);
                reopen(view);
            },
            ACTION_BG);
}

// Equips a card or table theme, then redraws whether or not the action exists or the equip took
// effect.
ui_controls::Command equip_command(const MenuView& view, const std::string& id) {
    return [&view, id] {
        if (const auto equip = view.actions.equip_item)
            equip(id);
        reopen(view);
    };
}

void draw_detail_panel(const MenuView& view, Canvas& canvas, const Rect& r,
                       const std::optional<InventoryItem>& item) {
    ui_panels::draw_panel(canvas, r, "DETAY", ACCENT, static_tags(), ui_panels::PANEL_INNER_BG, false, 12);
    // With nothing selected only a prompt fills the panel.
    if (!item) {
        write(canvas, r.cx(), r.cy(), "Bir item seç.", "#8fb6d3", segoe(14), Anchor::Center, static_tags());
        return;
    }
    const std::string category = category_of(*item);
    const catalogue_items::RarityLook rarity = rarity_of(view, *item);
    const Rect box{r.left() + 24, r.top() + 46, r.w - 48, 106};
    canvas.create_rectangle(box.left(), box.top(), box.right(), box.bottom(),
                            shape_options("#050505", rarity.color, 2, static_tags()));
    // Cards show a live card-back widget embedded in the box; tables and accessories a still image
    // sized for the detail panel.
    if (category == "CARD") {
        menu_screen::embed(canvas, catalogue_items::card_back_widget(view, &canvas, item->id), box.cx(),
                           box.cy());
        // Adds STATIC_TAG to the last item found under the menu window tag, the one just embedded,
        // so it is grouped with the panel's other items.
        canvas.addtag(canvas.find_withtag(menu_screen::MENU_WINDOW_TAG).back(), std::string(STATIC_TAG));
    } else {
        const QSize size = category == "TABLE" ? catalogue_previews::COLLECTION_TABLE_DETAIL
                                               : accessory_photos::DETAIL_PREVIEW;
        put_image(canvas,
                  catalogue_items::item_preview(*view.assets.vm, view.progress, category, item->id, size),
                  box.cx(), box.cy(), static_tags());
    }
    const std::string name = catalogue_items::display_name(item->id);
    const double name_y = r.top() + 174;
    // Names longer than 18 characters drop to size 12; every name is cut to 24 characters and
    // wrapped to the panel's inner width.
    write(canvas, r.left() + 26, name_y, ui_layout::trim_label(name, 24), "#ffffff",
          menu_screen::georgia(text::length(name) > 18 ? 12 : 14), Anchor::W, static_tags(), r.w - 52);
    const double meta_y = name_y + 30;
    const bool equipped = is_equipped(view, *item);
    write(canvas, r.left() + 26, meta_y, rarity.label, rarity.color, segoe(9), Anchor::W, static_tags());
    write(canvas, r.right() - 26, meta_y, equipped ? "KUŞANILDI" : "ENVANTERDE",
          equipped ? "gold" : "#d8d0bb", segoe(9), Anchor::E, static_tags());

    // The description gathers the item's text, its set when it has one and, for the devil card
    // theme, its progress label.
    std::vector<std::string> lines;
    if (is_accessory(*item)) {
        const auto accessory = lookup::record(game_data::ACCESSORIES, item->id);
        // An id missing from the accessory table gives an empty first line.
        lines.push_back(accessory ? std::string(accessory->desc) : "");
    } else {
        lines.push_back(item_service::get_shop_item_data(view.progress, item->id).desc);
    }
    const std::string set_label = item_service::get_item_set_label(item->id, category);
    if (!set_label.empty())
        lines.push_back("Set: " + set_label);
    if (item->id == card_themes::DEVIL_CARD_THEME_ID)
        lines.push_back(progression_service::get_devil_card_progress_label(view.progress));
    write(canvas, r.left() + 26, meta_y + 26, catalogue_items::joined_description(lines, 86), "#d8d0bb",
          segoe(8), Anchor::NW, static_tags(), r.w - 52);

    // Accessories get slot buttons; tables an equip button, or AKTİF once equipped; cards a
    // preview button plus equip while not equipped.
    if (is_accessory(*item)) {
        draw_accessory_actions(view, canvas, r, *item);
    } else if (category == "TABLE") {
        if (equipped)
            write(canvas, r.cx(), r.bottom() - 52, "AKTİF", "gold",
                  Font{.family = "Georgia", .size = 17, .italic = true}, Anchor::Center, static_tags());
        else
            ui_controls::draw_canvas_button(canvas, r.cx() - 62, r.bottom() - 72, 124, 36, "KUŞAN", "#2ecc71",
                                            "inv_equip_btn", equip_command(view, item->id), ACTION_BG);
    } else {
        std::vector<ui_controls::ButtonSpec> specs{
            {"ÖNİZLE", [&view, id = item->id] { card_preview_window::open_card_preview_window(view, id); },
             104, std::string(ACCENT)}};
        if (!equipped)
            specs.push_back({"KUŞAN", equip_command(view, item->id), 104, "#2ecc71"});
        ui_controls::draw_button_row(canvas, r.cx(), r.bottom() - 74, specs, 10, 36, "inv_card_actions",
                                     ACTION_BG);
    }
}

// Every item of one card carries ITEM_TAG and its own index tag, so the bindings at the end react
// to a press anywhere on that card.
void draw_grid_card(const MenuView& view, Canvas& canvas, const InventoryItem& item, int i, double x,
                    double y, bool selected) {
    const std::string grid_tag = "inv_grid_" + std::to_string(i);
    const std::vector<std::string> t{std::string(ITEM_TAG), grid_tag};
    const catalogue_items::RarityLook rarity = rarity_of(view, item);
    canvas.create_rectangle(x + 4, y + 5, x + 116, y + 137, shape_options("#000000", "", 1, t));
    draw_round_rect(canvas, x, y, 112, 132, 9,
                    shape_options(selected ? "#101b26" : "#0b121a", rarity.color, selected ? 3 : 2, t));
    // The selected card gets a thicker border and a rarity-coloured bar under its rarity line.
    if (selected)
        canvas.create_rectangle(x + 8, y + 118, x + 104, y + 121, shape_options(rarity.color, "", 1, t));
    canvas.create_rectangle(x + 8, y + 8, x + 104, y + 88, shape_options("#050505", "#1d3143", 1, t));
    put_image(canvas,
              catalogue_items::item_preview(*view.assets.vm, view.progress, category_of(item), item.id,
                                            catalogue_previews::GRID_BADGE),
              x + 56, y + 48, t);
    // The name gives way to the SEÇİLİ tag beside it: smaller first, cut only at the smallest size.
    double name_room = 94;
    if (selected) {
        write(canvas, x + 104, y + 100, "SEÇİLİ", "#8fb6d3", segoe(6), Anchor::E, t);
        // The name loses the tag's measured width plus 6 px of spacing.
        name_room -= canvas.measure("SEÇİLİ", segoe(6)) + 6;
    }
    const std::string full = catalogue_items::display_name(item.id);
    // Cut to 14 characters first, then the size shrinks from 8 towards 6 while the name is too
    // wide, then the name is cut again from 13 characters down to no fewer than 4 at that size; a
    // name still 100 px wide at size 6 in a 94-px room is cut to 13, 12 and so on until it fits.
    std::string name = ui_layout::trim_label(full, 14);
    int name_size = 8;
    while (name_size > 6 && canvas.measure(name, segoe(name_size)) > name_room)
        --name_size;
    for (int chars = 13; chars > 3 && canvas.measure(name, segoe(name_size)) > name_room; --chars)
        name = ui_layout::trim_label(full, chars);
    write(canvas, x + 10, y + 100, name, "#ffffff", segoe(name_size), Anchor::W, t);
    write(canvas, x + 10, y + GRID_META_ROW, rarity.label, rarity.color, segoe(7), Anchor::W, t);
    if (is_equipped(view, item))
        write(canvas, x + 104, y + GRID_META_ROW, "AKTİF", "gold", segoe(7), Anchor::E, t);

    // A press selects the card and redraws, which moves the highlight and fills the detail panel.
    canvas.bind(grid_tag, CanvasEventType::LeftPress, [&view, item](const CanvasEvent&) {
        view.widgets.catalogue.inventory_selected = item;
        reopen(view);
    });
    // A double click selects and opens the item window at once, without redrawing the grid beneath
    // it.
    canvas.bind(grid_tag, CanvasEventType::DoubleClick, [&view, item](const CanvasEvent&) {
        view.widgets.catalogue.inventory_selected = item;
        open_detail(view, item);
    });
    canvas.bind(grid_tag, CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(grid_tag, CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

} // namespace

// Accessories come from the unlocked list followed by the slot ids, kept only when is_accessory_id
// accepts them and listed once each; themes come from the unlocked list filtered by type and
// normalized, with no de-duplication.
std::vector<InventoryItem> inventory_items(const ProgressState& progress, std::string_view category) {
    std::vector<InventoryItem> items;
    if (category == "ACCESSORY") {
        // Slot ids are added so an equipped accessory is listed even when absent from the unlocked
        // list.
        std::vector<std::string> ids = progress.unlocked_accessories;
        for (const auto& slot : progress.accessory_slots)
            if (slot)
                ids.push_back(*slot);
        for (const std::string& id : ids) {
            const InventoryItem item{"accessory", id};
            if (item_service::is_accessory_id(id) &&
                std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
        }
        return items;
    }
    for (const std::string& id : progress.unlocked_themes)
        if (item_service::get_inventory_item_type(id) == category)
            items.push_back({"theme", game_config::normalize_theme_id(id)});
    const InventoryItem standard{"theme", std::string(DEFAULT_TABLE)};
    // The default table is put first only when no entry with its id is already listed.
    if (category == "TABLE" && std::find(items.begin(), items.end(), standard) == items.end())
        items.insert(items.begin(), standard);
    return items;
}

void open_inventory(const MenuView& view, std::optional<std::string_view> requested) {
    CatalogueWidgets& state = view.widgets.catalogue;
    // Marks the menu as left, then closes any item window, card preview or legend still open over
    // the previous drawing.
    view.screen.in_menu = false;
    catalogue_screen::close_windows(view);
    const std::string_view wanted = requested.value_or(state.inventory_category);
    // Any value other than TABLE or ACCESSORY falls back to CARD.
    state.inventory_category = wanted == "TABLE" || wanted == "ACCESSORY" ? std::string(wanted) : "CARD";
    const std::string category = state.inventory_category;
    Canvas& canvas = menu_screen::clear_menu_canvas(view);
    // A resize redraws the screen through reopen, so the layout is recomputed for the new size.
    menu_screen::redraw_on_resize(canvas, [&view] { reopen(view); });
    const auto [w, h] = ui_layout::menu_size(canvas);
    const double cx = w / 2.0;
    ui_panels::draw_full_overlay(canvas, view.assets.panel_pattern_img, "KOLEKSİYONUM", "#0d0d0d", ACCENT);
    catalogue_screen::draw_rarity_info_icon(view, canvas, cx + INFO_ICON_DX, 100, ACCENT);

    const std::vector<InventoryItem> items = ui_sorting::sort_inventory_items(
        view.progress, inventory_items(view.progress, category), state.inventory_sort_mode);
    // Keeps the selection on a listed item: cleared for an empty list, moved to the first item
    // when it is not in the list, as after a tab change.
    if (items.empty())
        state.inventory_selected.reset();
    else if (!state.inventory_selected ||
             std::find(items.begin(), items.end(), *state.inventory_selected) == items.end())
        state.inventory_selected = items.front();

    ui_controls::draw_canvas_tabs(
        canvas, cx, 168, {{"CARD", "KARTLAR"}, {"TABLE", "MASALAR"}, {"ACCESSORY", "AKSESUARLAR"}}, category,
        ACCENT, "inv_tab",
        [&view](const std::string& id) {
            // A new tab starts at the top with no selection, so the first item of that category
            // gets selected.
            view.widgets.catalogue.inv_scroll_y = 0;
            view.widgets.catalogue.inventory_selected.reset();
            open_inventory(view, id);
        },
        18);
    const ui_layout::CatalogPanels panels = ui_layout::catalog_three_panel_layout(w, h, true);
    ui_sorting::draw_sort_buttons(canvas, panels.grid.right() - 108, 214, state.inventory_sort_mode, ACCENT,
                                  [&view](const std::string& mode) {
                                      // A new sort order also returns the grid to the top.
                                      view.widgets.catalogue.inventory_sort_mode = mode;
                                      view.widgets.catalogue.inv_scroll_y = 0;
                                      reopen(view);
                                  });
    draw_equipped_panel(view, canvas, *panels.side);
    draw_detail_panel(view, canvas, panels.detail, state.inventory_selected);
    ui_panels::draw_panel(canvas, panels.grid, "ENVANTER", ACCENT, {std::string(ITEM_TAG)}, "#071018", false,
                          12);

    const ui_layout::GridMetrics m =
        ui_layout::catalog_grid_metrics(panels.grid, static_cast<int>(items.size()));
    const catalogue_screen::Grid rows{m.row_count, static_cast<int>(m.row_height),
                                      static_cast<int>(m.viewport_top), static_cast<int>(m.viewport_bottom)};
    // The stored offset is clamped to the current rows, so a shorter list never leaves the grid
    // scrolled past its end.
    state.inv_scroll_y = rows.clamp(state.inv_scroll_y);
    const double start_y = m.viewport_top + state.inv_scroll_y;
    if (items.empty()) {
        const std::string_view empty = category == "CARD"    ? "Henüz kart teman yok."
                                       : category == "TABLE" ? "Henüz masa örtün yok."
                                                             : "Henüz aksesuarın yok.";
        write(canvas, panels.grid.cx(), panels.grid.cy(), std::string(empty), "#d8d0bb", segoe(15),
              Anchor::Center, {std::string(ITEM_TAG)});
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Card i sits at column i % cols and row i / cols, each column 112 px plus the gap and
        // each row 138 px: with 4 columns, i 5 lands at column 1, row 1.
        const double x = m.grid_left + (static_cast<int>(i) % m.cols) * (112 + m.col_gap);
        const double y = start_y + (static_cast<int>(i) / m.cols) * 138.0;
        // Cards not wholly inside the viewport are skipped, so partly scrolled rows are left out.
        if (rows.shows(y))
            draw_grid_card(view, canvas, items[i], static_cast<int>(i), x, y,
                           state.inventory_selected == items[i]);
    }
    // The wheel and scrollbar store the new offset and redraw through reopen.
    catalogue_screen::draw_scrolling(view, canvas, rows, state.inv_scroll_y, ACCENT, "inv_scrollbar",
                                     panels.grid.right() - 18, [&view](int offset) {
                                         view.widgets.catalogue.inv_scroll_y = offset;
                                         reopen(view);
                                     });
    ui_controls::draw_canvas_button(
        canvas, cx - 105, h - 98, 210, 40, "ANA MENÜYE DÖN", "#444", "inv_back_btn",
        [&view] {
            if (const auto back = view.actions.back_to_menu)
                back();
        },
        "#050505");
    // Done last so the backdrop sinks beneath every item drawn in this pass.
    canvas.lower(ui_panels::BACKDROP_TAG);
}

} // namespace orvik::collection_screen
