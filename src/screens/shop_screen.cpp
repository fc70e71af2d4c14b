/*
 * Draws the shop on the menu canvas. There are four tabs (cards, tables, accessories and shard
 * boxes): the first three show a sorted grid of items with a detail panel for the selected one,
 * and the shard tab shows a shelf of boxes. open_shop draws every view. Selecting, sorting,
 * scrolling, buying and switching tabs each write to view.widgets.catalogue and call open_shop
 * again, which clears the canvas and redraws everything. Between redraws, the catalogue state
 * holds the selection, sort mode, scroll offset and last shard-box message. Both paths of
 * open_shop lower the backdrop last, so it stays beneath everything drawn on top.
 */
#include "screens/shop_screen.h"

#include <algorithm>
#include <cmath>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "data/shard_tables.h"
#include "platform/text.h"
#include "screens/card_preview_window.h"
#include "screens/catalogue_items.h"
#include "screens/catalogue_screen.h"
#include "screens/item_detail_window.h"
#include "screens/menu_screen.h"
#include "services/accessory_shard_service.h"
#include "services/item_service.h"
#include "services/progression_service.h"
#include "services/purchase_service.h"
#include "ui/canvas_text.h"
#include "ui/round_rect.h"
#include "ui/ui_controls.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"
#include "ui/ui_sorting.h"

namespace orvik::shop_screen {

namespace {

// A grid card's rarity line, clear above its frame's lower seam and below the name.
constexpr double GRID_META_ROW = 113;

using menu_screen::segoe;
using menu_screen::write;

// tags() puts this first in the tag list of every shape, image and text this file draws.
constexpr std::string_view ITEM_TAG = "shop_item";
constexpr std::string_view ACCENT = "gold";
// Horizontal offset of the rarity info icon from the screen's centre; the icon sits at y = 100.
constexpr double INFO_ICON_DX = 235;
// The detail panel is at least this high unless the content area is shorter.
constexpr double ITEM_PANEL_MIN_H = 440;

// The accent colour and focus line shown for a shard box, matched to the box by id.
struct BoxLook {
    std::string_view id;
    std::string_view accent;
    std::string_view focus;
};
// The shard shelf's inner ground, and its result band: at least BAND_HEIGHT high, BAND_BOTTOM
// above the shelf's bottom edge, its lines kept BAND_PAD inside the seams of its corners.
constexpr std::string_view SHELF_GROUND = "#0d1720";
constexpr double BAND_HEIGHT = 46;
constexpr double BAND_BOTTOM = 12;
constexpr double BAND_RADIUS = 10;
constexpr double BAND_PAD = 2;
// A box whose id is not listed here falls back to gold and a generic focus label in
// draw_shard_boxes.
constexpr std::array<BoxLook, 5> BOX_LOOKS{{
    {"AHSAP", "#d8a04f", "SIRADAN / HOS"},
    {"BRONZ", "#cd7f32", "HOS / ENDER"},
    {"GUMUS", "#e4eef4", "ENDER"},
    {"ALTIN", "#ffd86b", "ULTRA / EPIK"},
    {"KRISTAL", "#8ff5ff", "EPIK / BULUNMAZ"},
}};

// For example, tags({"shop_grid_3"}) gives {"shop_item", "shop_grid_3"}.
std::vector<std::string> tags(std::initializer_list<std::string> extra = {}) {
    std::vector<std::string> all{std::string(ITEM_TAG)};
    all.insert(all.end(), extra);
    return all;
}

// Used for the balance line, and for the shard band's hint when no purchase message is shown.
Font italic_segoe(int size) {
    return Font{.family = "Segoe UI", .size = static_cast<double>(size), .italic = true};
}

// The grid and the item panel, side by side and centred, the grid shrunk to the items.
std::pair<Rect, Rect> grid_layout(double w, double h, int n) {
    const ui_layout::CatalogPanels panels = ui_layout::catalog_three_panel_layout(w, h);
    const Rect& content = panels.content;
    const double detail_w = panels.detail.w;
    const double gap = std::max(22.0, std::min(30.0, 0.018 * content.w));
    const int cols = n > 0 ? std::min(6, std::max(1, n)) : 6;
    const int rows = n > 0 ? std::min(3, std::max(1, (n + cols - 1) / cols)) : 3;
    const double compact_w = 62 + cols * 112 + (cols - 1) * 6;
    const double compact_h = 48 + rows * 138 + 22;
    const double grid_w = std::min(content.w - detail_w - gap, std::max(360.0, compact_w));
    const double grid_h = std::min(content.h, std::max(260.0, compact_h));
    const double left = content.cx() - (grid_w + gap + detail_w) / 2;
    // The panel keeps room for its description above its buttons even beside a short grid.
    const double panel_h = std::min(content.h, std::max(grid_h, ITEM_PANEL_MIN_H));
    return {Rect{left, content.top(), grid_w, grid_h},
            Rect{left + grid_w + gap, content.top(), detail_w, panel_h}};
}

// The detail panel's longer wording. grid_status gives the short form and checks the states in the
// same order, so the grid and the panel agree on which lock they show.
struct PanelStatus {
    std::string text;
    std::string color;
};

// Owned is checked first, so an owned item never shows a lock, whatever other states are set.
PanelStatus panel_status(const purchase_service::ItemStates& s, std::string_view id) {
    if (s.owned)
        return {"ALINDI", "gold"};
    if (s.reward_locked)
        return {"ÖDÜL", "#8fb6d3"};
    if (s.level_locked)
        return {"LVL GEREKLİ", "#ff6666"};
    if (s.prestige_locked)
        return {"PRESTİJ " + std::to_string(item_service::get_item_required_prestige(id)), "#ff6666"};
    if (s.shard_locked)
        return {"SHARD GEREKLİ", "#ff6666"};
    return {"SATIN ALINABİLİR", "#2ecc71"};
}

// True exactly when panel_status would fall through to the buyable status.
bool buyable(const purchase_service::ItemStates& s) {
    return !s.owned && !s.reward_locked && !s.level_locked && !s.prestige_locked && !s.shard_locked;
}

// Redraws only when the action exists and reports success; after a failed purchase the screen
// stays as drawn.
void buy(const MenuView& view, const std::string& id, const std::string& category) {
    if (const auto buy_item = view.actions.buy_shop_item; buy_item && buy_item(id))
        open_shop(view, category);
}

// From the panel's top: a 112-high preview box at 48, the name at 182, a row 34 below it with
// rarity on the left, status in the centre and price on the right, the description from 30 below
// that row, and then the action buttons placed by detail_action_stack.
void draw_item_panel(const MenuView& view, Canvas& canvas, const Rect& r, const themes::ShopItem& item,
                     const std::string& category) {
    const std::string id(item.id);
    const catalogue_items::RarityLook rarity = catalogue_items::rarity_look(view.progress, id, item);
    const purchase_service::ItemStates states = purchase_service::get_item_states(view.progress, item);
    ui_panels::draw_panel(canvas, r, "ÜRÜN DETAYI", rarity.color, tags(), ui_panels::PANEL_INNER_BG, false,
                          12);

    const Rect box{r.left() + 24, r.top() + 48, r.w - 48, 112};
    canvas.create_rectangle(box.left(), box.top(), box.right(), box.bottom(),
                            shape_options("#050505", rarity.color, 2, tags()));
    // A card back is an embedded widget, not an image. The shop tag is added to the last item
    // carrying MENU_WINDOW_TAG, taken to be the one embed has just made.
    if (category == "CARD") {
        QWidget* back = catalogue_items::card_back_widget(view, &canvas, id);
        menu_screen::embed(canvas, back, box.cx(), box.cy());
        canvas.addtag(canvas.find_withtag(menu_screen::MENU_WINDOW_TAG).back(), std::string(ITEM_TAG));
    } else {
        // Tables get their own detail size, and the other categories use the accessory size. When
        // item_preview returns nothing, the box stays empty.
        const QSize size =
            category == "TABLE" ? catalogue_previews::SHOP_TABLE_DETAIL : accessory_photos::DETAIL_PREVIEW;
        if (const auto image =
                catalogue_items::item_preview(*view.assets.vm, view.progress, category, id, size)) {
            ItemOptions o;
            o.image = *image;
            o.tags = tags();
            canvas.create_image(box.cx(), box.cy(), o);
        }
    }

    const PanelStatus status = panel_status(states, id);
    const std::string name = catalogue_items::display_name(id);
    const double name_y = r.top() + 182;
    write(canvas, r.left() + 24, name_y, ui_layout::trim_label(name, 24), "#ffffff",
          menu_screen::georgia(ui_layout::fit_font_size(name, 18, 13, 10)), Anchor::W, tags(), r.w - 48);
    const double meta_y = name_y + 34;
    write(canvas, r.left() + 24, meta_y, rarity.label, rarity.color, segoe(8), Anchor::W, tags());
    write(canvas, r.cx(), meta_y, ui_layout::trim_label(status.text, 18), status.color,
          segoe(ui_layout::fit_font_size(status.text, 14, 8, 7)), Anchor::Center, tags());
    write(canvas, r.right() - 24, meta_y, std::to_string(item.price) + " P", "gold", menu_screen::georgia(11),
          Anchor::E, tags());

    // Each extra line appears only in its own case: the set line when the label is non-empty,
    // devil progress only for that card theme, and the shard line only for an unowned accessory.
    std::vector<std::string> lines{std::string(item.desc)};
    const std::string set_label = item_service::get_item_set_label(id, category);
    if (!set_label.empty())
        lines.push_back("Set: " + set_label);
    if (id == card_themes::DEVIL_CARD_THEME_ID)
        lines.push_back(progression_service::get_devil_card_progress_label(view.progress));
    if (states.level_locked)
        lines.push_back("Gereken seviye: LVL " + std::to_string(item_service::get_item_required_level(id)));
    if (states.prestige_locked)
        lines.push_back("Gereken prestij: " + std::to_string(item_service::get_item_required_prestige(id)));
    if (category == "ACCESSORY" && !states.owned)
        lines.push_back("Shard: " + item_service::get_accessory_shard_label(view.progress, id));
    write(canvas, r.left() + 24, meta_y + 30, catalogue_items::joined_description(lines, 118), "#d8d0bb",
          segoe(8), Anchor::NW, tags(), r.w - 48);

    // Preview appears only for cards, detail always, and buy only when buyable, so there are one
    // to three buttons. The commands copy id and category, which die with this call, and take view
    // by reference.
    std::vector<std::pair<std::string, std::pair<std::string, ui_controls::Command>>> buttons;
    if (category == "CARD")
        buttons.push_back({"ÖNİZLE", {"#2980b9", [&view, id] {
                                          card_preview_window::open_card_preview_window(
                                              view, game_config::normalize_theme_id(id));
                                      }}});
    buttons.push_back({"DETAY", {"#444", [&view, id, category] {
                                     item_detail_window::open_shop_item_detail(view, id, category);
                                 }}});
    if (buyable(states))
        buttons.push_back({"SATIN AL", {"gold", [&view, id, category] { buy(view, id, category); }}});
    const ui_layout::ActionStack stack =
        ui_layout::detail_action_stack(r, static_cast<int>(buttons.size()), 148, 32, 7, 28);
    // Button i sits i*(h+gap) below stack.y, and each gets its own tag from its index.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [label, spec] = buttons[i];
        ui_controls::draw_canvas_button(canvas, stack.x,
                                        stack.y + static_cast<double>(i) * (stack.h + stack.gap), stack.w,
                                        stack.h, label, spec.first, "shop_detail_action_" + std::to_string(i),
                                        spec.second, ui_panels::PANEL_INNER_BG);
    }
}

// A 112x132 card with a 96x80 preview box. A selected card gets a 3 px border instead of 2. All
// its pieces share the shop_grid_i tag, so the bindings below respond anywhere on the card.
void draw_grid_card(const MenuView& view, Canvas& canvas, const themes::ShopItem& item, int i, double x,
                    double y, bool selected, const std::string& category) {
    const std::string id(item.id);
    const std::string grid_tag = "shop_grid_" + std::to_string(i);
    const auto t = tags({grid_tag});
    const catalogue_items::RarityLook rarity = catalogue_items::rarity_look(view.progress, id, item);
    // A shadow the size of the card, shifted 4 right and 5 down, drawn first so the card covers
    // all but its edge.
    canvas.create_rectangle(x + 4, y + 5, x + 116, y + 137, shape_options("#000000", "", 1, t));
    draw_round_rect(canvas, x, y, 112, 132, 9, shape_options("#0b121a", rarity.color, selected ? 3 : 2, t));
    canvas.create_rectangle(x + 8, y + 8, x + 104, y + 88, shape_options("#050505", "#1d3143", 1, t));
    if (const auto image = catalogue_items::item_preview(*view.assets.vm, view.progress, category, id,
                                                         catalogue_previews::GRID_BADGE)) {
        ItemOptions o;
        o.image = *image;
        o.tags = t;
        canvas.create_image(x + 56, y + 48, o);
    }
    write(canvas, x + 10, y + 100, ui_layout::trim_label(catalogue_items::display_name(id), 14), "#ffffff",
          segoe(8), Anchor::W, t);
    write(canvas, x + 10, y + GRID_META_ROW, rarity.label, rarity.color, segoe(7), Anchor::W, t);
    const Status status = grid_status(view.progress, item);
    write(canvas, x + 104, y + GRID_META_ROW, status.text, status.color, segoe(7), Anchor::E, t);

    canvas.bind(grid_tag, CanvasEventType::LeftPress, [&view, id, category](const CanvasEvent&) {
        view.widgets.catalogue.shop_selected_item = id;
        view.widgets.catalogue.shop_selected_category = category;
        open_shop(view, category);
    });
    // Stores the same selection as a click, but opens the detail window without redrawing the
    // shop.
    canvas.bind(grid_tag, CanvasEventType::DoubleClick, [&view, id, category](const CanvasEvent&) {
        view.widgets.catalogue.shop_selected_item = id;
        view.widgets.catalogue.shop_selected_category = category;
        item_detail_window::open_shop_item_detail(view, id, category);
    });
    canvas.bind(grid_tag, CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(grid_tag, CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

// Stores whatever the action returns as the band's message, then redraws the shard tab. When the
// action is missing, the redraw still happens and the old message stays.
void buy_box(const MenuView& view, const std::string& box_id) {
    if (const auto open_box = view.actions.buy_accessory_shard_box)
        view.widgets.catalogue.last_shard_box_message = open_box(box_id);
    open_shop(view, SHARD_CATEGORY);
}

// The panel is 78% of content width clamped to 900–1180, content height clamped to 410–455, and
// centred. Cards share the width left after 46 px margins and 20 px gaps. For a 1000 px panel and
// 5 boxes, each card is (1000-92-80)/5 = 165.6 wide. Card height is min(250, panel_h-178), so a
// 410 panel gives 232.
void draw_shard_boxes(const MenuView& view, Canvas& canvas, double w, double h) {
    const double cx = w / 2;
    const Rect content = ui_layout::screen_content_rect(w, h, 278, h - 136);
    const double panel_w = std::min(1180.0, std::max(900.0, 0.78 * content.w));
    const double panel_h = std::min(455.0, std::max(410.0, content.h));
    const double px = cx - panel_w / 2;
    const double py = content.top() + (content.h - panel_h) / 2;
    draw_round_rect(canvas, px, py, panel_w, panel_h, 18, shape_options("#071018", "#f1c40f", 3, tags()));
    draw_round_rect(canvas, px + 18, py + 18, panel_w - 36, panel_h - 36, 12,
                    shape_options(SHELF_GROUND, "#31475c", 1, tags()));
    // The inner frame's seam runs at the title's height: it stops beside the words.
    const std::string title = "AKSESUAR SHARD KUTULARI";
    ui_panels::draw_text_ground(canvas, cx, py + 34,
                                menu_screen::text(title, "gold", menu_screen::georgia(19)), SHELF_GROUND,
                                tags());
    write(canvas, cx, py + 34, title, "gold", menu_screen::georgia(19), Anchor::Center, tags());
    write(canvas, cx, py + 59,
          "Her kutu 1 aksesuar shard'i verir. Kutu kalitesi arttikca nadir shard sansi artar.", "#d8d0bb",
          segoe(10), Anchor::Center, tags());

    const auto& boxes = shard_tables::ACCESSORY_SHARD_BOXES;
    const double n = static_cast<double>(boxes.size());
    const double card_w = (panel_w - 92 - 20 * (n - 1)) / n;
    const double card_h = std::min(250.0, panel_h - 178);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const shard_tables::ShardBox& box = boxes[k];
        // The generic look is the default, and a BOX_LOOKS entry with the same id replaces it.
        BoxLook look{box.id, "gold", "KARISIK"};
        for (const BoxLook& l : BOX_LOOKS)
            if (l.id == box.id)
                look = l;
        const double left = px + 46 + static_cast<double>(k) * (card_w + 20);
        const double top = py + 86;
        const double bcx = left + card_w / 2;
        draw_round_rect(canvas, left, top, card_w, card_h, 14,
                        shape_options("#050505", look.accent, 2, tags()));
        draw_round_rect(canvas, left + 10, top + 10, card_w - 20, card_h - 20, 10,
                        shape_options("#0b1218", "#203447", 1, tags()));
        if (const auto image =
                view.assets.vm->create_shard_box_preview(box.id, accessory_photos::SHOP_SHARD_BOX)) {
            ItemOptions o;
            o.image = *image;
            o.tags = tags();
            canvas.create_image(bcx, top + 50, o);
        }
        write(canvas, bcx, top + 92, text::upper(box.name), look.accent, segoe(8), Anchor::Center, tags(),
              card_w - 20);
        write(canvas, bcx, top + 124, std::to_string(box.price) + " P", "gold", menu_screen::georgia(14),
              Anchor::Center, tags());
        write(canvas, bcx, top + 154, "Odak: " + std::string(look.focus), "#c8d7e5", segoe(8), Anchor::Center,
              tags(), card_w - 22);
        ui_controls::draw_canvas_button(
            canvas, bcx - 56, top + card_h - 61, 112, 34, "SATIN AL", look.accent,
            "shard_buy_" + std::string(box.id), [&view, id = std::string(box.id)] { buy_box(view, id); },
            "#0b1218");
    }

    // The message set by the last box purchase stays on every redraw until the next purchase;
    // until one is set, an italic hint shows in its place.
    const std::string& message = view.widgets.catalogue.last_shard_box_message;
    const bool told = !message.empty();
    const std::string words = told ? message : "Kutular eksik aksesuarlar arasindan agirlikli secim yapar.";
    const Font font = told ? segoe(11) : italic_segoe(11);
    const double wrap = panel_w - 170;
    // The band grows with a drop's lines so that its corners' seams pass above and below them.
    const double lines = static_cast<double>(canvas_text::wrap_canvas_text(canvas, words, font, wrap).size());
    // Two 20-pixel lines give 40+2*(10+2) = 64 px. One line gives 44, which BAND_HEIGHT raises to
    // 46.
    const double band_h =
        std::max(BAND_HEIGHT, lines * canvas.line_spacing(font) + 2 * (BAND_RADIUS + BAND_PAD));
    // The band's bottom stays BAND_BOTTOM above the panel's bottom, so a taller band grows upward.
    const double band_y = py + panel_h - BAND_BOTTOM - band_h;
    draw_round_rect(canvas, px + 64, band_y, panel_w - 128, band_h, BAND_RADIUS,
                    shape_options("#050505", told ? "#2ecc71" : "#31475c", told ? 2 : 1, tags()));
    write(canvas, cx, band_y + band_h / 2, words, told ? "#fff7cf" : "#8fb6d3", font, Anchor::Center, tags(),
          wrap);
}

// Does nothing when back_to_menu is missing.
void back_to_menu(const MenuView& view) {
    if (const auto back = view.actions.back_to_menu)
        back();
}

} // namespace

// The grid's short forms: required level or prestige as a number, shard locks in orange, and the
// price when buyable.
Status grid_status(const ProgressState& progress, const themes::ShopItem& item) {
    const purchase_service::ItemStates s = purchase_service::get_item_states(progress, item);
    if (s.owned)
        return {"ALINDI", "gold"};
    if (s.reward_locked)
        return {"ÖDÜL", "#8fb6d3"};
    if (s.level_locked)
        return {"LVL " + std::to_string(item_service::get_item_required_level(item.id)), "#ff6666"};
    if (s.prestige_locked)
        return {"P" + std::to_string(item_service::get_item_required_prestige(item.id)), "#ff6666"};
    if (s.shard_locked)
        return {"SHARD", "#ffb84d"};
    return {std::to_string(item.price) + " P", "gold"};
}

// Order: leave the menu, close windows, clear the canvas, then register the resize redraw before
// any drawing. The shard tab returns early without a grid, so it unbinds the wheel there.
void open_shop(const MenuView& view, std::string_view requested) {
    CatalogueWidgets& state = view.widgets.catalogue;
    // Any other value, such as "" or an unknown id, becomes "CARD".
    const std::string category =
        requested == "TABLE" || requested == "ACCESSORY" || requested == SHARD_CATEGORY
            ? std::string(requested)
            : "CARD";
    view.screen.in_menu = false;
    catalogue_screen::close_windows(view);
    Canvas& canvas = menu_screen::clear_menu_canvas(view);
    menu_screen::redraw_on_resize(canvas, [&view, category] { open_shop(view, category); });
    const auto [w, h] = ui_layout::menu_size(canvas);
    const double cx = w / 2.0;

    ui_panels::draw_full_overlay(canvas, view.assets.panel_pattern_img, "ORVİK DÜKKAN", "#0d0d0d", ACCENT);
    catalogue_screen::draw_rarity_info_icon(view, canvas, cx + INFO_ICON_DX, 100, ACCENT);
    ui_controls::draw_canvas_tabs(canvas, cx, 168,
                                  {{"CARD", "KARTLAR"},
                                   {"TABLE", "MASALAR"},
                                   {"ACCESSORY", "AKSESUARLAR"},
                                   {std::string(SHARD_CATEGORY), "SHARD KUTU"}},
                                  category, ACCENT, "shop_tab", [&view](const std::string& id) {
                                      // A tab switch resets the scroll but not the selection. The
                                      // selection is replaced below, because the stored category
                                      // no longer matches.
                                      view.widgets.catalogue.shop_scroll_y = 0;
                                      open_shop(view, id);
                                  });
    ItemOptions plate = shape_options("gold", "#6f5412", 1, tags());
    plate.stipple = Stipple::Gray25;
    canvas.create_rectangle(cx - 130, 214, cx + 130, 240, plate);
    write(canvas, cx, 227, "BAKİYE: " + std::to_string(view.progress.stats.career_points) + " P", "white",
          italic_segoe(9), Anchor::Center, tags());

    if (category == SHARD_CATEGORY) {
        catalogue_screen::unbind_wheel(canvas);
        draw_shard_boxes(view, canvas, w, h);
        ui_controls::draw_canvas_button(
            canvas, cx - 92, h - 91, 184, 40, "GERİ DÖN", "#444", "shop_shard_back",
            [&view] { back_to_menu(view); }, "#050505");
        canvas.lower(ui_panels::BACKDROP_TAG);
        return;
    }

    const std::vector<themes::ShopItem> items = ui_sorting::sort_shop_items(
        view.progress, catalogue_items::shop_items_of(category), state.shop_sort_mode);
    // The selected item's place, past the last when none is selected.
    const auto selected_at = [&]() -> std::size_t {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (state.shop_selected_item && items[i].id == *state.shop_selected_item)
                return i;
        return items.size();
    };
    // An empty list clears the selection and leaves the stored category as it was. A changed
    // category, or an id no longer among the items, selects the first item. For example, going
    // from CARD to TABLE selects the first table in the current sort.
    if (items.empty()) {
        state.shop_selected_item.reset();
    } else if (state.shop_selected_category != category || selected_at() == items.size()) {
        state.shop_selected_item = std::string(items.front().id);
        state.shop_selected_category = category;
    }
    // Equals items.size() only when the list is empty, and then no detail panel is drawn.
    const std::size_t selected = selected_at();

    const auto [grid, panel] = grid_layout(w, h, static_cast<int>(items.size()));
    if (selected < items.size())
        draw_item_panel(view, canvas, panel, items[selected], category);
    ui_panels::draw_panel(canvas, grid, "PAZAR", ACCENT, tags(), "#071018", false, 12);
    ui_sorting::draw_sort_buttons(canvas, grid.right() - 118, grid.top() + 34, state.shop_sort_mode, ACCENT,
                                  [&view, category](const std::string& mode) {
                                      CatalogueWidgets& s = view.widgets.catalogue;
                                      s.shop_sort_mode = mode;
                                      s.shop_scroll_y = 0;
                                      s.shop_selected_item.reset();
                                      open_shop(view, category);
                                  });

    const ui_layout::GridMetrics m = ui_layout::catalog_grid_metrics(grid, static_cast<int>(items.size()));
    const catalogue_screen::Grid rows{m.row_count, static_cast<int>(m.row_height),
                                      static_cast<int>(m.viewport_top), static_cast<int>(m.viewport_bottom)};
    // The stored offset is clamped to what the rows allow before it is used, so an offset left
    // from a longer list cannot push the cards out of view.
    state.shop_scroll_y = rows.clamp(state.shop_scroll_y);
    const double start_y = m.viewport_top + state.shop_scroll_y;
    if (items.empty())
        write(canvas, grid.cx(), grid.cy(), "Bu kategoride ürün yok.", "#d8d0bb", segoe(15), Anchor::Center,
              tags());
    // Card i sits at row i/cols, column i%cols, spaced 112+col_gap across and 138 down (132 high
    // plus 6). With 6 columns, i = 7 is row 1, column 1. Cards in rows that would not show are
    // skipped, and so are their bindings.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) / m.cols;
        const int col = static_cast<int>(i) % m.cols;
        const double x = m.grid_left + col * (112 + m.col_gap);
        const double y = start_y + row * 138.0;
        if (!rows.shows(y))
            continue;
        draw_grid_card(view, canvas, items[i], static_cast<int>(i), x, y, i == selected,
                       category);
    }
    // Scrolling stores the new offset and redraws the whole shop.
    const auto scroll_to = [&view, category](int offset) {
        view.widgets.catalogue.shop_scroll_y = offset;
        open_shop(view, category);
    };
    catalogue_screen::draw_scrolling(view, canvas, rows, state.shop_scroll_y, ACCENT, "shop_scrollbar",
                                     grid.right() - 18, scroll_to);
    // Sits at h-98 here, against h-91 on the shard tab.
    ui_controls::draw_canvas_button(
        canvas, cx - 92, h - 98, 184, 40, "GERİ DÖN", "#444", "shop_back_btn",
        [&view] { back_to_menu(view); }, "#050505");
    canvas.lower(ui_panels::BACKDROP_TAG);
}

} // namespace orvik::shop_screen
