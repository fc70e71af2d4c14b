#pragma once

namespace orvik {

// Which kind of screen the window shows. The table's timers and redraws check it, so nothing
// of a hand draws over a menu.
struct ScreenState {
    bool in_menu = true;
};

} // namespace orvik
