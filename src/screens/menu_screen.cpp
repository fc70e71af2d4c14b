/*
 * Shared teardown and setup for the full-window menu screens, plus helpers for writing text and
 * embedding widgets on their canvas. A screen either calls new_menu_canvas, which empties the main
 * container and installs a fresh canvas in a new layout, or clear_menu_canvas, which keeps the
 * existing canvas but wipes its items, embedded widgets and resize handler. Widgets are always
 * hidden first and then deleted later, so a screen switch can run from inside a click on a widget
 * it removes. The canvas pointer and the button frame are kept in the shared MenuWidgets.
 */
#include "screens/menu_screen.h"

#include <memory>

#include <QVBoxLayout>

#include "data/constants.h"

namespace orvik::menu_screen {

namespace {

// The menus' widgets are children of the canvas they are embedded in: they go with it, or with
// its items when a screen keeps the canvas.
void destroy_embedded(Canvas& canvas) {
    // Every embedded widget is collected while the items still exist, since the widget pointer
    // lives only in each item's options.
    for (const CanvasItem* item : canvas.items()) {
        if (QWidget* widget = item->options.widget; item->type == ItemType::Window && widget) {
            widget->hide();
            widget->deleteLater();
        }
    }
    // Only after their widgets are queued for deletion are the items themselves dropped.
    canvas.delete_items("all");
}

} // namespace

void destroy_container_widgets(const MenuView& view, const QWidget* keep) {
    if (!view.window.main_container)
        return;
    // Screen switches run inside the clicks of the widgets they remove, so the widgets only go
    // once the event is over; hidden at once, they are never seen again.
    for (QWidget* child : view.window.main_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == keep)
            continue;
        child->hide();
        child->deleteLater();
    }
}

void stop_menu_animations(const MenuView& view) {
    view.widgets.falling_cards.clear();
    // A timer is cancelled only when one is pending; the resets then leave neither job recorded.
    if (view.widgets.press_start_job)
        view.scheduler.cancel(*view.widgets.press_start_job);
    if (view.widgets.menu_animation_job)
        view.scheduler.cancel(*view.widgets.menu_animation_job);
    view.widgets.press_start_job.reset();
    view.widgets.menu_animation_job.reset();
}

Canvas& new_menu_canvas(const MenuView& view) {
    QWidget& container = *view.window.main_container;
    destroy_container_widgets(view);
    // The previous screen's layout goes too; its widgets are already on their way out.
    std::unique_ptr<QLayout> previous(container.layout());
    previous.reset();

    // The canvas is a child of the container, so the next destroy_container_widgets removes it
    // too.
    auto* canvas = new Canvas(&container, std::string(constants::WINDOW_BG_COLOR));
    auto* layout = new QVBoxLayout(&container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas);
    canvas->show();
    view.widgets.menu_canvas = canvas;
    // The old button frame is already hidden and pending deletion; the new screen sets its own.
    view.widgets.menu_btn_frame = nullptr;
    return *canvas;
}

Canvas& clear_menu_canvas(const MenuView& view) {
    if (!view.widgets.menu_canvas)
        return new_menu_canvas(view);
    destroy_embedded(*view.widgets.menu_canvas);
    destroy_container_widgets(view, view.widgets.menu_canvas);
    view.widgets.menu_btn_frame = nullptr;
    // Binding an empty handler removes the previous screen's resize redraw.
    view.widgets.menu_canvas->bind_canvas(CanvasEventType::Resize, {});
    return *view.widgets.menu_canvas;
}

void redraw_on_resize(Canvas& canvas, std::function<void()> redraw) {
    canvas.bind_canvas(CanvasEventType::Resize,
                       [redraw = std::move(redraw)](const CanvasEvent&) { redraw(); });
}

ItemOptions text(std::string words, std::string_view fill, Font font, std::vector<std::string> tags) {
    ItemOptions o;
    o.fill = std::string(fill);
    o.tags = std::move(tags);
    o.text = std::move(words);
    o.font = std::move(font);
    o.justify = Justify::Center;
    return o;
}

ItemId write(Canvas& canvas, double x, double y, std::string words, std::string_view fill, Font font,
             Anchor anchor, std::vector<std::string> tags, double wrap) {
    ItemOptions o = text(std::move(words), fill, std::move(font), std::move(tags));
    o.anchor = anchor;
    o.wrap_width = wrap;
    // Justification follows the anchor's side: a west anchor gives left-aligned lines, an east one
    // right-aligned, and any other keeps the centring from text(). For example, Anchor::NE gives
    // Justify::Right.
    if (anchor == Anchor::W || anchor == Anchor::NW || anchor == Anchor::SW)
        o.justify = Justify::Left;
    else if (anchor == Anchor::E || anchor == Anchor::NE || anchor == Anchor::SE)
        o.justify = Justify::Right;
    return canvas.create_text(x, y, o);
}

Font georgia(int size) {
    return Font{.family = "Georgia", .size = static_cast<double>(size), .bold = true};
}

Font segoe(int size) {
    return Font{.family = "Segoe UI", .size = static_cast<double>(size), .bold = true};
}

void embed(Canvas& canvas, QWidget* widget, double x, double y) {
    ItemOptions window;
    window.widget = widget;
    window.anchor = Anchor::Center;
    // The tag lets draw_menu_content move the column later with set_coords.
    window.tags = {std::string(MENU_WINDOW_TAG)};
    canvas.create_window(x, y, window);
}

} // namespace orvik::menu_screen
