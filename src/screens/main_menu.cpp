#include "screens/main_menu.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QVBoxLayout>

#include "data/constants.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "scene/casino_button.h"
#include "screens/collection_screen.h"
#include "screens/menu_screen.h"
#include "screens/play_menu.h"
#include "screens/profile_screen.h"
#include "screens/profile_slots_screen.h"
#include "screens/settings_screen.h"
#include "screens/shop_screen.h"
#include "ui/canvas_text.h"
#include "ui/round_rect.h"

namespace orvik::main_menu {

namespace {

using menu_screen::georgia;
using menu_screen::segoe;
using menu_screen::text;

constexpr std::string_view BG_STATIC_TAG = "menu_bg_static";
constexpr std::string_view BG_TAG = "menu_bg";
constexpr std::string_view FRAME_TAG = "menu_frame_static";
constexpr std::string_view TEXT_TAG = "ui_text";
constexpr std::string_view FALLING_TAG = "falling";

constexpr double NEW_CARD_CHANCE = 0.15;
constexpr int FALLING_CARD_W = 40;
constexpr int FALLING_CARD_H = 60;
// A card is dropped from the list once its top is this far below the canvas.
constexpr int FALL_BELOW = 100;

struct MenuButton {
    std::string_view label;
    std::string_view color;
    std::function<void(const MenuView&)> action;
};

const std::vector<MenuButton>& menu_buttons() {
    static const std::vector<MenuButton> buttons{
        {"OYNA", "#2ecc71", play_menu::open_play_menu},
        {"PROFİLLER", "#8e44ad", profile_slots_screen::open_profile_slots},
        {"DÜKKAN", "gold", [](const MenuView& view) { shop_screen::open_shop(view); }},
        {"KOLEKSİYON", "#2980b9", [](const MenuView& view) { collection_screen::open_inventory(view); }},
        {"AYARLAR", "#555", settings_screen::open_settings},
        {"PROFİL", "#34495e", profile_screen::show_stats_panel},
        {"ÇIKIŞ", "#e74c3c",
         [](const MenuView& view) {
             if (const auto quit = view.actions.quit_game)
                 quit();
         }},
    };
    return buttons;
}

QWidget* build_button_column(const MenuView& view, Canvas& canvas) {
    // No fill of its own: the buttons stand on the menu's backdrop.
    auto* frame = new QWidget(&canvas);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, BUTTON_PAD, 0, BUTTON_PAD);
    column->setSpacing(2 * BUTTON_PAD);
    for (const MenuButton& button : menu_buttons()) {
        std::function<void()> command;
        if (button.action)
            command = [&view, action = button.action] { action(view); };
        column->addWidget(casino_button::create_orvik_button(
            *view.assets.vm, frame, std::string(button.label), std::string(button.color), command,
            BUTTON_WIDTH, BUTTON_HEIGHT));
    }
    return frame;
}

const std::vector<std::pair<std::string, std::string>>& falling_suits() {
    static const std::vector<std::pair<std::string, std::string>> suits{
        {"♥", "#e74c3c"}, {"♦", "#e74c3c"}, {"♣", "#555"}, {"♠", "#555"}};
    return suits;
}

// A falling card as one picture: its dark rounded face, built like draw_round_rect's (four
// corner ovals and two crossing rectangles, their outlines showing), and its suit. Made once per
// suit and pixel ratio and kept in Qt's pixmap cache: a frame then places one picture a card
// instead of seven shapes.
QPixmap falling_card_picture(const std::pair<std::string, std::string>& suit, qreal ratio) {
    const QString key = QStringLiteral("orvik_falling_card_%1_%2_%3")
                            .arg(QString::fromStdString(suit.first), QString::fromStdString(suit.second))
                            .arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    constexpr double R = 5, EDGE = 0.5;
    constexpr double W = FALLING_CARD_W, H = FALLING_CARD_H;
    picture = QPixmap(QSize(FALLING_CARD_W + 1, FALLING_CARD_H + 1) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors::to_qcolor("#333"), 1));
    painter.setBrush(colors::to_qcolor("#1a1a1a"));
    for (const QPointF corner :
         {QPointF(0, 0), QPointF(W - 2 * R, 0), QPointF(0, H - 2 * R), QPointF(W - 2 * R, H - 2 * R)})
        painter.drawEllipse(QRectF(corner + QPointF(EDGE, EDGE), QSizeF(2 * R, 2 * R)));
    painter.drawRect(QRectF(R + EDGE, EDGE, W - 2 * R, H));
    painter.drawRect(QRectF(EDGE, R + EDGE, W, H - 2 * R));
    painter.setPen(colors::to_qcolor(suit.second));
    painter.setFont(to_qfont(Font{.family = "Segoe UI", .size = 14}));
    painter.drawText(QRectF(EDGE, EDGE, W, H), Qt::AlignCenter, QString::fromStdString(suit.first));
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

// The backdrop picture under its half-black veil, as one opaque picture of the canvas's size:
// the falling cards repaint most of the menu many times a second, and one plain copy of pixels
// costs far less than the picture and a blended veil over it.
QPixmap dimmed_backdrop(const MenuView& view, const Canvas& canvas) {
    const qreal ratio = canvas.pixel_ratio();
    QPixmap backdrop(canvas.size() * ratio);
    backdrop.setDevicePixelRatio(ratio);
    backdrop.fill(colors::to_qcolor(constants::WINDOW_BG_COLOR));
    QPainter painter(&backdrop);
    if (view.assets.panel_pattern_img)
        painter.drawPixmap(0, 0, *view.assets.panel_pattern_img);
    painter.fillRect(QRect(QPoint(0, 0), canvas.size()), QColor(0, 0, 0, 128));
    return backdrop;
}

} // namespace

void show_main_menu(const MenuView& view) {
    view.screen.in_menu = true;
    menu_screen::stop_menu_animations(view);

    Canvas& canvas = menu_screen::new_menu_canvas(view);
    QWidget* column = build_button_column(view, canvas);
    view.widgets.menu_btn_frame = column;
    menu_screen::embed(canvas, column, 0, 0);

    menu_screen::redraw_on_resize(canvas, [&view] { draw_menu_content(view); });
    view.scheduler.after(FIRST_DRAW_MS, [&view] { draw_menu_content(view); });
    view.scheduler.after(SECOND_DRAW_MS, [&view] { draw_menu_content(view); });
    view.widgets.menu_animation_job =
        view.scheduler.after(FIRST_FALL_MS, [&view] { animate_falling_cards(view); });
}

void draw_menu_content(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    if (!view.screen.in_menu || !canvas)
        return;
    const double w = canvas->width();
    const double h = canvas->height();
    if (w < 10)
        return;
    for (std::string_view tag : {BG_STATIC_TAG, FRAME_TAG, TEXT_TAG})
        canvas->delete_items(tag);

    ItemOptions backdrop;
    backdrop.image = dimmed_backdrop(view, *canvas);
    backdrop.anchor = Anchor::NW;
    backdrop.tags = {std::string(BG_STATIC_TAG), std::string(BG_TAG)};
    canvas->create_image(0, 0, std::move(backdrop));

    const std::vector<std::string> frame{std::string(FRAME_TAG)};
    canvas->create_rectangle(28, 28, w - 28, h - 28, shape_options("", "gold", 3, frame));
    canvas->create_rectangle(42, 42, w - 42, h - 42, shape_options("", "#00ff66", 1, frame));

    const int title_size = std::max(38, std::min(86, static_cast<int>(0.1 * h)));
    const int subtitle_size = std::max(22, std::min(46, static_cast<int>(0.052 * h)));
    const double title_y = std::max(100.0, std::min(0.22 * h, 190.0));
    const double subtitle_y = canvas_text::line_below(
        *canvas, title_y, "BLACKJACK", georgia(title_size), "VELMORA", georgia(subtitle_size),
        title_y + std::max(54.0, 0.62 * title_size), menu_screen::LOGO_GAP);
    const double cx = w / 2;
    const std::vector<std::string> logo{std::string(TEXT_TAG)};

    canvas->create_text(cx + 2, title_y + 2, text("BLACKJACK", "#000000", georgia(title_size), logo));
    canvas->create_text(cx, title_y, text("BLACKJACK", "gold", georgia(title_size), logo));
    canvas->create_text(cx + 1, subtitle_y + 1, text("VELMORA", "#000000", georgia(subtitle_size), logo));
    canvas->create_text(cx, subtitle_y, text("VELMORA", "#00ff66", georgia(subtitle_size), logo));
    canvas->create_text(
        cx, subtitle_y + 42,
        text("SLOT " + view.profile.active_profile_slot + "  |  " + text::upper(view.profile.player_name),
             "#d8d0bb", segoe(13), logo));

    const double button_y = std::max(subtitle_y + 190, std::min(0.64 * h, h - 250));
    canvas->set_coords(menu_screen::MENU_WINDOW_TAG, {cx, button_y});

    canvas->lower(BG_STATIC_TAG);
    canvas->raise(FRAME_TAG);
    canvas->raise(TEXT_TAG);
}

void animate_falling_cards(const MenuView& view) {
    if (!view.screen.in_menu) {
        view.widgets.falling_cards.clear();
        view.widgets.menu_animation_job.reset();
        return;
    }
    Canvas* canvas = view.widgets.menu_canvas;
    if (!canvas) {
        view.widgets.menu_animation_job.reset();
        return;
    }
    const int w = canvas->width();
    const double h = canvas->height();
    if (w <= 10) {
        view.widgets.menu_animation_job =
            view.scheduler.after(FALL_RETRY_MS, [&view] { animate_falling_cards(view); });
        return;
    }

    for (int step = 0; step < FALL_STEPS_PER_TICK; ++step) {
        if (view.random.uniform(0, 1) < NEW_CARD_CHANCE) {
            FallingCard card;
            card.x = static_cast<int>(view.random.randint(0, w));
            card.y = -100;
            card.s = view.random.uniform(2, 5);
            card.c = view.random.choice(falling_suits());
            view.widgets.falling_cards.push_back(std::move(card));
        }
    }

    // Each card's picture is moved down rather than made anew: a frame then repaints only where
    // the cards were and are, and derives nothing. A card is still drawn in the tick in which it
    // passes the bottom, and gone from the next.
    std::vector<ItemId> gone;
    for (const CanvasItem* item : canvas->items(Target(FALLING_TAG))) {
        if (std::none_of(view.widgets.falling_cards.begin(), view.widgets.falling_cards.end(),
                         [&](const FallingCard& card) { return card.item == item->id; }))
            gone.push_back(item->id);
    }
    for (ItemId id : gone)
        canvas->delete_items(id);
    const qreal ratio = canvas->pixel_ratio();
    std::vector<FallingCard> still_falling;
    std::vector<std::pair<ItemId, QPointF>> falls;
    for (FallingCard& card : view.widgets.falling_cards) {
        const double fall = card.s * FALL_STEPS_PER_TICK;
        card.y += fall;
        // A card's picture is made again only if the window went to a screen of another density.
        const CanvasItem* placed = card.item ? canvas->item(*card.item) : nullptr;
        if (placed && placed->options.image.devicePixelRatio() == ratio) {
            falls.emplace_back(*card.item, QPointF(0, fall));
        } else {
            if (placed)
                canvas->delete_items(*card.item);
            ItemOptions picture;
            picture.image = falling_card_picture(card.c, ratio);
            picture.anchor = Anchor::NW;
            picture.tags = {std::string(FALLING_TAG)};
            card.item = canvas->create_image(card.x, card.y, std::move(picture));
            // Under the frame and the logo, above the cards already falling. Only a new card is
            // restacked: restacking them all would repaint each of them again at every frame.
            canvas->lower(*card.item, Target(FRAME_TAG));
        }
        if (card.y <= h + FALL_BELOW)
            still_falling.push_back(std::move(card));
    }
    // All at once: what the cards leave and enter reaches Qt as one region.
    canvas->move_each(falls);
    view.widgets.falling_cards = std::move(still_falling);
    view.widgets.menu_animation_job =
        view.scheduler.after(FALL_TICK_MS, [&view] { animate_falling_cards(view); });
}

} // namespace orvik::main_menu
