#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "screens/menu_view.h"

namespace orvik {

// One card theme large, drawn by the table's own card drawing, slowly swaying; a click turns
// it over. The run card offers a button per level so that each level's look can be seen.
namespace card_preview_window {

// One sway step: the card's tilt moves 0.72 degrees, a full cycle every 500 steps.
inline constexpr int TICK_MS = 16;
inline constexpr double ANGLE_STEP = 0.72;

// Opens the preview of the theme (closing an open one first), at `run_level` for the run card
// (else the player's level, at least 1). A theme the card theme table lacks opens nothing.
void open_card_preview_window(const MenuView& view, std::string_view theme_id,
                              std::optional<std::int64_t> run_level = std::nullopt);
void close_card_preview(const MenuView& view);

// The preview's own canvas, for the tests: the card drawn there and the click that turns it.
Canvas* preview_canvas(const MenuView& view);

} // namespace card_preview_window
} // namespace orvik
