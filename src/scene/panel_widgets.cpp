#include "scene/panel_widgets.h"

#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/blackjack_velmora_master.h"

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

} // namespace orvik::panel_widgets
