#pragma once

#include <string>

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

// Maps the families the game names (Georgia, Segoe UI, Consolas, ...) to the installed faces.
// Call once after the QApplication exists; a missing face falls back to Qt's default.
void install_font_substitutions();

// Pixel size = points x 4 / 3, so text measures the same on every screen.
QFont to_qfont(const Font& font);

} // namespace orvik
