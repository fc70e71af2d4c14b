#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/lookup.h"
#include "platform/fonts.h"

// Window, colour, font, size and money constants.
namespace orvik::constants {

inline constexpr int WINDOW_WIDTH = 1400;
inline constexpr int WINDOW_HEIGHT = 950;
inline constexpr std::string_view WINDOW_BG_COLOR = "#0a0a0a";

// The four colours a casino button's image and decoration take from its base colour.
struct ButtonColors {
    std::string_view dark;
    std::string_view light;
    std::string_view led;
    std::string_view glow;

    constexpr bool operator==(const ButtonColors&) const = default;
};

inline constexpr std::array<std::pair<std::string_view, ButtonColors>, 11> BUTTON_COLOR_MAP{{
    {"#2ecc71", {"#0d5c1a", "#4dd989", "#00ff66", "#1aff4d"}},
    {"gold", {"#4d3300", "#ffeb99", "#ffdd00", "#ffcc00"}},
    {"#2980b9", {"#0d2847", "#5ba3d0", "#0099ff", "#00ccff"}},
    {"#3498db", {"#0e3a5a", "#74c0f2", "#35b8ff", "#4dd2ff"}},
    {"#34495e", {"#111922", "#7f96aa", "#9fb5c9", "#86c5ff"}},
    {"#c0392b", {"#7a0000", "#ff6666", "#ff3300", "#ff0000"}},
    {"#e74c3c", {"#7a0000", "#ff6666", "#ff3300", "#ff0000"}},
    {"orange", {"#804000", "#ffb84d", "#ff9900", "#ffaa00"}},
    {"#9b59b6", {"#4a0066", "#d986ff", "#cc33ff", "#dd00ff"}},
    {"#444", {"#121212", "#8f8f8f", "#d9d9d9", "#bcbcbc"}},
    {"#555", {"#1a1a1a", "#999999", "#ffffff", "#cccccc"}},
}};

inline constexpr ButtonColors DEFAULT_BUTTON_COLORS{"#1a1a1a", "#ffffff", "#ffffff", "#ffffff"};

// The scheme of a base colour as written (no colour parsing: "#444444" is not "#444"),
// or the dark default for a colour without one.
constexpr ButtonColors button_colors(std::string_view base_color) {
    return lookup::value(BUTTON_COLOR_MAP, base_color).value_or(DEFAULT_BUTTON_COLORS);
}

struct FontTable {
    Font menu_title;
    Font label_medium;
};

inline const FontTable FONTS{
    .menu_title = {.family = "Georgia", .size = 24, .bold = true},
    .label_medium = {.family = "Segoe UI", .size = 14},
};

struct PixelSize {
    int width;
    int height;
};

inline constexpr PixelSize CARD_SIZE{95, 135};
inline constexpr int CHIP_SIZE = 65;
inline constexpr int MINI_CHIP_SIZE = 32;

// Below the minimum bet the player is bankrupt.
inline constexpr std::int64_t MIN_BET = 10;
inline constexpr std::int64_t INITIAL_BALANCE = 1000;
// The shoe sizes the settings offer.
inline constexpr std::array<std::int64_t, 4> DECK_CHOICES{1, 4, 6, 8};
// A won hand returns its bet times these, stake included.
inline constexpr double BLACKJACK_MULTIPLIER = 2.5;
inline constexpr double NORMAL_WIN_MULTIPLIER = 2.0;

} // namespace orvik::constants
