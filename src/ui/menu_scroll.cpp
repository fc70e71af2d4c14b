/*
 * Works out the scroll range of a grid of rows, turns wheel deltas into whole-row steps, maps
 * track positions to offsets and draws the scrollbar that reports them. get_scroll_limit is the
 * base: clamp_scroll and draw_menu_scrollbar take their range from it, and offsets run from 0 down
 * to that negative limit. The scrollbar scrolls nothing itself; it hands a requested offset to the
 * JumpHandler and leaves the redraw to the screen, while the ScrollDrag passed by reference keeps
 * a drag going across those redraws.
 */
#include "ui/menu_scroll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/canvas.h"
#include "ui/round_rect.h"

namespace orvik::menu_scroll {

namespace {

// The delta of one full notch; WheelSteps turns each one into one row.
constexpr int WHEEL_NOTCH = 120;
// A floor so a long list still leaves a thumb big enough to grab; draw_menu_scrollbar caps it at
// the track height.
constexpr int MIN_THUMB_H = 56;
constexpr std::string_view SCROLLBAR_TAG = "menu_scrollbar";
constexpr std::string_view FRAME = "#d4af37";

} // namespace

int get_scroll_limit(int item_count, int row_height, int viewport_top, int viewport_bottom) {
    // At least 1, so a collapsed or inverted viewport still counts as one pixel high.
    const int viewport_h = std::max(1, viewport_bottom - viewport_top);
    const int content_h = std::max(0, item_count * row_height);
    // Example: 10 rows of 50 in a 300-high viewport give -(500 - 300 + 25) = -225; 4 rows (200
    // high) give a negative sum, so the limit is 0 and nothing scrolls.
    return -std::max(0, content_h - viewport_h + row_height / 2);
}

int clamp_scroll(double value, int item_count, int row_height, int viewport_top, int viewport_bottom) {
    const int limit = get_scroll_limit(item_count, row_height, viewport_top, viewport_bottom);
    // The cast truncates toward zero before the clamp: with limit -225, 12.7 gives 0, -3.7 gives
    // -3 and -300 gives -225.
    return std::max(limit, std::min(0, static_cast<int>(value)));
}

int WheelSteps::add(int wheel_delta) {
    // A turn the other way drops what was gathered for the old direction.
    if ((wheel_delta > 0 && pending_ < 0) || (wheel_delta < 0 && pending_ > 0))
        pending_ = 0;
    pending_ += wheel_delta;
    // Integer division truncates toward zero, so rows keeps the sign of pending_ and the
    // part-notch stays behind: 250 gives 2 rows and leaves 10, and -130 gives -1 and leaves -10.
    const int rows = pending_ / WHEEL_NOTCH;
    pending_ -= rows * WHEEL_NOTCH;
    return rows;
}

int jump_offset(double y, double track_top, double track_bottom, int max_scroll) {
    // The divisor is at least 1, and presses above or below the track clamp to its ends. Example:
    // track 100..400, y 250, max 225 gives ratio 0.5 and an offset of -floor(112.5) = -112.
    const double ratio = std::clamp((y - track_top) / std::max(1.0, track_bottom - track_top), 0.0, 1.0);
    return -static_cast<int>(std::floor(max_scroll * ratio));
}

void draw_menu_scrollbar(Canvas& canvas, int scroll_y, int item_count, int row_height, int viewport_top,
                         int viewport_bottom, std::string_view accent, const std::string& tag, double track_x,
                         ScrollDrag& drag, JumpHandler on_jump) {
    // The limit's magnitude; 0 means the rows fit, so nothing is drawn and nothing is bound.
    const int max_scroll = std::abs(get_scroll_limit(item_count, row_height, viewport_top, viewport_bottom));
    if (max_scroll == 0)
        return;
    const double x = std::trunc(track_x);
    const int track_top = viewport_top;
    const int track_bottom = viewport_bottom;
    const int track_h = std::max(1, track_bottom - track_top);
    const int content_h = std::max(1, item_count * row_height);
    // Integer arithmetic: track 300 over content 1000 gives a 90-high thumb; over content 3000 it
    // gives 30, raised to 56.
    const int thumb_h = std::min(track_h, std::max(MIN_THUMB_H, track_h * track_h / content_h));
    const double ratio = std::clamp(std::abs(scroll_y) / static_cast<double>(max_scroll), 0.0, 1.0);
    // The thumb travels the track less its own height: offset -112 of 225, track 300, thumb 90 put
    // it floor(210 × 0.4978) = 104 below the top.
    const double thumb_y = track_top + std::floor((track_h - thumb_h) * ratio);
    // An empty accent falls back to a fixed groove colour.
    const std::string inner = accent.empty() ? "#2980b9" : std::string(accent);
    const std::vector<std::string> tags{tag, std::string(SCROLLBAR_TAG)};

    canvas.create_rectangle(x - 10, track_top, x + 10, track_bottom,
                            shape_options("#050505", FRAME, 2, tags));
    ItemOptions groove = shape_options(inner, "", 1, tags);
    groove.stipple = Stipple::Gray50;
    canvas.create_rectangle(x - 4, track_top + 10, x + 4, track_bottom - 10, groove);
    draw_round_rect(canvas, x - 15, thumb_y, 30, thumb_h, 10, shape_options("#151515", FRAME, 2, tags));
    draw_round_rect(canvas, x - 10, thumb_y + 5, 20, std::max(12, thumb_h - 10), 7,
                    shape_options("#1b2a36", inner, 1, tags));
    for (const double grip_y : {thumb_y + 14, thumb_y + thumb_h - 14}) {
        ItemOptions grip = shape_options("#ffffff", "", 1, tags);
        canvas.create_line({x - 7, grip_y, x + 7, grip_y}, grip);
    }

    // Track and range are captured by value, so the handler stays valid after this call returns.
    const auto jump = [on_jump, track_top, track_bottom, max_scroll](double y) {
        on_jump(jump_offset(y, track_top, track_bottom, max_scroll));
    };
    // Every item carries the screen's tag, so one binding serves the whole bar.
    canvas.bind(tag, CanvasEventType::LeftPress, [&drag, jump](const CanvasEvent& event) {
        drag.dragging = true;
        jump(event.y);
    });
    // The pressed item is gone after the first redraw, so the drag is followed canvas-wide.
    canvas.bind_canvas(CanvasEventType::Drag, [&drag, jump](const CanvasEvent& event) {
        if (drag.dragging)
            jump(event.y);
    });
    // A release anywhere on the canvas ends the drag, so a release off the bar does not leave
    // later moves jumping.
    canvas.bind_canvas(CanvasEventType::LeftRelease, [&drag](const CanvasEvent&) { drag.dragging = false; });
}

} // namespace orvik::menu_scroll
