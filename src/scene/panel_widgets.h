#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "game/game_actions.h"
#include "scene/table_view.h"

namespace orvik {

class OrvikButton;

// The floating buttons that the table's panels place on the canvas live outside the canvas's
// items, so every redraw and every end of an offer must remove them by hand.
namespace panel_widgets {

// Destroys the buttons of the result, level reward and bankrupt panels.
void clear_result_widgets(GameScreenWidgets& widgets);
// Destroys the two buttons of the insurance offer.
void clear_insurance_widgets(GameScreenWidgets& widgets);

// A casino button of w x h that runs `action` of the game's actions: made in main_container,
// kept in `widgets` for its removal and placed on the table canvas centred on (cx, cy) with
// `tags`. Null when the screen has no container or no table canvas.
OrvikButton* place_panel_button(const TableView& view, std::vector<QPointer<QWidget>>& widgets, double cx,
                                double cy, const std::string& text, const std::string& color,
                                std::function<void()> GameActions::*action, int w, int h,
                                std::vector<std::string> tags);

} // namespace panel_widgets
} // namespace orvik
