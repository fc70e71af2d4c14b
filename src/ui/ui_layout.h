#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvik {

class Canvas;

// A rectangle in canvas pixels. Nothing clips or normalises it: a negative width stays negative.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr double left() const { return x; }
    constexpr double right() const { return x + w; }
    constexpr double top() const { return y; }
    constexpr double bottom() const { return y + h; }
    constexpr double cx() const { return x + w / 2; }
    constexpr double cy() const { return y + h / 2; }

    bool operator==(const Rect&) const = default;
};

// Geometry of the menu screens and canvas modals, computed from the canvas size at drawing time.
namespace ui_layout {

inline constexpr int CATALOG_CARD_W = 112;
inline constexpr int CATALOG_CARD_H = 132;
inline constexpr int CATALOG_GRID_GAP = 6;
inline constexpr int CATALOG_GRID_GAP_MAX = 10;
inline constexpr int CATALOG_TOP = 270;
inline constexpr int CATALOG_BOTTOM_MARGIN = 132;
inline constexpr int CATALOG_VISIBLE_ROWS = 3;
inline constexpr int CATALOG_TARGET_COLS = 6;
inline constexpr int SCREEN_SIDE_MARGIN_MIN = 72;
inline constexpr int SCREEN_SIDE_MARGIN_MAX = 116;
inline constexpr int SCREEN_HEADER_H = 184;
inline constexpr int SCREEN_FOOTER_H = 88;

struct CatalogPanels {
    Rect content;
    std::optional<Rect> side;
    Rect grid;
    Rect detail;
};

struct GridMetrics {
    int cols = 1;
    double row_height = 0;
    double viewport_top = 0;
    double viewport_bottom = 0;
    int row_count = 1;
    double grid_left = 0;
    double col_gap = 0;
    int card_w = CATALOG_CARD_W;
    int card_h = CATALOG_CARD_H;
};

struct ActionStack {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double gap = 0;
    double total_h = 0;
};

struct ActionRow {
    double x = 0;
    double y = 0;
    std::vector<int> widths;
    double h = 0;
    double gap = 0;
};

// The canvas's current size, or the fallback while it is not laid out (either side 10 or less).
std::pair<int, int> menu_size(const Canvas& canvas, std::pair<int, int> fallback = {1150, 900});

// The minimum wins when it exceeds the maximum.
double clamp(double value, double minimum, double maximum);

// A modal centred horizontally on the canvas and vertically between the two margins.
Rect canvas_modal_rect(double width, double height, double target_w, double target_h, double top_margin = 36,
                       double bottom_margin = 36);

Rect screen_content_rect(double width, double height, std::optional<double> top = std::nullopt,
                         std::optional<double> bottom = std::nullopt,
                         std::optional<double> side = std::nullopt);

// Point sizes for titles and long texts; lengths count characters, not bytes.
int standard_title_size(std::string_view text, int base = 18, int minimum = 12);
int fit_font_size(std::string_view text, int max_chars, int base = 12, int minimum = 8);

CatalogPanels catalog_three_panel_layout(double width, double height, bool with_side_panel = false);
GridMetrics catalog_grid_metrics(const Rect& rect, int item_count, int visible_rows = CATALOG_VISIBLE_ROWS);

ActionStack detail_action_stack(const Rect& rect, int count, double button_w = 150, double button_h = 32,
                                double gap = 8, double bottom = 28);
ActionRow detail_action_row(const Rect& rect, std::vector<int> widths, double button_h = 40, double gap = 14,
                            double bottom = 42);

// Cuts a long text to max_chars characters ending in "..".
std::string trim_label(std::string_view text, int max_chars);

} // namespace ui_layout
} // namespace orvik
