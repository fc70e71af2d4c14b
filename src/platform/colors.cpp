#include "platform/colors.h"

#include <array>
#include <string>
#include <utility>

namespace orvik::colors {

namespace {

// Tk keeps the X11 values for these names; Qt knows them by their web values.
constexpr std::array<std::pair<std::string_view, QRgb>, 7> X11_NAMES{{
    {"gray", 0xbebebe},
    {"grey", 0xbebebe},
    {"green", 0x00ff00},
    {"maroon", 0xb03060},
    {"purple", 0xa020f0},
    {"navyblue", 0x000080},
    {"lightgoldenrod", 0xeedd82},
}};

int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Tk's "#" forms: three components of one to four hex digits each, scaled to 8 bits.
std::optional<QColor> parse_hex(std::string_view digits) {
    if (digits.empty() || digits.size() % 3 != 0 || digits.size() > 12)
        return std::nullopt;
    const std::size_t n = digits.size() / 3;
    std::array<int, 3> rgb{};
    for (std::size_t c = 0; c < 3; ++c) {
        int value = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int d = hex_digit(digits[c * n + i]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + d;
        }
        // One digit stands for itself twice ("#abc" is "#aabbcc"); longer forms keep their top byte.
        rgb[c] = n == 1 ? value * 17 : value >> (4 * n - 8);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace

std::optional<QColor> parse(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        return parse_hex(text.substr(1));
    std::string name;
    for (char c : text) {
        if (c == ' ')
            continue;
        name += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    if (name.empty() || name == "transparent")
        return std::nullopt;
    for (const auto& [known, rgb] : X11_NAMES) {
        if (name == known)
            return QColor::fromRgb(rgb);
    }
    const QString qname = QString::fromStdString(name);
    if (!QColor::isValidColorName(qname))
        return std::nullopt;
    return QColor::fromString(qname);
}

QColor to_qcolor(std::string_view text) {
    if (const auto colour = parse(text))
        return *colour;
    qWarning("Unknown colour \"%.*s\", drawn black", int(text.size()), text.data());
    return Qt::black;
}

} // namespace orvik::colors
