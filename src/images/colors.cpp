/*
 * Turns colour text into Rgb. Text starting with "#" is parsed as hex by hand, while purely
 * alphabetic text is looked up as a name through QColor. Anything else is absent. _rgb adds a
 * fallback chain, and _blend interpolates channel by channel.
 */
#include "images/colors.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvik {

namespace {

std::optional<int> hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

std::optional<Rgb> parse_hex(std::string_view digits) {
    int v[6] = {};
    // Only 3 or 6 digits are accepted, so "#abcd" is absent.
    const bool short_form = digits.size() == 3;
    if (!short_form && digits.size() != 6) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto d = hex_digit(digits[i]);
        if (!d) {
            return std::nullopt;
        }
        v[i] = *d;
    }
    if (short_form) {
        // Multiplying by 17 repeats the digit: 'a' gives 10×17 = 170 = 0xaa.
        return Rgb{v[0] * 17, v[1] * 17, v[2] * 17};
    }
    return Rgb{v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]};
}

} // namespace

std::optional<Rgb> parse_colour(std::string_view text) {
    if (text.starts_with('#')) {
        return parse_hex(text.substr(1));
    }
    // Qt knows the web (SVG) colour names; its other notations are not colour names.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        })) {
        return std::nullopt;
    }
    const QColor colour = QColor::fromString(QLatin1StringView(text.data(), text.size()));
    // A name with alpha below 255, such as "transparent", is not an opaque colour and is rejected.
    if (!colour.isValid() || colour.alpha() != 255) {
        return std::nullopt;
    }
    return Rgb{colour.red(), colour.green(), colour.blue()};
}

Rgb _rgb(std::string_view colour, std::string_view fallback) {
    if (const auto parsed = parse_colour(colour)) {
        return *parsed;
    }
    if (const auto parsed = parse_colour(fallback)) {
        return *parsed;
    }
    // The error only happens when both texts fail to parse.
    throw std::invalid_argument("unknown colour: " + std::string(fallback));
}

Rgb _blend(const Rgb& c1, const Rgb& c2, double amount) {
    const double t = std::clamp(amount, 0.0, 1.0);
    // The result is truncated toward zero. Blending 22 to 0 at 0.58 gives 22 − 12.76 = 9.24, which
    // becomes 9.
    const auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t); };
    return Rgb{mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b)};
}

} // namespace orvik
