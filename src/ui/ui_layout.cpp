/*
 * Computes screen geometry from a canvas size: content areas, modal rectangles, catalog panels and
 * grid metrics, detail button stacks and rows, plus font sizes and cuts that go by character
 * count. catalog_three_panel_layout builds on screen_content_rect. The other functions take a Rect
 * or plain sizes and do arithmetic only; menu_size alone reads the canvas.
 */
#include "ui/ui_layout.h"

#include <algorithm>
#include <numeric>

#include "platform/canvas.h"
#include "platform/text.h"

namespace orvik::ui_layout {

namespace {

int char_count(std::string_view text) {
    return static_cast<int>(text::length(text));
}

int sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

} // namespace

std::pair<int, int> menu_size(const Canvas& canvas, std::pair<int, int> fallback) {
    const int w = canvas.width();
    const int h = canvas.height();
    if (w <= 10 || h <= 10) {
        return fallback;
    }
    return {w, h};
}

double clamp(double value, double minimum, double maximum) {
    // The minimum is applied last, so it wins: clamp(5, 10, 8) gives 10.
    return std::max(minimum, std::min(maximum, value));
}

Rect canvas_modal_rect(double width, double height, double target_w, double target_h, double top_margin,
                       double bottom_margin) {
    // Safe area: width less 56 but at least 320, and the height between the margins but at least
    // 240. On a 300-wide canvas the modal is still up to 320 wide and x becomes -10.
    const double safe_w = std::max(320.0, width - 56);
    const double safe_h = std::max(240.0, height - top_margin - bottom_margin);
    const double modal_w = std::min(target_w, safe_w);
    const double modal_h = std::min(target_h, safe_h);
    // Example: canvas 800×600, target 900×400, margins 36: safe area 744×528, modal 744×400 at
    // (28, 100).
    return {(width - modal_w) / 2, top_margin + (safe_h - modal_h) / 2, modal_w, modal_h};
}

Rect screen_content_rect(double width, double height, std::optional<double> top, std::optional<double> bottom,
                         std::optional<double> side) {
    // The default is 5.5% of the width held to 72..116: 1150 wide gives 63.25, raised to 72, and
    // 2000 gives 110.
    const double margin = side.value_or(clamp(width * 0.055, SCREEN_SIDE_MARGIN_MIN, SCREEN_SIDE_MARGIN_MAX));
    // On a short canvas the top moves up, but never above 96.
    const double t = std::min(top.value_or(SCREEN_HEADER_H), std::max(96.0, height * 0.28));
    // The area stays at least 320 high even where that runs past the canvas bottom.
    const double b = std::max(t + 320, bottom.value_or(height - SCREEN_FOOTER_H));
    // The width floor is 360: a 400-wide canvas with margin 72 gives 256, raised to 360.
    return {margin, t, std::max(360.0, width - 2 * margin), b - t};
}

int standard_title_size(std::string_view text, int base, int minimum) {
    const int n = char_count(text);
    if (n <= 18) {
        return base;
    }
    // 19 to 28 characters lose 2 points and longer texts lose 4; with the defaults 18 and 12, the
    // minimum never binds.
    return std::max(minimum, n <= 28 ? base - 2 : base - 4);
}

int fit_font_size(std::string_view text, int max_chars, int base, int minimum) {
    const int n = char_count(text);
    if (n <= max_chars) {
        return base;
    }
    // One point smaller for each started run of six characters past the limit.
    const int over = n - max_chars;
    // Example: max_chars 20 and 27 characters leave 7 over, (7 + 5) / 6 = 2, so base 12 becomes
    // 10.
    return std::max(minimum, base - (over + 5) / 6);
}

CatalogPanels catalog_three_panel_layout(double width, double height, bool with_side_panel) {
    const Rect content = screen_content_rect(width, height, CATALOG_TOP, height - CATALOG_BOTTOM_MARGIN);
    // The gap is 1.8% of the content width held to 22..30, and the detail panel is 23.5% held to
    // 292..330.
    const double gap = clamp(content.w * 0.018, 22, 30);
    const double detail_w = std::min(330.0, std::max(292.0, content.w * 0.235));
    if (!with_side_panel) {
        // Without a side panel the grid takes the left part and the detail panel the right, one
        // gap between them.
        const Rect grid{content.left(), content.top(), content.w - detail_w - gap, content.h};
        return {content, std::nullopt, grid, Rect{grid.right() + gap, content.top(), detail_w, content.h}};
    }
    // The side panel is 15.5% of the content width held to 180..215.
    const double side_w = std::min(215.0, std::max(180.0, content.w * 0.155));
    const Rect side{content.left(), content.top(), side_w, content.h};
    const Rect detail{content.right() - detail_w, content.top(), detail_w, content.h};
    // The grid keeps a usable width even where it then runs under the detail panel.
    const Rect grid{side.right() + gap, content.top(),
                    std::max(360.0, detail.left() - side.right() - 2 * gap), content.h};
    return {content, side, grid, detail};
}

GridMetrics catalog_grid_metrics(const Rect& rect, int item_count, int visible_rows) {
    constexpr double left_inset = 20;
    constexpr double insets = 62; // 20 left plus 42 right for the scrollbar
    constexpr double title_room = 48;
    constexpr double bottom_room = 22;

    GridMetrics m;
    // At least one card wide, so a narrow panel still gets one column.
    const double usable_w = std::max<double>(CATALOG_CARD_W, rect.w - insets);
    // n cards need n × 112 + (n - 1) × 6, so one extra gap on both sides gives floor((usable + 6)
    // / 118): usable 700 gives 5.
    const int max_cols =
        std::max(1, static_cast<int>((usable_w + CATALOG_GRID_GAP) / (CATALOG_CARD_W + CATALOG_GRID_GAP)));
    m.cols = std::min(CATALOG_TARGET_COLS, max_cols);
    if (m.cols > 1) {
        // The spare width is spread as the gap, held to 6..10: 5 columns in 700 give (700 - 560) /
        // 4 = 35, held to 10. That row is 600 wide and is centred 50 in.
        const double natural_gap = (usable_w - m.cols * CATALOG_CARD_W) / (m.cols - 1);
        m.col_gap = clamp(natural_gap, CATALOG_GRID_GAP, CATALOG_GRID_GAP_MAX);
    }
    const double row_width = m.cols * CATALOG_CARD_W + (m.cols - 1) * m.col_gap;
    m.grid_left = rect.left() + left_inset + std::max(0.0, (usable_w - row_width) / 2);
    m.row_height = CATALOG_CARD_H + CATALOG_GRID_GAP;
    m.viewport_top = rect.top() + title_room;
    // Shows at most visible_rows rows and stops 22 above the panel bottom.
    m.viewport_bottom = std::min(rect.bottom() - bottom_room, m.viewport_top + m.row_height * visible_rows);
    // Ceiling division, at least 1 even with no items: 11 items in 5 columns give 3 rows.
    m.row_count = std::max(1, (item_count + m.cols - 1) / m.cols);
    return m;
}

ActionStack detail_action_stack(const Rect& rect, int count, double button_w, double button_h, double gap,
                                double bottom) {
    const int n = std::max(1, count);
    // A count below 1 counts as 1. The width is capped by the panel less 48 but not below 96, and
    // the stack's bottom sits `bottom` above the panel bottom.
    const double w = std::min(button_w, std::max(96.0, rect.w - 48));
    const double total_h = n * button_h + (n - 1) * gap;
    return {rect.cx() - w / 2, rect.bottom() - bottom - total_h, w, button_h, gap, total_h};
}

ActionRow detail_action_row(const Rect& rect, std::vector<int> widths, double button_h, double gap,
                            double bottom) {
    constexpr double side_room = 72;
    constexpr int min_width = 110;

    const double gaps = gap * std::max<int>(0, static_cast<int>(widths.size()) - 1);
    double total_w = sum(widths) + gaps;
    if (total_w > rect.w - side_room && !widths.empty()) {
        // Example: widths 200 and 200, gap 14, in a 300-wide panel: room 214, scale 0.535, each
        // 107 raised to 110, a row 234 wide against the 228 available.
        const double scale = (rect.w - side_room - gaps) / std::max(1, sum(widths));
        for (int& w : widths) {
            // The floor can leave the row wider than the panel; nothing shrinks it further.
            w = std::max(min_width, static_cast<int>(w * scale));
        }
        total_w = sum(widths) + gaps;
    }
    // The row is centred on the panel, its bottom edge `bottom` above the panel bottom.
    return {rect.cx() - total_w / 2, rect.bottom() - bottom - button_h, std::move(widths), button_h, gap};
}

std::string trim_label(std::string_view text, int max_chars) {
    if (char_count(text) <= max_chars) {
        return std::string(text);
    }
    // max_chars - 2 characters are kept, then ".." is added: max_chars 6 on a 10-character text
    // keeps 4.
    return text::cut(text, static_cast<std::size_t>(std::max(1, max_chars - 2))) + "..";
}

} // namespace orvik::ui_layout
