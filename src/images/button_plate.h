#pragma once

#include <string_view>

#include <QImage>
#include <QSize>

#include "data/constants.h"

namespace orvik {

// Plates are drawn at this multiple of their final size and scaled down.
inline constexpr int PLATE_SUPERSAMPLING = 3;

// The casino button plate, without its label, drawn at PLATE_SUPERSAMPLING times w by h in
// `colour` with the colours of its `scheme` (from constants::button_colors). The states are
// "normal", "hover" and "pressed"; any other text draws like "normal".
// The room a label has on a plate of w by h: inside the inner rim and clear of the end caps (a
// plate too narrow for them has none), so that no label runs over a rivet or out of the plate.
QSize plate_label_room(int w, int h);

QImage draw_button_plate(int w, int h, std::string_view colour, const constants::ButtonColors& scheme,
                         std::string_view state);

} // namespace orvik
