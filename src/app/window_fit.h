#pragma once

#include <QSize>

namespace orvik {

// The game is laid out for a 1400 x 950 window. On a smaller screen (a 1366 x 768 laptop) the
// whole window is scaled down through Qt's scale factor, so that the layout stays as designed
// while text and generated images are still drawn at the screen's own resolution.
namespace window_fit {

// The factor that makes the window, with its title bar, fit `available` (the screen's free
// area in logical pixels): 1 when it fits already, never above 1.
double content_scale(QSize available);

// Decides the scale before the application starts (Qt reads its scale factor only then), from
// a short look at the primary screen. Keeps a scale factor the player set himself.
void fit_to_screen(int argc, char** argv);

} // namespace window_fit
} // namespace orvik
