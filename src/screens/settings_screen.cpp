/*
 * Builds the settings screen as a Qt frame embedded on the menu canvas, and switches the main
 * window between a framed window and borderless full screen. Each switch runs a game action and
 * then calls open_settings again, so labels and colours are always read fresh from the profile
 * instead of being kept in the buttons. apply_window_mode compares settings.borderless_fullscreen
 * with the window record's is_borderless_fullscreen flag. On entering borderless mode it stores
 * the windowed size and place as geometry_text, and on leaving it reads them back with
 * parse_geometry. open_settings registers a resize redraw, because a mode switch changes the
 * canvas size after the frame has been drawn.
 */
#include "screens/settings_screen.h"

#include <array>
#include <exception>
#include <optional>
#include <regex>
#include <stdexcept>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "data/constants.h"
#include "platform/diagnostics.h"
#include "scene/casino_button.h"
#include "scene/table_keys.h"
#include "screens/menu_screen.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::settings_screen {

namespace {

constexpr std::string_view FRAME_BG = "#080808";
// paint passes this as the ink (WindowText), and the plain box frame draws its two-pixel line in
// that colour.
constexpr std::string_view FRAME_BORDER = "#555";
constexpr std::string_view LABEL_INK = "#d0d0d0";
// Room above and below a switch's name and its button: with the sound, the coach and the window
// mode the frame stays within the screen's panel.
constexpr int LABEL_PAD = 6;
constexpr int SWITCH_PAD = 8;
// The frame's centre lies this far below the screen's, clear of the title plate.
constexpr double FRAME_DROP = 30;

// A window size read from geometry text; position stays empty when the text had only "WxH".
struct Geometry {
    int width;
    int height;
    std::optional<QPoint> position;
};

// The whole string must match "WxH" or "WxH+X+Y". Offsets may be negative, sizes may not.
// "1280x720+-8+0" gives 1280, 720 and position (-8, 0), while "1280x720-8-0" gives nullopt. A
// number too large for int makes std::stoi throw std::out_of_range, and apply_window_mode's catch
// logs it.
std::optional<Geometry> parse_geometry(const std::string& text) {
    static const std::regex pattern(R"((\d+)x(\d+)(?:\+(-?\d+)\+(-?\d+))?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return std::nullopt;
    Geometry geometry{std::stoi(match[1]), std::stoi(match[2]), std::nullopt};
    // Groups 3 and 4 are optional together, so when 3 matched, 4 did too.
    if (match[3].matched)
        geometry.position = QPoint(std::stoi(match[3]), std::stoi(match[4]));
    return geometry;
}

// An empty ink leaves the inherited text colour. autoFillBackground makes the widget paint its own
// ground instead of showing its parent through.
void paint(QWidget& widget, std::string_view background, std::string_view ink = {}) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(QString::fromUtf8(background)));
    if (!ink.empty())
        palette.setColor(QPalette::WindowText, QColor(QString::fromUtf8(ink)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Tk's pack with pady: the widget centred in its row, `pad` pixels above and below it.
void stack(QVBoxLayout& column, QWidget* widget, int pad) {
    column.addSpacing(pad);
    column.addWidget(widget, 0, Qt::AlignHCenter);
    column.addSpacing(pad);
}

QLabel* label(QWidget* parent, const std::string& words) {
    auto* lbl = new QLabel(QString::fromStdString(words), parent);
    paint(*lbl, FRAME_BG, LABEL_INK);
    lbl->setFont(to_qfont(menu_screen::segoe(13)));
    lbl->setAlignment(Qt::AlignCenter);
    return lbl;
}

// The argument order differs from create_orvik_button's: the command comes before w and h there.
OrvikButton* button(const MenuView& view, QWidget* parent, const std::string& text, std::string_view color,
                    int w, int h, std::function<void()> command) {
    return casino_button::create_orvik_button(*view.assets.vm, parent, text, std::string(color),
                                              std::move(command), w, h);
}

// A switch's command: the change through the game's actions, then the screen drawn again.
std::function<void()> change_then_redraw(const MenuView& view, std::function<void()> change) {
    // view is captured by reference, so the MenuView must outlive every button built with this
    // command.
    return [&view, change = std::move(change)] {
        change();
        open_settings(view);
    };
}

// One button per DECK_CHOICES entry: the current deck_count in gold, the rest grey. Each button
// has 5 px on either side, so neighbouring buttons sit 10 px apart.
QWidget* deck_row(const MenuView& view, QWidget* parent) {
    auto* row = new QWidget(parent);
    paint(*row, FRAME_BG);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    for (const std::int64_t decks : constants::DECK_CHOICES) {
        const std::string_view color = decks == view.profile.settings.deck_count ? "gold" : "#444";
        line->addSpacing(5);
        line->addWidget(
            button(view, row, std::to_string(decks), color, 65, 50, change_then_redraw(view, [&view, decks] {
                       // When set_decks is missing, the setting stays as it is, but the screen is
                       // still redrawn.
                       if (const auto set = view.actions.set_decks)
                           set(decks);
                   })));
        line->addSpacing(5);
    }
    return row;
}

// The column runs, top to bottom: sound label and switch, hint label and switch, window-mode
// switch, deck label and row, a blank line, keyboard help, and the back button. With zero spacing,
// the stack pads alone set the gaps.
QFrame* build_frame(const MenuView& view, Canvas& canvas) {
    auto* frame = new QFrame(&canvas);
    paint(*frame, FRAME_BG, FRAME_BORDER);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(35, 25, 35, 25);
    column->setSpacing(0);

    // These are read once per drawing; the switch labels show these values until the next redraw.
    const bool sound = view.profile.settings.sound_on;
    const bool hint = view.profile.settings.hint_on;
    const bool borderless = view.profile.settings.borderless_fullscreen;
    stack(*column, label(frame, "SES SEVİYESİ"), LABEL_PAD);
    stack(*column,
          button(view, frame, std::string("SES: ") + (sound ? "AÇIK" : "KAPALI"),
                 sound ? "#2ecc71" : "#c0392b", 240, 55,
                 change_then_redraw(view, action_command(view.actions, &GameActions::toggle_sound))),
          SWITCH_PAD);
    stack(*column, label(frame, "İPUCU"), LABEL_PAD);
    stack(*column,
          button(view, frame, hint ? "AÇIK" : "KAPALI", hint ? "#2ecc71" : "#c0392b", 240, 55,
                 change_then_redraw(view, action_command(view.actions, &GameActions::toggle_hint))),
          SWITCH_PAD);
    // When off, this switch is grey rather than red like the other two.
    stack(*column,
          button(view, frame, std::string("PENCERESİZ FULLSCREEN: ") + (borderless ? "AÇIK" : "KAPALI"),
                 borderless ? "#2ecc71" : "#444", 340, 55,
                 change_then_redraw(
                     view, action_command(view.actions, &GameActions::toggle_borderless_fullscreen))),
          SWITCH_PAD);
    stack(*column, label(frame, "DESTE SAYISI: " + std::to_string(view.profile.settings.deck_count)), 12);
    stack(*column, deck_row(view, frame), 0);
    // An empty row a text line high.
    column->addSpacing(frame->fontMetrics().lineSpacing());
    QLabel* keys = label(frame, "MASADA KLAVYE\n" + std::string(table_keys::HELP_TEXT));
    keys->setFont(to_qfont(menu_screen::segoe(10)));
    stack(*column, keys, 0);
    // The screen itself saves nothing here. A missing back_to_menu action makes this button do
    // nothing.
    stack(*column,
          button(view, frame, "KAYDET VE DÖN", "#2ecc71", 260, 60,
                 [&view] {
                     if (const auto back = view.actions.back_to_menu)
                         back();
                 }),
          20);
    return frame;
}

// Returns early when the flag already matches, which avoids the hide and re-show that changing the
// flag causes.
void set_frameless(QWidget& window, bool frameless) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint) == frameless)
        return;
    // Changing the flags hides a shown window.
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::FramelessWindowHint, frameless);
    if (shown)
        window.show();
}

} // namespace

// The order is: clear in_menu, clear the canvas, draw the overlay, then embed the frame. The frame
// pointer goes into widgets.sett_f so the resize callback can tell whether this screen is still
// up.
void open_settings(const MenuView& view) {
    view.screen.in_menu = false;
    Canvas& canvas = menu_screen::clear_menu_canvas(view);
    const auto [w, h] = ui_layout::menu_size(canvas);
    ui_panels::draw_full_overlay(canvas, view.assets.panel_pattern_img, "AYARLAR", "#0d0d0d", "#555");

    QFrame* frame = build_frame(view, canvas);
    view.widgets.sett_f = frame;
    // On a 1280x720 canvas the frame's centre lands at (640, 390).
    menu_screen::embed(canvas, frame, w / 2.0, h / 2.0 + FRAME_DROP);
    // A switch of the window mode changes the canvas's size after this drawing: draw again then.
    menu_screen::redraw_on_resize(canvas, [&view] {
        // A null or hidden sett_f means the settings frame is no longer on show, so the callback
        // does nothing.
        if (view.widgets.sett_f && !view.widgets.sett_f->isHidden())
            open_settings(view);
    });
}

// is_borderless_fullscreen records the mode actually applied, so a repeated borderless call never
// overwrites the saved windowed geometry with the full-screen size.
void apply_window_mode(const MenuView& view) {
    QWidget& window = view.window.root;
    try {
        if (view.profile.settings.borderless_fullscreen) {
            if (!view.window.is_borderless_fullscreen) {
                const std::string current = geometry_text(window);
                if (current.find('x') != std::string::npos)
                    view.window.windowed_geometry = current;
            }
            set_frameless(window, true);
            // Clearing WindowFullScreen leaves setGeometry alone to size the window to the screen.
            window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
            // Prefers the window's own screen and falls back to the primary one. With no screen at
            // all it throws; the catch logs it, and is_borderless_fullscreen stays false.
            const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
            if (!screen)
                throw std::runtime_error("ekran bulunamadı");
            window.setGeometry(QRect(QPoint(0, 0), screen->size()));
            window.raise();
            view.window.is_borderless_fullscreen = true;
        } else {
            set_frameless(window, false);
            window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
            // A window that was windowed already keeps the size and place the player gave it.
            if (!view.window.is_borderless_fullscreen)
                return;
            // Unreadable stored text falls back to WINDOW_WIDTH by WINDOW_HEIGHT with no move, so
            // the window manager chooses the place.
            const Geometry geometry =
                parse_geometry(view.window.windowed_geometry)
                    .value_or(Geometry{constants::WINDOW_WIDTH, constants::WINDOW_HEIGHT, {}});
            window.resize(geometry.width, geometry.height);
            if (geometry.position)
                window.move(*geometry.position);
            view.window.is_borderless_fullscreen = false;
        }
    } catch (const std::exception& e) {
        log_line(std::string("[UYARI] Pencere modu uygulanamadı: ") + e.what());
    }
}

// A visible 1280x720 window at (100, 50) gives "1280x720+100+50". A negative x gives "+-8", which
// parse_geometry accepts.
std::string geometry_text(const QWidget& window) {
    std::string text = std::to_string(window.width()) + "x" + std::to_string(window.height());
    // A window not shown yet has no place of its own; the window manager gives it one.
    if (window.isVisible())
        text += "+" + std::to_string(window.x()) + "+" + std::to_string(window.y());
    return text;
}

} // namespace orvik::settings_screen
