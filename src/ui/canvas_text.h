#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace orvik {

class Canvas;

// Text fitted into a box on a canvas, by font size first and by wrapping second.
namespace canvas_text {

struct FittedText {
    Font font;
    std::string text; // wrapped lines joined by "\n"
    double height = 0;
};

// The largest size from max_size down to min_size at which the trimmed text, wrapped at
// max_width, fits max_width by max_height (a line is the font's line spacing + 3 high); when none
// does, the result at min_size. An empty text gives height 0.
FittedText fit_canvas_text(const Canvas& canvas, std::string_view text, std::string_view family, int max_size,
                           int min_size, double max_width, double max_height, bool bold = true);

// Breaks every paragraph into lines no wider than max_width: words are added while they fit, and
// a word too wide on its own is cut into the longest heads that fit (at least one character).
std::vector<std::string> wrap_canvas_text(const Canvas& canvas, std::string_view text, const Font& font,
                                          double max_width);

// The centre of a one-line text placed under another centre-anchored line at `upper_y`: no
// higher than `wanted`, and low enough that their painted glyphs stay `gap` pixels apart
// whatever the fonts' metrics.
double line_below(const Canvas& canvas, double upper_y, const std::string& upper, const Font& upper_font,
                  const std::string& lower, const Font& lower_font, double wanted, double gap);

} // namespace canvas_text
} // namespace orvik
