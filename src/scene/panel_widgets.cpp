/*
 * Creates and removes the Qt buttons that the table's panels float on the canvas.
 * place_panel_button builds a casino button tied to one GameActions member, records it in the list
 * it is given and places it on the canvas as a window item. The two clear functions then empty
 * those lists through destroy_all. Because the lists hold QPointers, a button already destroyed
 * reads as null and is skipped.
 */
#include "scene/panel_widgets.h"

#include <vector>

#include <QPointer>
#include <QWidget>

#include "scene/casino_button.h"

namespace orvik::panel_widgets {
namespace {

// A widget already gone (its parent was destroyed with the screen) is skipped.
void destroy_all(std::vector<QPointer<QWidget>>& widgets) {
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget) {
            // Hiding removes the button from view at once, while deleteLater postpones its
            // deletion until control returns to the event loop.
            widget->hide();
            widget->deleteLater();
        }
    }
    // The list is emptied even of null entries, so each clear starts the next panel from nothing.
    widgets.clear();
}

} // namespace

void clear_result_widgets(GameScreenWidgets& widgets) {
    destroy_all(widgets.result_widgets);
}

void clear_insurance_widgets(GameScreenWidgets& widgets) {
    destroy_all(widgets.insurance_widgets);
}

OrvikButton* place_panel_button(const TableView& view, std::vector<QPointer<QWidget>>& widgets, double cx,
                                double cy, const std::string& text, const std::string& color,
                                std::function<void()> GameActions::*action, int w, int h,
                                std::vector<std::string> tags) {
    if (!view.window.main_container || !view.widgets.canvas)
        return nullptr;
    OrvikButton* button = casino_button::create_orvik_button(
        *view.assets.vm, view.window.main_container, text, color, action_command(view.actions, action), w, h);
    // The button is recorded before it is placed, so the clear functions can reach it.
    widgets.emplace_back(button);
    ItemOptions window;
    window.widget = button;
    window.tags = std::move(tags);
    view.widgets.canvas->create_window(cx, cy, window);
    return button;
}

} // namespace orvik::panel_widgets
