#pragma once

#include <map>
#include <string>
#include <string_view>

#include <QImage>

namespace orvik {

// A button's colour scheme: the names "dark", "light", "led" and "glow" mapped to colour texts.
// Names may be missing; the plate then falls back on the button's own colour.
using ButtonScheme = std::map<std::string, std::string, std::less<>>;

// Plates are drawn at this multiple of their final size and scaled down.
inline constexpr int PLATE_SUPERSAMPLING = 3;

// The casino button plate, without its label, drawn at PLATE_SUPERSAMPLING times w by h. The
// states are "normal", "hover" and "pressed"; any other text draws like "normal".
QImage draw_button_plate(int w, int h, std::string_view colour, const ButtonScheme& scheme,
                         std::string_view state);

} // namespace orvik
