#pragma once

#include <optional>
#include <string_view>

#include <QColor>

// Colour texts as the game writes them, read the way Tk reads them.
namespace orvik::colors {

// "#rgb", "#rrggbb", "#rrrgggbbb", "#rrrrggggbbbb" or a Tk colour name (any case, blanks
// ignored: "Light Gray" is "lightgray"). Names take Tk's X11 values where they differ from the
// web's: "gray" and "grey" are #bebebe, "green" #00ff00, "maroon" #b03060, "purple" #a020f0.
// Absent for an empty or unknown text.
std::optional<QColor> parse(std::string_view text);

// As parse, for drawing: an empty or unknown text gives black (Tk's default ink) and a warning
// on Qt's message channel naming it.
QColor to_qcolor(std::string_view text);

} // namespace orvik::colors
