/*
 * Shows the title screen and leaves it for the main menu on a left click, Return or the space bar.
 * show_press_start_screen makes a fresh menu canvas, binds its resize to a redraw and its left
 * press to leaving, installs a key filter on the main window, and schedules the first draw and the
 * first blink. Each blink step flips press_start_phase, redraws the whole screen and re-arms
 * itself, keeping the job in press_start_job. enter_main_menu_from_press_start cancels that job,
 * removes the key filter, shows the main menu, and on a first profile setup opens the profile
 * slots after a delay if the menu is still up.
 */
#include "screens/press_start_screen.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>

#include "data/constants.h"
#include "screens/main_menu.h"
#include "screens/menu_screen.h"
#include "screens/profile_slots_screen.h"
#include "ui/canvas_text.h"

namespace orvik::press_start_screen {

namespace {

using menu_screen::georgia;
using menu_screen::segoe;
using menu_screen::text;

// Every item of the screen carries this tag, so each redraw can delete the previous drawing first.
constexpr std::string_view TAG = "press_start";
constexpr std::string_view BG_TAG = "press_start_bg";
constexpr std::string_view PROMPT_TAG = "press_start_prompt";
constexpr std::string_view PROMPT = "DEVAM ETMEK ICIN MOUSE 1'E TIKLAYIN";
// The key binding lives on the main window under this name until the screen is left.
constexpr const char* KEYS_NAME = "press_start_keys";

// Return and the space bar anywhere in the main window leave the press-start screen.
class StartKeys final : public QObject {
public:
    StartKeys(QWidget& window, const MenuView& view) : QObject(&window), view_(view) {
        setObjectName(KEYS_NAME);
        window.installEventFilter(this);
    }

protected:
    // Other event types are passed on to the base filter untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Every key other than Return and space is passed on as well.
        if (key != Qt::Key_Return && key != Qt::Key_Space)
            return QObject::eventFilter(watched, event);
        enter_main_menu_from_press_start(view_);
        // Returning true consumes the key, so the window does not also handle it.
        return true;
    }

private:
    // A reference only, so the view must outlive the filter.
    const MenuView& view_;
};

// Finds every direct child with the filter's name, stops it filtering, and detaches it before the
// deferred deletion. deleteLater postpones destruction until control returns to the event loop,
// past any eventFilter call still running.
void unbind_keys(const MenuView& view) {
    for (QObject* keys : view.window.root.findChildren<QObject*>(KEYS_NAME, Qt::FindDirectChildrenOnly)) {
        view.window.root.removeEventFilter(keys);
        // It may be the filter running right now.
        keys->setParent(nullptr);
        keys->deleteLater();
    }
}

} // namespace

void show_press_start_screen(const MenuView& view) {
    view.screen.in_menu = true;
    menu_screen::stop_menu_animations(view);

    Canvas& canvas = menu_screen::new_menu_canvas(view);
    canvas.bind_canvas(CanvasEventType::Resize,
                       [&view](const CanvasEvent&) { draw_press_start_content(view); });
    canvas.bind_canvas(CanvasEventType::LeftPress,
                       [&view](const CanvasEvent&) { enter_main_menu_from_press_start(view); });
    // Removing any earlier filter first leaves only one filter when the screen is shown again.
    unbind_keys(view);
    new StartKeys(view.window.root, view);

    // The first draw is deferred. Until the canvas has its size, draw_press_start_content returns
    // without drawing.
    view.scheduler.after(FIRST_DRAW_MS, [&view] { draw_press_start_content(view); });
    view.widgets.press_start_job =
        view.scheduler.after(BLINK_MS, [&view] { animate_press_start_prompt(view); });
}

void draw_press_start_content(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    if (!canvas)
        return;
    const double w = canvas->width();
    const double h = canvas->height();
    // Below 11 px on either side, nothing is drawn.
    if (w <= 10 || h <= 10)
        return;
    // Both resizing and blinking call this function, so the old drawing is removed before the new
    // one is made.
    canvas->delete_items(TAG);

    const std::vector<std::string> all{std::string(TAG)};
    const std::vector<std::string> bg{std::string(TAG), std::string(BG_TAG)};
    if (view.assets.panel_pattern_img) {
        ItemOptions image;
        image.image = *view.assets.panel_pattern_img;
        image.anchor = Anchor::NW;
        image.tags = bg;
        canvas->create_image(0, 0, image);
    } else {
        canvas->create_rectangle(0, 0, w, h, shape_options(constants::WINDOW_BG_COLOR, "", 1, bg));
    }
    ItemOptions dim = shape_options("#000000", "", 1, bg);
    dim.stipple = Stipple::Gray50;
    canvas->create_rectangle(0, 0, w, h, dim);

    canvas->create_rectangle(32, 32, w - 32, h - 32, shape_options("", "gold", 3, all));
    canvas->create_rectangle(50, 50, w - 50, h - 50, shape_options("", "#00ff66", 1, all));

    // Sizes follow the canvas height. At h = 720 the title is 93 (13%, clamped 54–118) and the
    // subtitle 44 (6.2%, clamped 28–58).
    const int title_size = std::max(54, std::min(118, static_cast<int>(0.13 * h)));
    const int subtitle_size = std::max(28, std::min(58, static_cast<int>(0.062 * h)));
    const double title_y = 0.43 * h;
    const double subtitle_y = canvas_text::line_below(
        *canvas, title_y, "BLACKJACK", georgia(title_size), "VELMORA", georgia(subtitle_size),
        title_y + std::max(64.0, 0.56 * title_size), menu_screen::LOGO_GAP);
    const double cx = w / 2;

    // Two black copies, 3 px down and 3 px to either side, give the gold title a shadow.
    canvas->create_text(cx - 3, title_y + 3, text("BLACKJACK", "#000000", georgia(title_size), all));
    canvas->create_text(cx + 3, title_y + 3, text("BLACKJACK", "#000000", georgia(title_size), all));
    canvas->create_text(cx, title_y, text("BLACKJACK", "gold", georgia(title_size), all));
    canvas->create_text(cx + 2, subtitle_y + 2, text("VELMORA", "#000000", georgia(subtitle_size), all));
    canvas->create_text(cx, subtitle_y, text("VELMORA", "#00ff66", georgia(subtitle_size), all));

    // The phase alternates between 0 and 1, so each blink step switches the prompt between the two
    // colours.
    const std::string_view prompt_colour = view.widgets.press_start_phase % 2 == 0 ? "#fff4be" : "#8fb6d3";
    // The prompt sits 125 px under the subtitle, but never lower than 120 px above the bottom
    // edge.
    canvas->create_text(
        cx, std::min(h - 120, subtitle_y + 125),
        text(std::string(PROMPT), prompt_colour, segoe(15), {std::string(TAG), std::string(PROMPT_TAG)}));
}

void animate_press_start_prompt(const MenuView& view) {
    // Once the canvas is gone, the chain stops and the stored job is cleared.
    if (!view.widgets.menu_canvas) {
        view.widgets.press_start_job.reset();
        return;
    }
    view.widgets.press_start_phase = (view.widgets.press_start_phase + 1) % 2;
    draw_press_start_content(view);
    view.widgets.press_start_job =
        view.scheduler.after(BLINK_MS, [&view] { animate_press_start_prompt(view); });
}

void enter_main_menu_from_press_start(const MenuView& view) {
    // Cancelling the pending blink keeps any blink step from running after the screen is left.
    if (view.widgets.press_start_job)
        view.scheduler.cancel(*view.widgets.press_start_job);
    view.widgets.press_start_job.reset();
    // Removes the key filter, so Return and space no longer lead here.
    unbind_keys(view);
    main_menu::show_main_menu(view);
    if (view.profile.first_profile_setup) {
        // Only while the main menu is still up: a quick player may already be at the table.
        view.scheduler.after(PROFILE_SETUP_DELAY_MS, [&view] {
            // If the player has already left the main menu, the profile slots are not opened.
            if (view.screen.in_menu)
                profile_slots_screen::open_profile_slots(view);
        });
    }
}

} // namespace orvik::press_start_screen
