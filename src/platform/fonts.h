#pragma once

#include <span>
#include <string>
#include <string_view>

#include <QFont>

namespace orvik {

// A font as the game names it: a family, a size in points on a 96 DPI screen and a weight.
struct Font {
    std::string family = "Segoe UI";
    double size = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const Font&) const = default;
};

// A family the game names and the installed face that stands in for it.
struct FontSubstitution {
    std::string_view family;
    std::string_view face;
};

// "arialbd" is the chip and preview images' bold face, named after its file.
inline constexpr FontSubstitution FONT_SUBSTITUTIONS[] = {
    {"Georgia", "Caladea"},
    {"Cambria", "Caladea"},
    {"Palatino Linotype", "Caladea"},
    {"Times New Roman", "Liberation Serif"},
    {"Segoe UI", "Open Sans"},
    {"Segoe UI Historic", "Open Sans"},
    {"Segoe UI Symbol", "DejaVu Sans"},
    {"Consolas", "Inconsolata"},
    {"Arial", "Liberation Sans"},
    {"arialbd", "Liberation Sans"},
};

// The face behind every substitution for the glyphs the others lack (₺, card suits, ☥ ⚜ ⚖ ⚔).
inline constexpr std::string_view FALLBACK_FACE = "DejaVu Sans";

// Maps the families the game names to the installed faces. Call once after the QApplication
// exists. A face that is not installed gets one "[UYARI] Yazı tipi bulunamadı: ..." line and its
// families fall back to the next installed face, or to Qt's default font; nothing fails.
void install_font_substitutions(std::span<const FontSubstitution> table = FONT_SUBSTITUTIONS);

// Pixel size = points x 4 / 3 rounded (at least 1), so text measures the same on every screen.
QFont to_qfont(const Font& font);

} // namespace orvik
