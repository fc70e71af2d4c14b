#pragma once

#include <string_view>

#include <QFont>
#include <QImage>

namespace orvik {

// Chips are drawn at this multiple of their final size and scaled down.
inline constexpr int CHIP_SUPERSAMPLING = 4;

// The casino chip of `value` in `colour` ("#16a085" when unparsable), drawn at
// CHIP_SUPERSAMPLING times `size`. `label_face` gives the family and weight of the value label.
QImage draw_chip_image(int value, std::string_view colour, int size, const QFont& label_face);

} // namespace orvik
