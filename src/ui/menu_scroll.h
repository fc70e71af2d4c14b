#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvik {

class Canvas;

// Scrolling a grid that draws only the rows inside its viewport: the offset (0 at the top,
// negative further down) is kept by the screen and the screen redraws whole when it changes.
namespace menu_scroll {

// The lowest offset allowed: the rows' height past the viewport, with half a row to spare.
int get_scroll_limit(int item_count, int row_height, int viewport_top, int viewport_bottom);
// The value cut to a whole number and held within [limit, 0].
int clamp_scroll(double value, int item_count, int row_height, int viewport_top, int viewport_bottom);

// Adds up wheel deltas so that each full notch (120) moves one row, however the device splits
// it: a touchpad's many small deltas move as far as a mouse's notches, never more.
class WheelSteps {
public:
    // The rows the pointer asks for with this event, positive towards the top.
    int add(int wheel_delta);
    void reset() { pending_ = 0; }

private:
    int pending_ = 0;
};

// The offset a press or a drag at `y` on the track asks for: the track maps linearly onto the
// whole range, top of the track the first row, bottom the last.
int jump_offset(double y, double track_top, double track_bottom, int max_scroll);

// What a scrollbar reports: the offset the player asks for by pressing on it or dragging it.
using JumpHandler = std::function<void(int offset)>;

// Drag state that outlives the redraws a drag causes.
struct ScrollDrag {
    bool dragging = false;
};

// Draws the scrollbar of a grid (nothing when the rows fit), its track centred on track_x from
// viewport_top to viewport_bottom, every item tagged `tag` and "menu_scrollbar". A press on it
// jumps, and with the button held each move jumps again, until the release, even though each
// jump redraws the screen under the pointer.
void draw_menu_scrollbar(Canvas& canvas, int scroll_y, int item_count, int row_height, int viewport_top,
                         int viewport_bottom, std::string_view accent, const std::string& tag, double track_x,
                         ScrollDrag& drag, JumpHandler on_jump);

} // namespace menu_scroll
} // namespace orvik
