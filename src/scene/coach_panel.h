#pragma once

#include <cstddef>
#include <string_view>

#include "scene/table_view.h"
#include "ui/ui_layout.h"

namespace orvik {

// The coach's panel at the right of the table: each move the player can make now with its value
// as a share of the stake, best first and lit, and the dealer's chance to bust. It sits below
// the shoe and above the player's row of cards, clear of the insurance offer in the middle.
namespace coach_panel {

inline constexpr std::string_view COACH_PANEL_TAG = "coach_panel";

// The panel's box on a table canvas of w by h, holding `rows` moves.
Rect panel_box(double w, double h, std::size_t rows);

// Draws the panel while the coach is on, the player's turn or the insurance offer waits at a
// classic or run table and the odds of that spot are in; as one still picture that names its
// lines.
void draw_coach_panel(const TableView& view, double w, double h);

} // namespace coach_panel
} // namespace orvik
