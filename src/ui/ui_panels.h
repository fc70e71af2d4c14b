#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPixmap>

#include "ui/ui_layout.h"

namespace orvik {

class Canvas;
struct ItemOptions;

// The full-window frame of the menu screens, title plates and framed panels, drawn as tagged items.
namespace ui_panels {

inline constexpr std::string_view PANEL_BG = "#071018";
inline constexpr std::string_view PANEL_INNER_BG = "#0b1118";
inline constexpr std::string_view PANEL_SHADOW = "#000000";
inline constexpr std::string_view PANEL_MUTED_LINE = "#263847";

// Every overlay item carries "overlay"; the backdrop image also carries "bg_tag".
inline constexpr std::string_view OVERLAY_TAG = "overlay";
inline constexpr std::string_view BACKDROP_TAG = "bg_tag";

// Clears the earlier overlay and frames the whole canvas: the backdrop (or a dark fill when it
// is absent) dimmed by half, three accent frame lines, the content plate in `color`, studs and,
// for a non-empty title, a title plate. The backdrop is the menu background pattern image.
void draw_full_overlay(Canvas& canvas, const std::optional<QPixmap>& backdrop, std::string_view title,
                       std::string_view color = "#0d0d0d", std::string_view accent = "gold");

// A title plate centred on (cx, cy), its font and width following the title's length.
void draw_title_plate(Canvas& canvas, double cx, double cy, std::string_view title, std::string_view accent,
                      const std::vector<std::string>& tags = {"panel"});

// A plate of `ground` under the one-line text `words` that is to be written at (x, y), anchored
// at its left (W) or centre: the frame lines drawn before it stop beside the glyphs.
void draw_text_ground(Canvas& canvas, double x, double y, const ItemOptions& words, std::string_view ground,
                      const std::vector<std::string>& tags);

// A framed panel with a drop shadow, an optional inner frame and a gold title at its top left.
// Returns the panel's rectangle.
Rect draw_panel(Canvas& canvas, const Rect& rect, std::string_view title = "",
                std::string_view accent = "gold", const std::vector<std::string>& tags = {"panel"},
                std::string_view fill = PANEL_BG, bool inner = false, int title_size = 12);

} // namespace ui_panels
} // namespace orvik
