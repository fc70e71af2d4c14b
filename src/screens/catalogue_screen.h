#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/menu_view.h"
#include "ui/menu_scroll.h"

namespace orvik {

class Canvas;

// What the shop and the collection share beyond their items: the scrolled grid with its wheel
// and scrollbar, the windows opened over them, and the rarity legend.
namespace catalogue_screen {

// A grid's rows and the band of the canvas they are shown in.
struct Grid {
    int row_count = 1;
    int row_height = 138;
    int viewport_top = 0;
    int viewport_bottom = 0;

    int clamp(double offset) const {
        return menu_scroll::clamp_scroll(offset, row_count, row_height, viewport_top, viewport_bottom);
    }
    // Whether a row drawn from `y` lies wholly inside the viewport; only those are drawn.
    bool shows(double y) const;
};

// Draws the grid's scrollbar and gives the grid the canvas's wheel: each notch moves one row
// and `scroll_to` receives the new offset, which redraws the screen. Neither reacts while the
// item window or the card preview lies over the screen.
void draw_scrolling(const MenuView& view, Canvas& canvas, const Grid& grid, int scroll_y,
                    std::string_view accent, const std::string& tag, double track_x,
                    const std::function<void(int)>& scroll_to);
// Takes the wheel from a screen without a grid.
void unbind_wheel(Canvas& canvas);

// Closes the item window, the card preview and the rarity legend, if open.
void close_windows(const MenuView& view);
// Whether the item window or the card preview lies over the screen.
bool window_open(const MenuView& view);

// The round "i" beside a screen's title that opens and closes the rarity legend below it.
void draw_rarity_info_icon(const MenuView& view, Canvas& canvas, double x, double y, std::string_view accent);
void toggle_rarity_info_panel(const MenuView& view, double x, double y, std::string_view accent);
void close_rarity_info_panel(const MenuView& view);

} // namespace catalogue_screen
} // namespace orvik
