#pragma once

#include <optional>
#include <string>

namespace orvik {

// Which kind of screen the window shows. The table's timers and redraws check it, so nothing
// of a hand draws over a menu.
struct ScreenState {
    bool in_menu = true;
    // The rewards of a prestige just done, waiting to be shown once over the profile screen.
    std::optional<std::string> prestige_reward;
};

} // namespace orvik
