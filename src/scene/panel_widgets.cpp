#include "scene/panel_widgets.h"

#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "scene/casino_button.h"

namespace orvik::panel_widgets {
namespace {

// A widget already gone (its parent was destroyed with the screen) is skipped.
void destroy_all(std::vector<QPointer<QWidget>>& widgets) {
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget) {
            widget->hide();
            widget->deleteLater();
        }
    }
    widgets.clear();
}

} // namespace

void clear_result_widgets(BlackjackVelmoraMaster& game) {
    destroy_all(game.result_widgets);
}

void clear_insurance_widgets(BlackjackVelmoraMaster& game) {
    destroy_all(game.insurance_widgets);
}

OrvikButton* place_panel_button(BlackjackVelmoraMaster& game, std::vector<QPointer<QWidget>>& widgets,
                                double cx, double cy, const std::string& text, const std::string& color,
                                std::function<void()> GameActions::*action, int w, int h,
                                std::vector<std::string> tags) {
    if (!game.main_container || !game.canvas)
        return nullptr;
    OrvikButton* button = casino_button::create_orvik_button(*game.vm, game.main_container, text, color,
                                                             action_command(game.game_actions, action), w, h);
    widgets.emplace_back(button);
    ItemOptions window;
    window.widget = button;
    window.tags = std::move(tags);
    game.canvas->create_window(cx, cy, window);
    return button;
}

} // namespace orvik::panel_widgets
