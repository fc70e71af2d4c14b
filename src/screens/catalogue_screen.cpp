/*
 * Shared pieces for the catalogue screens: a scroll bar and wheel scrolling over a Grid, a check
 * for an open detail or preview window, and the rarity legend opened by an info icon. Scrolling by
 * bar or wheel is ignored while either window is open, so the grid behind stays still. The legend
 * is its own canvas over the main container, held in rarity_info_widget. The icon toggles it, and
 * its X or a right click closes it. close_windows closes the preview, the item detail and the
 * legend together.
 */
#include "screens/catalogue_screen.h"

#include <algorithm>

#include "data/game_config.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "screens/card_preview_window.h"
#include "screens/item_detail_window.h"
#include "screens/menu_screen.h"
#include "ui/round_rect.h"

namespace orvik::catalogue_screen {

namespace {

constexpr std::string_view ICON_TAG = "rarity_info_icon";
constexpr double DEFAULT_WIDTH = 1400;
constexpr int LEGEND_H = 136;
constexpr int BADGE_W = 132;
constexpr int BADGE_H = 26;

// Hides the widget at once, deletes it later and nulls the handle, so a second call finds nothing
// to do.
void destroy(QPointer<QWidget>& widget) {
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
    widget = nullptr;
}

} // namespace

// A row counts as shown only when it lies wholly between the viewport's top and bottom. The 1e-6
// slack keeps rows whose edges land on a bound through rounding.
bool Grid::shows(double y) const {
    constexpr double SLACK = 1e-6;
    return y >= viewport_top - SLACK && y + row_height <= viewport_bottom + SLACK;
}

void draw_scrolling(const MenuView& view, Canvas& canvas, const Grid& grid, int scroll_y,
                    std::string_view accent, const std::string& tag, double track_x,
                    const std::function<void(int)>& scroll_to) {
    CatalogueWidgets& state = view.widgets.catalogue;
    menu_scroll::draw_menu_scrollbar(canvas, scroll_y, grid.row_count, grid.row_height, grid.viewport_top,
                                     grid.viewport_bottom, accent, tag, track_x, state.scroll_drag,
                                     [&view, scroll_to](int offset) {
                                         if (!window_open(view))
                                             scroll_to(offset);
                                     });
    // Resetting the wheel accumulator drops any partial delta gathered before this redraw.
    state.wheel.reset();
    canvas.bind_canvas(CanvasEventType::Wheel, [&view, grid, scroll_y, scroll_to](const CanvasEvent& event) {
        if (window_open(view))
            return;
        // Deltas add up until they make whole rows, and each row moves row_height pixels, clamped
        // by the grid. E.g. two rows down from 120 with 60-pixel rows asks for 240. The handler
        // keeps the scroll_y it was bound with.
        const int rows = view.widgets.catalogue.wheel.add(event.wheel_delta);
        if (rows == 0)
            return;
        const int offset = grid.clamp(scroll_y + rows * grid.row_height);
        if (offset != scroll_y)
            scroll_to(offset);
    });
}

void unbind_wheel(Canvas& canvas) {
    canvas.bind_canvas(CanvasEventType::Wheel, {});
}

void close_windows(const MenuView& view) {
    card_preview_window::close_card_preview(view);
    item_detail_window::close_shop_item_detail(view);
    close_rarity_info_panel(view);
}

// Only the item detail and the card preview count; the rarity legend does not block scrolling.
bool window_open(const MenuView& view) {
    return view.widgets.catalogue.shop_detail_overlay || view.widgets.catalogue.card_preview_window;
}

// All three items carry ICON_TAG, so a press on either ring or on the letter toggles the legend.
// Hovering turns the cursor into a hand.
void draw_rarity_info_icon(const MenuView& view, Canvas& canvas, double x, double y,
                           std::string_view accent) {
    const std::vector<std::string> tags{std::string(ICON_TAG), "ui_text"};
    canvas.create_oval(x - 13, y - 13, x + 13, y + 13, shape_options("#080808", accent, 2, tags));
    canvas.create_oval(x - 8, y - 8, x + 8, y + 8, shape_options("#101923", "#fff7cf", 1, tags));
    menu_screen::write(canvas, x, y + 1, "i", "#fff7cf", menu_screen::georgia(14), Anchor::Center, tags);
    canvas.bind(std::string(ICON_TAG), CanvasEventType::LeftPress,
                [&view, x, y, accent = std::string(accent)](const CanvasEvent&) {
                    toggle_rarity_info_panel(view, x, y, accent);
                });
    canvas.bind(std::string(ICON_TAG), CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(std::string(ICON_TAG), CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

// The x argument is unused: the panel is centred across the canvas, just below y and at least 128
// from the top. A call while the legend is open closes it.
void toggle_rarity_info_panel(const MenuView& view, double, double y, std::string_view accent) {
    CatalogueWidgets& state = view.widgets.catalogue;
    if (state.rarity_info_widget) {
        close_rarity_info_panel(view);
        return;
    }
    QWidget* container = view.window.main_container;
    if (!container)
        return;
    // A missing menu canvas, or one reporting 10 pixels or less, is taken as 1400 wide.
    const double reported = view.widgets.menu_canvas ? view.widgets.menu_canvas->width() : 0;
    const double w = reported <= 10 ? DEFAULT_WIDTH : reported;
    // The width is 460..600. At w = 1400 it is 600, and x = (1400 - 600) / 2 = 400; the min and
    // max keep the panel at least 24 from either side.
    const int panel_w = static_cast<int>(std::min(600.0, std::max(460.0, w - 160)));
    const int px = static_cast<int>(std::max(24.0, std::min(w - panel_w - 24, (w - panel_w) / 2)));
    const int py = static_cast<int>(std::max(128.0, y + 26));

    auto* legend = new Canvas(container, "#050505");
    legend->setGeometry(px, py, panel_w, LEGEND_H);
    legend->QWidget::raise();
    legend->show();
    state.rarity_info_widget = legend;

    draw_round_rect(*legend, 5, 6, panel_w - 10, LEGEND_H - 12, 16, shape_options("#000000", ""));
    draw_round_rect(*legend, 0, 0, panel_w - 8, LEGEND_H - 8, 16, shape_options("#080d12", accent, 2));
    draw_round_rect(*legend, 12, 12, panel_w - 32, LEGEND_H - 32, 10, shape_options("#0d151d", "#2f4050", 1));
    menu_screen::write(*legend, 24, 26, "ENDERLİK SIRALAMASI", "gold", menu_screen::georgia(12), Anchor::W,
                       {});
    menu_screen::write(*legend, panel_w - 30, 26, "X", "#fff7cf", menu_screen::segoe(15), Anchor::Center,
                       {"rarity_info_close"});
    // Three badges to a row, the gaps sharing the rest of the inner width but at least 12. At 600
    // wide each gap is (600 - 48 - 396) / 2 = 78. Badge i goes in column i % 3 and row i / 3, with
    // rows 36 apart.
    const double gap_x = std::max(12.0, (panel_w - 48 - 3.0 * BADGE_W) / 2);
    for (std::size_t i = 0; i < game_config::RARITIES.size(); ++i) {
        const game_config::Rarity& rarity = game_config::RARITIES[i];
        const double bx = 24 + static_cast<double>(i % 3) * (BADGE_W + gap_x);
        const double by = 54 + static_cast<double>(i / 3) * 36;
        draw_round_rect(*legend, bx, by, BADGE_W, BADGE_H, 8, shape_options("#050505", rarity.color, 2));
        // A thin bar in the rarity's colour along the badge's bottom edge.
        legend->create_rectangle(bx + 8, by + 20, bx + 124, by + 22, shape_options(rarity.color, ""));
        menu_screen::write(*legend, bx + 66, by + 11, text::upper(rarity.label), rarity.color,
                           menu_screen::segoe(8), Anchor::Center, {});
    }
    legend->bind("rarity_info_close", CanvasEventType::LeftPress,
                 [&view](const CanvasEvent&) { close_rarity_info_panel(view); });
    // A right click anywhere on the legend closes it as well.
    legend->bind_canvas(CanvasEventType::RightPress,
                        [&view](const CanvasEvent&) { close_rarity_info_panel(view); });
}

void close_rarity_info_panel(const MenuView& view) {
    destroy(view.widgets.catalogue.rarity_info_widget);
}

} // namespace orvik::catalogue_screen
