#include "app/window_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QGuiApplication>
#include <QScreen>

#include "data/constants.h"

namespace orvik::window_fit {

namespace {

// Room for the window manager's title bar and frame.
constexpr int FRAME_ALLOWANCE = 40;

} // namespace

double content_scale(QSize available) {
    if (available.isEmpty())
        return 1.0;
    const double across = static_cast<double>(available.width()) / constants::WINDOW_WIDTH;
    const double down = static_cast<double>(available.height() - FRAME_ALLOWANCE) / constants::WINDOW_HEIGHT;
    // Whole hundredths, rounded down, so the scaled window never overshoots the screen.
    return std::clamp(std::floor(std::min(across, down) * 100) / 100, 0.25, 1.0);
}

void fit_to_screen(int argc, char** argv) {
    // A headless platform's screen is nominal, never the player's.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") || platform.startsWith("offscreen") ||
        platform.startsWith("minimal"))
        return;
    double scale = 1.0;
    {
        // The probe gets its own copy of the arguments: the real application must see them all.
        std::vector<char*> args(argv, argv + argc);
        int probe_argc = argc;
        const QGuiApplication probe(probe_argc, args.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            scale = content_scale(screen->availableGeometry().size());
    }
    if (scale < 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'f', 2));
}

} // namespace orvik::window_fit
