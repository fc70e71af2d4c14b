#pragma once

#include <string>
#include <vector>

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace orvik {

class WindowFit;

// The top-level window and the container every screen is built in.
struct GameWindow {
    QWidget& root;
    QPointer<QWidget> main_container;
    // "WxH" or "WxH+X+Y": where the window goes back to when it leaves borderless full screen.
    std::string windowed_geometry;
    bool is_borderless_fullscreen = false;
    // Notices over every screen (ui/notices.h): the label and the texts it shows, oldest first.
    QPointer<QLabel> notice_label;
    std::vector<std::string> notices;
    // Scales main_container down in a window too small for the screen (ui/window_fit.h).
    QPointer<WindowFit> fit;
};

} // namespace orvik
