#include "screens/settings_screen.h"

#include <algorithm>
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

#include "app/blackjack_velmora_master.h"
#include "data/constants.h"
#include "platform/diagnostics.h"
#include "scene/casino_button.h"
#include "screens/menu_screen.h"
#include "services/save_manager.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::settings_screen {

namespace {

constexpr std::string_view FRAME_BG = "#080808";
constexpr std::string_view FRAME_BORDER = "#555";
constexpr std::string_view LABEL_INK = "#d0d0d0";
constexpr std::array<std::int64_t, 4> DECK_CHOICES{1, 4, 6, 8};

struct Geometry {
    int width;
    int height;
    std::optional<QPoint> position;
};

std::optional<Geometry> parse_geometry(const std::string& text) {
    static const std::regex pattern(R"((\d+)x(\d+)(?:\+(-?\d+)\+(-?\d+))?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return std::nullopt;
    Geometry geometry{std::stoi(match[1]), std::stoi(match[2]), std::nullopt};
    if (match[3].matched)
        geometry.position = QPoint(std::stoi(match[3]), std::stoi(match[4]));
    return geometry;
}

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

OrvikButton* button(BlackjackVelmoraMaster& game, QWidget* parent, const std::string& text,
                    std::string_view color, int w, int h, std::function<void()> command) {
    return casino_button::create_orvik_button(*game.vm, parent, text, std::string(color), std::move(command),
                                              w, h);
}

QWidget* deck_row(BlackjackVelmoraMaster& game, QWidget* parent) {
    auto* row = new QWidget(parent);
    paint(*row, FRAME_BG);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    for (const std::int64_t decks : DECK_CHOICES) {
        const std::string_view color = decks == game.settings.deck_count ? "gold" : "#444";
        line->addSpacing(5);
        line->addWidget(button(game, row, std::to_string(decks), color, 65, 50, [&game, decks] {
            set_decks(game, decks);
            open_settings(game);
        }));
        line->addSpacing(5);
    }
    return row;
}

QFrame* build_frame(BlackjackVelmoraMaster& game, Canvas& canvas) {
    auto* frame = new QFrame(&canvas);
    paint(*frame, FRAME_BG, FRAME_BORDER);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(35, 25, 35, 25);
    column->setSpacing(0);

    const bool sound = game.settings.sound_on;
    const bool borderless = game.settings.borderless_fullscreen;
    stack(*column, label(frame, "SES SEVİYESİ"), 10);
    stack(*column,
          button(game, frame, std::string("SES: ") + (sound ? "AÇIK" : "KAPALI"),
                 sound ? "#2ecc71" : "#c0392b", 240, 55,
                 [&game] {
                     game.settings.sound_on = !game.settings.sound_on;
                     save_manager::save_game(game);
                     open_settings(game);
                 }),
          10);
    stack(*column,
          button(game, frame, std::string("PENCERESİZ FULLSCREEN: ") + (borderless ? "AÇIK" : "KAPALI"),
                 borderless ? "#2ecc71" : "#444", 340, 55, [&game] { toggle_borderless_fullscreen(game); }),
          10);
    stack(*column, label(frame, "DESTE SAYISI: " + std::to_string(game.settings.deck_count)), 20);
    stack(*column, deck_row(game, frame), 0);
    // An empty row two text lines high.
    column->addSpacing(2 * frame->fontMetrics().lineSpacing());
    stack(*column,
          button(game, frame, "KAYDET VE DÖN", "#2ecc71", 260, 60,
                 [&game] {
                     if (const auto back = game.game_actions.back_to_menu)
                         back();
                 }),
          30);
    return frame;
}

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

void open_settings(BlackjackVelmoraMaster& game) {
    game.in_menu = false;
    Canvas& canvas = menu_screen::clear_menu_canvas(game);
    const auto [w, h] = ui_layout::menu_size(canvas);
    ui_panels::draw_full_overlay(canvas, game.panel_pattern_img, "AYARLAR", "#0d0d0d", "#555");

    QFrame* frame = build_frame(game, canvas);
    game.sett_f = frame;
    menu_screen::embed(canvas, frame, w / 2.0, h / 2.0 + 60);
    // A switch of the window mode changes the canvas's size after this drawing: draw again then.
    canvas.bind_canvas(CanvasEventType::Resize, [&game](const CanvasEvent&) {
        if (game.sett_f && !game.sett_f->isHidden())
            open_settings(game);
    });
}

void set_decks(BlackjackVelmoraMaster& game, std::int64_t deck_count) {
    if (std::find(DECK_CHOICES.begin(), DECK_CHOICES.end(), deck_count) == DECK_CHOICES.end())
        return;
    game.settings.deck_count = deck_count;
    game.engine.deck_count = static_cast<int>(deck_count);
    // A hand in play keeps its shoe; every hand is dealt from a new one.
    if (game.game_over)
        game.deck = game.engine.create_deck();
    save_manager::save_game(game);
    game.play_sound("click");
}

void toggle_borderless_fullscreen(BlackjackVelmoraMaster& game) {
    game.settings.borderless_fullscreen = !game.settings.borderless_fullscreen;
    game.global_settings["borderless_fullscreen"] = game.settings.borderless_fullscreen;
    apply_window_mode(game);
    save_manager::save_game(game);
    open_settings(game);
}

void apply_window_mode(BlackjackVelmoraMaster& game) {
    QWidget& window = game.root;
    try {
        if (game.settings.borderless_fullscreen) {
            if (!game._is_borderless_fullscreen) {
                const std::string current = geometry_text(window);
                if (current.find('x') != std::string::npos)
                    game.windowed_geometry = current;
            }
            set_frameless(window, true);
            window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
            const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
            if (!screen)
                throw std::runtime_error("ekran bulunamadı");
            window.setGeometry(QRect(QPoint(0, 0), screen->size()));
            window.raise();
            game._is_borderless_fullscreen = true;
        } else {
            set_frameless(window, false);
            window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
            const Geometry geometry =
                parse_geometry(game.windowed_geometry)
                    .value_or(Geometry{constants::WINDOW_WIDTH, constants::WINDOW_HEIGHT, {}});
            window.resize(geometry.width, geometry.height);
            if (geometry.position)
                window.move(*geometry.position);
            game._is_borderless_fullscreen = false;
        }
    } catch (const std::exception& e) {
        log_line(std::string("[UYARI] Pencere modu uygulanamadı: ") + e.what());
    }
}

std::string geometry_text(const QWidget& window) {
    std::string text = std::to_string(window.width()) + "x" + std::to_string(window.height());
    // A window not shown yet has no place of its own; the window manager gives it one.
    if (window.isVisible())
        text += "+" + std::to_string(window.x()) + "+" + std::to_string(window.y());
    return text;
}

} // namespace orvik::settings_screen
