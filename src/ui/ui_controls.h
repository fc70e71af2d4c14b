#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace orvik {

class Canvas;

// Flat casino buttons, button rows and tab strips drawn straight onto a canvas as tagged items.
// A control is drawn once with its current state; screens redraw whole after every action.
namespace ui_controls {

using Command = std::function<void()>;

inline constexpr std::string_view BUTTON_BG = "#071018";
// Every item of every canvas button carries this tag besides the button's own.
inline constexpr std::string_view CANVAS_BUTTON_TAG = "canvas_button";

// A button label upper-cased and fitted into a box: its lines and the bold Georgia size they fit at.
struct FittedLabel {
    std::vector<std::string> lines;
    Font font;
};

// The bold Georgia of button labels.
Font label_font(int size);

// The first of `candidates` (each a label's lines) that fits the box at some size from `largest`
// down to `smallest`, at the largest such size; every size of one candidate is tried before the
// next. Nothing when none fits.
std::optional<FittedLabel> first_fitting_label(const Canvas& canvas,
                                               const std::vector<std::vector<std::string>>& candidates,
                                               int max_width, int max_height, int largest, int smallest);

// Tries the label on one line at every size from `largest` down to `smallest`, then (for more
// than one word) on two lines the same way; when nothing fits it is cut, one line at `smallest`.
FittedLabel fit_button_label(const Canvas& canvas, std::string_view text, int max_width, int max_height,
                             int largest, int smallest = 7);

// Draws a button with its top-left corner at (x, y). A left press on any of its items runs
// `command` at once; the pointer over it shows a hand. Binding belongs to `tag`, so each button
// needs a tag of its own: drawing another with the same tag replaces the click action.
void draw_canvas_button(Canvas& canvas, double x, double y, double w, double h, std::string_view text,
                        std::string_view color, const std::string& tag, Command command,
                        std::string_view bg = BUTTON_BG);

struct ButtonSpec {
    std::string text;
    Command command;
    int w = 100;
    std::string color = "#444";
    std::string tag = ""; // empty: the row's own tag
};

// A row centred on center_x; button i is tagged with its own tag, or "{tag_prefix}_{i}".
void draw_button_row(Canvas& canvas, double center_x, double y, const std::vector<ButtonSpec>& specs,
                     double gap = 10, double height = 34, std::string_view tag_prefix = "btn_row",
                     std::string_view bg = BUTTON_BG);

struct Tab {
    std::string id;
    std::string label;
};

// A tab strip centred on center_x with y as its centre line; the active tab is framed in the
// accent. Tab i is tagged "{tag_prefix}_{id}_{i}" and a press calls on_select with its id.
void draw_canvas_tabs(Canvas& canvas, double center_x, double y, const std::vector<Tab>& tabs,
                      std::string_view active_id, std::string_view accent, std::string_view tag_prefix,
                      const std::function<void(const std::string&)>& on_select, double gap = 14);

} // namespace ui_controls
} // namespace orvik
