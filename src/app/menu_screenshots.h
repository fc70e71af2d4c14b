#pragma once

#include <optional>
#include <string>

#include <QImage>
#include <QWidget>

namespace orvik {

class BlackjackVelmoraMaster;

// Pictures of the menu screens: "press_start", "main_menu" (with cards falling), "play_menu",
// "mode_info" (the play menu's information panel), "settings" and "profiles" (two more profiles
// beside the player's).
namespace menu_screenshots {

// Shows the window and lets it settle: a window smaller than the screens' room fits its content
// in passes of its own after the first layout, and the picture must wait for them.
void show_settled(QWidget& root);

// The window showing `screen`, or nothing when it is not a menu screen.
std::optional<QImage> render(BlackjackVelmoraMaster& game, QWidget& root, const std::string& screen);

} // namespace menu_screenshots
} // namespace orvik
