#pragma once

#include <optional>
#include <string_view>

#include <QColor>

namespace orvik {

// An opaque colour as the image factory computes with it, channels 0 to 255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
    int sum() const { return r + g + b; }
    QColor with_alpha(int alpha = 255) const { return QColor(r, g, b, alpha); }
};

inline constexpr Rgb BLACK{0, 0, 0};
inline constexpr Rgb WHITE{255, 255, 255};

// "#rrggbb", "#rgb" (each digit doubled) or a web colour name such as "gold"; absent otherwise.
std::optional<Rgb> parse_colour(std::string_view text);

// The parsed colour, or the parsed fallback when the colour cannot be parsed. An unparsable
// fallback is a programming error and throws std::invalid_argument.
Rgb _rgb(std::string_view colour, std::string_view fallback = "#444444");

// c1 + (c2 - c1) x amount per channel, truncated; the amount is clamped to 0..1.
Rgb _blend(const Rgb& c1, const Rgb& c2, double amount);

} // namespace orvik
