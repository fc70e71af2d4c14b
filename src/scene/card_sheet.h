#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scene/card_renderer.h"

namespace orvik {

inline constexpr int CARD_SHEET_WIDTH = 1440;
inline constexpr int CARD_SHEET_HEIGHT = 1150;

// A sheet of every card theme for screenshots: each theme face up (an ace of spades and a king
// of hearts) and face down, then the devil card at levels 1..5 and the run card at run levels
// 1..5, face up and face down. `base` gives the canvas, the back pictures and the phases; the
// theme, its rarity (from `rarity_of`) and the levels are set per card.
void draw_card_sheet(const CardDrawContext& base,
                     const std::function<std::string(std::string_view)>& rarity_of);

} // namespace orvik
