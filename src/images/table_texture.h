#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <QPixmap>

namespace orvik {
class VisualManager;
}

// The generated cloth image of a table theme.
namespace orvik::table_texture {

// Cloths are drawn at this multiple of their size and scaled down, which smooths the strokes.
inline constexpr int TABLE_TEXTURE_SUPERSAMPLING = 3;

// A cloth takes about 5 MB; the factory keeps the cloths of the last few canvas sizes per theme
// (a window and its full screen, say) rather than one for every size a resize passed through.
inline constexpr std::size_t TABLE_TEXTURE_SIZES_KEPT = 3;

// The cloth for `table_theme` (upper-cased; empty counts as "STANDART") at w by h, made once per
// theme and size and kept in the factory's cache while it is one of the theme's last
// TABLE_TEXTURE_SIZES_KEPT sizes; absent when w or h is 1 or less. Strokes with
// alpha leave the cloth see-through, so the canvas background shows there. Throws
// std::runtime_error when the image cannot be made.
std::optional<QPixmap> create_table_texture_image(VisualManager& vm, std::string_view table_theme, int w,
                                                  int h);

} // namespace orvik::table_texture
