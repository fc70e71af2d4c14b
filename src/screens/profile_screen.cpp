/*
 * Draws the player profile on the menu canvas. Under a header with the name, slot, career points
 * and an experience bar are a statistics panel, a showcase of the equipped card theme, table and
 * accessories, a career panel, and a row of buttons. show_stats_panel redraws everything from
 * scratch and is also its own resize handler; it ends by letting the prestige panel show any
 * waiting reward. The achievements window is a modal of MODAL_TAG canvas items around an embedded
 * Qt scroll list of cards. While the window is open, the canvas's wheel binding feeds that list;
 * closing it deletes the list widget, its items and that binding.
 */
#include "screens/profile_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "data/achievements.h"
#include "data/game_config.h"
#include "data/progression_config.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "screens/catalogue_items.h"
#include "screens/main_menu.h"
#include "screens/menu_screen.h"
#include "screens/prestige_panel.h"
#include "services/item_service.h"
#include "services/progression_service.h"
#include "ui/menu_scroll.h"
#include "ui/round_rect.h"
#include "ui/ui_controls.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::profile_screen {

namespace {

using menu_screen::segoe;
using menu_screen::write;

// Every item of the profile screen carries this tag.
constexpr std::string_view TAG = "profile";
// Every item of the achievements window carries this tag, so it can be raised and deleted on its
// own.
constexpr std::string_view MODAL_TAG = "profile_modal";
constexpr std::string_view LIST_NAME = "profile_achievement_list";
constexpr std::string_view ACCENT = "#34495e";
constexpr std::string_view HEADER_GROUND = "#0b121a";
// The list scrolls in units of a tenth of what it shows, three units a wheel notch.
constexpr int UNITS_PER_VIEW = 10;
constexpr int UNITS_PER_NOTCH = 3;

// The achievement list's scrolling: the wheel's deltas are added up, so a touchpad's many small
// events move it no further than a mouse's notches.
class AchievementScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Whole notches come from the summed deltas, and zero leaves the list in place. A notch moves
    // three tenths of the viewport: with a 500 px viewport, 150 px. A positive delta, the wheel
    // turned away, scrolls up.
    void turn(int wheel_delta) {
        const int notches = steps_.add(wheel_delta);
        if (notches == 0)
            return;
        const int unit = std::max(1, viewport()->height() / UNITS_PER_VIEW);
        verticalScrollBar()->setValue(verticalScrollBar()->value() - notches * UNITS_PER_NOTCH * unit);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        turn(event->angleDelta().y());
        // Accepting stops the wheel event from reaching the list's parents.
        event->accept();
    }

private:
    menu_scroll::WheelSteps steps_;
};

std::vector<std::string> tags() {
    return {std::string(TAG)};
}
std::vector<std::string> modal_tags(std::initializer_list<std::string> extra = {}) {
    std::vector<std::string> all{std::string(MODAL_TAG)};
    all.insert(all.end(), extra);
    return all;
}

// 52.34 becomes "52.3".
std::string one_decimal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// Runs the achievements update only when that action is set.
void refresh(const MenuView& view) {
    if (const auto update = view.actions.update_achievements)
        update();
}

struct Metric {
    std::string label;
    std::string value;
};

// Row spacing is the panel height less 82, spread over the gaps between rows and clamped to 23–30
// px. Ten rows in a 360 px panel give min(30, 278 / 9) = 30. A single row divides by 1.
void draw_metrics(Canvas& canvas, const Rect& panel, const std::vector<Metric>& rows) {
    const double spacing = std::max(
        23.0, std::min(30.0, (panel.h - 82) / std::max<double>(1, static_cast<double>(rows.size()) - 1)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = panel.top() + 54 + static_cast<double>(i) * spacing;
        write(canvas, panel.left() + 20, y, text::upper(rows[i].label), "#8fb6d3", segoe(8), Anchor::W,
              tags());
        write(canvas, panel.right() - 20, y, rows[i].value, "#ffffff", segoe(10), Anchor::E, tags());
    }
}

void draw_progress_bar(Canvas& canvas, double x, double y, double w, double p, const std::string& label) {
    write(canvas, x, y - 14, label, "#d9e6f2", segoe(9), Anchor::W, tags());
    canvas.create_rectangle(x, y, x + w, y + 18, shape_options("#17212b", "#34495e", 2, tags()));
    // The fill is never narrower than 6 px, so an empty bar still shows. A 400 px bar at 0.37
    // fills 148 px and reads "%37".
    const double fill_w = std::max(6.0, std::floor(w * std::clamp(p, 0.0, 1.0)));
    canvas.create_rectangle(x + 2, y + 2, x + fill_w - 2, y + 16, shape_options("gold", "", 1, tags()));
    write(canvas, x + w / 2, y + 9, "%" + std::to_string(static_cast<int>(std::lround(p * 100))), "#ffffff",
          segoe(8), Anchor::Center, tags());
}

void draw_showcase_slot(const MenuView& view, Canvas& canvas, const Rect& r, const std::string& title,
                        const std::optional<std::string>& id, const std::string& category) {
    // A slot holding an item takes its rarity's colour; an empty slot takes the screen accent.
    const std::string accent =
        id ? item_service::get_rarity_color(item_service::get_item_rarity(view.progress, *id))
           : std::string(ACCENT);
    ui_panels::draw_panel(canvas, r, "", accent, tags(), "#081018");
    const std::string upper = text::upper(title);
    // The tab width guesses 6 px per character plus 18, between 58 px and the slot width less 28.
    // "KART" gets 58 px and "AKSESUAR 1" gets 78 px.
    const double tab_w =
        std::min(r.w - 28, std::max(58.0, 6.0 * static_cast<double>(text::length(upper)) + 18));
    canvas.create_rectangle(r.left() + 14, r.top() + 10, r.left() + 14 + tab_w, r.top() + 27,
                            shape_options("#0d1720", "", 1, tags()));
    write(canvas, r.left() + 22, r.top() + 18.5, upper, "#8fb6d3", segoe(7), Anchor::W, tags());
    const double info_top = r.bottom() - 50;
    const double preview_top = r.top() + 35;
    const bool accessory = category == "ACCESSORY";
    // Accessory previews are narrower, 118 px against 144 px, and both are capped at the slot
    // width less 44.
    const double pw = std::min(r.w - 44, accessory ? 118.0 : 144.0);
    // The preview is 34–58 px tall, taken from the space above the info strip.
    const double ph = std::max(34.0, std::min(58.0, info_top - preview_top - 10));
    const Rect box{r.cx() - pw / 2, preview_top, pw, ph};
    canvas.create_rectangle(box.left(), box.top(), box.right(), box.bottom(),
                            shape_options("#050505", "#263847", 1, tags()));
    canvas.create_rectangle(box.left() + 2, box.top() + 2, box.right() - 2, box.bottom() - 2,
                            shape_options("", accent, 1, tags()));
    canvas.create_rectangle(r.left() + 12, info_top, r.right() - 12, r.bottom() - 9,
                            shape_options("#071018", "#102434", 1, tags()));
    // An empty slot shows only its placeholder, with no image, name or rarity.
    if (!id) {
        write(canvas, box.cx(), box.cy(), "BOŞ", "#7f8c8d", menu_screen::georgia(12), Anchor::Center, tags());
        return;
    }
    const QSize size = accessory ? accessory_photos::SHOWCASE_PREVIEW : catalogue_previews::SHOWCASE_PREVIEW;
    // The image is drawn only when a preview comes back; the name and rarity are written either
    // way.
    if (const auto image =
            catalogue_items::item_preview(*view.assets.vm, view.progress, category, *id, size)) {
        ItemOptions o;
        o.image = *image;
        o.tags = tags();
        canvas.create_image(box.cx(), box.cy(), o);
    }
    write(canvas, r.cx(), info_top + 12, ui_layout::trim_label(catalogue_items::display_name(*id), 16),
          "#ffffff", segoe(8), Anchor::Center, tags());
    const catalogue_items::RarityLook rarity = catalogue_items::rarity_look(view.progress, *id);
    write(canvas, r.cx(), info_top + 29, rarity.label, rarity.color, segoe(7), Anchor::Center, tags());
}

// Closes the achievements window, removes the profile items and the wheel forwarding, then shows
// the main menu after BACK_DELAY_MS.
void back_to_menu(const MenuView& view) {
    close_achievements_window(view);
    if (view.widgets.menu_canvas) {
        view.widgets.menu_canvas->delete_items(TAG);
        view.widgets.menu_canvas->bind_canvas(CanvasEventType::Wheel, {});
    }
    view.scheduler.after(BACK_DELAY_MS, [&view] { main_menu::show_main_menu(view); });
}

// An achievement counts as done only when its key is present and true. The total is the full
// achievement list.
std::pair<int, int> achievements_done(const ProgressState& progress) {
    int done = 0;
    for (const game_data::Achievement& a : game_data::ACHIEVEMENTS)
        if (const auto at = progress.achievements.find(std::string(a.key));
            at != progress.achievements.end() && at->second)
            ++done;
    return {done, static_cast<int>(game_data::ACHIEVEMENTS.size())};
}

// A transparent background lets the card's colour show through behind the label.
QLabel* label(QWidget* parent, const std::string& words, std::string_view colour, Font font) {
    auto* l = new QLabel(QString::fromStdString(words), parent);
    l->setFont(to_qfont(font));
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(QString::fromUtf8(colour)));
    return l;
}

// One achievement: its name and state, what it asks, and a bar of how far the player got.
QFrame* achievement_card(QWidget* parent, const ProgressState& progress, const game_data::Achievement& a) {
    const auto at = progress.achievements.find(std::string(a.key));
    const bool done = at != progress.achievements.end() && at->second;
    const std::int64_t* stat = progress.stats.counter(a.stat);
    // A missing stat counts as 0, and progress is capped at the goal. With a goal of 50 and a stat
    // of 80 the bar is full.
    const std::int64_t current = std::min(stat ? *stat : 0, a.goal);
    // A goal of 0 divides by 1.
    const double ratio =
        static_cast<double>(current) / static_cast<double>(std::max<std::int64_t>(1, a.goal));
    auto* card = new QFrame(parent);
    // The selector names the object "card". QLabel is itself a QFrame, so a plain QFrame rule
    // would also frame every label.
    card->setStyleSheet(done ? "QFrame#card { background: #123023; border: 1px solid #2ecc71; }"
                             : "QFrame#card { background: #151d26; border: 1px solid #2b3a47; }");
    card->setObjectName("card");
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->addWidget(label(card, std::string(a.name), done ? "#ffffff" : "#d9e6f2", segoe(10)));
    top->addStretch();
    top->addWidget(label(card, done ? "TAMAM" : std::to_string(current) + "/" + std::to_string(a.goal),
                         done ? "#2ecc71" : "#f1c40f", segoe(10)));
    column->addLayout(top);
    std::string desc(a.desc);
    // The reward is appended only when it is positive.
    if (a.reward > 0)
        desc += "  Ödül: +" + std::to_string(a.reward) + " P";
    QLabel* description = label(card, desc, "#aeb8c2", Font{.family = "Segoe UI", .size = 8});
    description->setWordWrap(true);
    // The description wraps inside 360 px.
    description->setMaximumWidth(360);
    column->addSpacing(3);
    column->addWidget(description);
    column->addSpacing(7);
    auto* bar = new Canvas(card, "#151d26");
    bar->setFixedHeight(9);
    // Drawn to the width the card gives it, so that a full bar reaches the end.
    const auto fill = [bar, ratio, done](const CanvasEvent&) {
        const double w = bar->width();
        bar->delete_items("all");
        bar->create_rectangle(0, 1, w, 8, shape_options("#26313d", ""));
        bar->create_rectangle(0, 1, std::floor(w * ratio), 8,
                              shape_options(done ? "#2ecc71" : "#f1c40f", ""));
    };
    // Drawn once now at the bar's current width; the resize binding then redraws it whenever the
    // card gives it a new width.
    fill({});
    bar->bind_canvas(CanvasEventType::Resize, fill);
    column->addWidget(bar);
    return card;
}

// A styled bar keeps Qt's own arrow buttons, plain white squares on the dark list: the bar has
// none, its handle and the wheel scroll it.
constexpr const char* SCROLLBAR_STYLE =
    "QScrollBar:vertical { width: 16px; background: #050505; margin: 0; }"
    "QScrollBar::handle:vertical { background: #151515; min-height: 24px; }"
    "QScrollBar::handle:vertical:hover { background: #d4af37; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"
    "QScrollBar::sub-line:vertical, QScrollBar::add-line:vertical { height: 0; border: none; }";

// The holder is fixed in size. Its scroll area stretches the card grid to its width, and the two
// columns share it equally. Card k goes to row k / 2, column k % 2, so card 5 lands in row 2,
// column 1.
QWidget* achievement_list(const MenuView& view, QWidget* parent, int width, int height) {
    auto* holder = new QFrame(parent);
    holder->setObjectName(QString::fromUtf8(LIST_NAME));
    holder->setStyleSheet("background: #0f151d;");
    holder->setFixedSize(width, height);
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(18, 4, 18, 16);
    auto* scroll = new AchievementScroll(holder);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(SCROLLBAR_STYLE);
    auto* grid_host = new QWidget(scroll);
    auto* grid = new QGridLayout(grid_host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (std::size_t k = 0; k < game_data::ACHIEVEMENTS.size(); ++k)
        grid->addWidget(achievement_card(grid_host, view.progress, game_data::ACHIEVEMENTS[k]),
                        static_cast<int>(k / 2), static_cast<int>(k % 2));
    scroll->setWidget(grid_host);
    outer->addWidget(scroll);
    return holder;
}

// Draws a button from MODAL_TAG items, so it is deleted with the window. Its press and hover
// bindings go on its own tag, which must differ from every other button's.
void modal_button(Canvas& canvas, double x, double y, double w, double h, const std::string& words,
                  std::string_view colour, const std::string& tag, std::function<void()> action) {
    const auto t = modal_tags({tag});
    // A black copy offset 3 px right and 4 px down is the button's shadow.
    canvas.create_rectangle(x + 3, y + 4, x + w + 3, y + h + 4, shape_options("#000000", "", 1, t));
    draw_round_rect(canvas, x, y, w, h, 8, shape_options("#050505", colour, 2, t));
    canvas.create_rectangle(x + 8, y + 6, x + w - 8, y + h - 6, shape_options("#101820", "#d4af37", 1, t));
    canvas.create_oval(x + 12, y + h / 2 - 3, x + 18, y + h / 2 + 3, shape_options(colour, "#fff4be", 1, t));
    canvas.create_oval(x + w - 18, y + h / 2 - 3, x + w - 12, y + h / 2 + 3,
                       shape_options(colour, "#fff4be", 1, t));
    // The label is drawn twice; the black copy 1 px lower right is its shadow.
    write(canvas, x + w / 2 + 1, y + h / 2 + 1, words, "#000000", menu_screen::georgia(11), Anchor::Center,
          t);
    write(canvas, x + w / 2, y + h / 2, words, "#fff3c4", menu_screen::georgia(11), Anchor::Center, t);
    canvas.bind(tag, CanvasEventType::LeftPress,
                [action = std::move(action)](const CanvasEvent&) { action(); });
    canvas.bind(tag, CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(tag, CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

} // namespace

// Hands are wins, losses and pushes, counted as at least 1, so no hands reads "%0.0". 45 wins in
// 100 hands read "%45.0".
std::string hand_win_rate(const StatsRecord& stats) {
    const std::int64_t hands = std::max<std::int64_t>(1, stats.wins + stats.losses + stats.pushes);
    return "%" + one_decimal(static_cast<double>(stats.wins) / static_cast<double>(hands) * 100);
}

// With no runs, the rate is 0.
std::string run_rate(const StatsRecord& stats) {
    const double rate = stats.total_runs == 0 ? 0.0
                                              : static_cast<double>(stats.successful_runs) /
                                                    static_cast<double>(stats.total_runs) * 100;
    return "%" + one_decimal(rate);
}

// With no decisions, "-" is shown instead of a rate.
std::string strategy_rate(const StatsRecord& stats) {
    if (stats.decisions == 0)
        return "-";
    return "%" + one_decimal(static_cast<double>(stats.best_decisions) /
                             static_cast<double>(stats.decisions) * 100);
}

void show_stats_panel(const MenuView& view) {
    view.screen.in_menu = false;
    Canvas& canvas = menu_screen::clear_menu_canvas(view);
    // Drops any wheel forwarding left over from an achievements window.
    canvas.bind_canvas(CanvasEventType::Wheel, {});
    menu_screen::redraw_on_resize(canvas, [&view] { show_stats_panel(view); });
    // Achievements are refreshed before anything is counted from the progress.
    refresh(view);
    const ProgressState& progress = view.progress;
    const StatsRecord& stats = progress.stats;
    const auto [w, h] = ui_layout::menu_size(canvas);
    const Rect safe = ui_layout::screen_content_rect(w, h, 104, h - 78);
    // The panel is at most 1340 px wide and centred in the safe area.
    const double panel_w = std::min(1340.0, safe.w);
    const Rect panel{safe.cx() - panel_w / 2, safe.top(), panel_w, safe.h};
    ui_panels::draw_full_overlay(canvas, view.assets.panel_pattern_img, "OYUNCU PROFİLİ", "#0d0d0d", ACCENT);
    ui_panels::draw_panel(canvas, panel, "", ACCENT, tags(), "#071018", true);
    // Content is inset 38 px at the sides and 26 px at the top, and ends 66 px above the panel
    // bottom.
    const Rect content{panel.left() + 38, panel.top() + 26, panel.w - 76, panel.h - 92};

    const Rect header{content.left(), content.top(), content.w, 100};
    ui_panels::draw_panel(canvas, header, "", "#2b3a47", tags(), HEADER_GROUND, false);
    const std::string name = text::upper(view.profile.player_name);
    const std::string shown_name = ui_layout::trim_label(name, 30);
    const Font name_font = menu_screen::georgia(ui_layout::fit_font_size(name, 21, 21, 15));
    // The header's seam runs at the name's height: it stops beside the name.
    ItemOptions name_words = menu_screen::text(shown_name, "#ffffff", name_font);
    name_words.anchor = Anchor::W;
    // The ground is drawn first and the name is then written over it at the same point.
    ui_panels::draw_text_ground(canvas, header.left() + 24, header.top() + 26, name_words, HEADER_GROUND,
                                tags());
    write(canvas, header.left() + 24, header.top() + 26, shown_name, "#ffffff", name_font, Anchor::W, tags());
    write(canvas, header.right() - 24, header.top() + 25,
          ui_layout::trim_label(progression_service::get_progression_label(progress), 36), "gold", segoe(11),
          Anchor::E, tags());
    write(canvas, header.left() + 24, header.top() + 55, "SLOT " + view.profile.active_profile_slot,
          "#8fb6d3", segoe(10), Anchor::W, tags());
    write(canvas, header.right() - 24, header.top() + 55,
          "KARİYER PUANI: " + std::to_string(stats.career_points), "#00ff99", segoe(10), Anchor::E, tags());
    const progression_service::LevelProgress level = progression_service::get_level_progress(progress);
    // The bar fills as far as its label reads: the experience earned of what the next level asks.
    const double earned =
        level.next > level.floor
            ? static_cast<double>(std::max<std::int64_t>(0, stats.xp)) / static_cast<double>(level.next)
            : 1.0;
    // With 500 XP and a next level at 2000 the bar is a quarter full. Negative XP reads as 0.
    draw_progress_bar(canvas, header.left() + 24, header.top() + 82, header.w - 48, earned,
                      "Tecrübe / seviye: " + level.label);

    const double body_top = content.top() + 118;
    // Each side panel is 23.5% of the content, clamped to its range, and the middle takes the rest
    // less two 22 px gaps. A 1264 px content gives 286, 642 and 292 px.
    const double left_w = std::min(286.0, std::max(250.0, 0.235 * content.w));
    const double right_w = std::min(292.0, std::max(250.0, 0.235 * content.w));
    const double mid_w = std::max(420.0, content.w - left_w - right_w - 44);
    // The body is at least 360 px tall and leaves 70 px for the button row.
    const double body_h = std::max(360.0, content.bottom() - body_top - 70);
    const Rect left{content.left(), body_top, left_w, body_h};
    const Rect mid{left.right() + 22, body_top, mid_w, body_h};
    const Rect right{mid.right() + 22, body_top, right_w, body_h};

    ui_panels::draw_panel(canvas, left, "İSTATİSTİK", ACCENT, tags(), "#0b121a", false, 11);
    draw_metrics(canvas, left,
                 {{"Prestij", std::to_string(progression_service::get_prestige(progress))},
                  {"Toplam El", std::to_string(stats.total_games)},
                  {"Galibiyet", std::to_string(stats.wins)},
                  {"Mağlubiyet", std::to_string(stats.losses)},
                  {"Beraberlik", std::to_string(stats.pushes)},
                  {"Kazanma", hand_win_rate(stats)},
                  {"STRATEJİ UYUMU", strategy_rate(stats)},
                  {"Blackjack", std::to_string(stats.blackjacks)},
                  {"Toplam Bahis", text::dollars(stats.total_bet)},
                  {"En Yüksek", text::dollars(stats.highest_bal)}});

    ui_panels::draw_panel(canvas, mid, "VİTRİN", "#d4af37", tags(), "#0b121a", false, 11);
    // Slots form a grid of two columns and three rows. 66 px is the 24 px margins plus an 18 px
    // gap; 102 px is 50 px at the top, two 16 px gaps and 20 px at the bottom.
    const double slot_w = (mid.w - 66) / 2;
    const double slot_h = (mid.h - 102) / 3;
    struct Showcase {
        std::string title;
        std::optional<std::string> id;
        std::string category;
    };
    const SettingsRecord& settings = view.profile.settings;
    // The card theme is normalised, and an empty table theme shows as "STANDART".
    std::vector<Showcase> showcase{
        {"Kart", game_config::normalize_theme_id(settings.theme), "CARD"},
        {"Masa", settings.table_theme.empty() ? std::string("STANDART") : settings.table_theme, "TABLE"}};
    // Each accessory slot gets one showcase slot, and an empty one shows its placeholder. The
    // first accessory is entry 2, so it sits in row 1, column 0.
    for (std::size_t n = 0; n < progress.accessory_slots.size(); ++n)
        showcase.push_back({"Aksesuar " + std::to_string(n + 1), progress.accessory_slots[n], "ACCESSORY"});
    for (std::size_t k = 0; k < showcase.size(); ++k) {
        const Rect r{mid.left() + 24 + static_cast<double>(k % 2) * (slot_w + 18),
                     mid.top() + 50 + static_cast<double>(k / 2) * (slot_h + 16), slot_w, slot_h};
        draw_showcase_slot(view, canvas, r, showcase[k].title, showcase[k].id, showcase[k].category);
    }

    ui_panels::draw_panel(canvas, right, "KARİYER", "#2b9fd8", tags(), "#0b121a", false, 11);
    const auto [done, total] = achievements_done(progress);
    // Level 0 reads as locked.
    const int run_level = progression_service::get_run_theme_level(progress);
    draw_metrics(
        canvas, right,
        {{"Başarımlar", std::to_string(done) + "/" + std::to_string(total)},
         {"Koleksiyon", std::to_string(stats.collection_count)},
         {"Tamamlanan Set", std::to_string(item_service::get_completed_set_count(progress))},
         {"En İyi Seri", std::to_string(stats.best_win_streak)},
         {"Run Hedefi", text::dollars(RUN_TARGET_BALANCE)},
         {"Başarılı Run", std::to_string(stats.successful_runs)},
         {"Run Kartı", run_level > 0 ? "LVL " + std::to_string(run_level) : "Kilitli"},
         {"Run Oranı", run_rate(stats)},
         {"Kariyer Bonusu", "%" + std::to_string(progression_service::get_career_bonus_percent(progress))}});

    std::vector<ui_controls::ButtonSpec> buttons{{"BAŞARIMLAR", [&view] { show_achievements_window(view); },
                                                  158, "#2980b9", "profile_achievements_btn"}};
    // The prestige button appears only when a prestige is allowed, and is labelled with the next
    // prestige number.
    if (progression_service::can_prestige(progress))
        buttons.push_back({"PRESTİJ " + std::to_string(progression_service::get_prestige(progress) + 1),
                           [&view] { prestige_panel::show_prestige_confirm(view); }, 148, "gold",
                           "profile_prestige_btn"});
    buttons.push_back({"ANA MENÜYE DÖN", [&view] { back_to_menu(view); }, 190, "#444", "profile_back_btn"});
    ui_controls::draw_button_row(canvas, panel.cx(), content.bottom() - 44, buttons, 18, 38, "profile_btn",
                                 "#071018");
    canvas.lower(ui_panels::BACKDROP_TAG);
    // Called last, so a waiting reward panel lies over the freshly drawn screen, after a resize
    // too.
    prestige_panel::show_pending_reward(view);
}

void show_achievements_window(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    if (!canvas)
        return;
    refresh(view);
    // Closing any open window first means a second call never stacks two lists.
    close_achievements_window(view);
    const auto [w, h] = ui_layout::menu_size(*canvas);
    const double cx = w / 2.0;
    ItemOptions veil = shape_options("#000000", "", 1, modal_tags());
    veil.stipple = Stipple::Gray50;
    canvas->create_rectangle(0, 0, w, h, veil);
    const Rect modal = ui_layout::canvas_modal_rect(w, h, 1040, 690, 86, 72);
    ui_panels::draw_panel(*canvas, modal, "", "#d4af37", modal_tags(), "#071018", true);
    const auto [done, total] = achievements_done(view.progress);
    write(*canvas, modal.x + 34, modal.y + 36, "BASARIMLAR", "gold", menu_screen::georgia(20), Anchor::W,
          modal_tags());
    write(*canvas, modal.right() - 34, modal.y + 38,
          std::to_string(done) + "/" + std::to_string(total) + " TAMAM", "#2ecc71", segoe(11), Anchor::E,
          modal_tags());
    canvas->create_line({modal.x + 30, modal.y + 66, modal.right() - 30, modal.y + 66},
                        shape_options("#2b3a47", "", 1, modal_tags()));
    // The list is the modal's inner size, but at least 360 × 320 px.
    const int list_w = static_cast<int>(std::max(360.0, modal.w - 58));
    const int list_h = static_cast<int>(std::max(320.0, modal.h - 178));
    ItemOptions list;
    QWidget* holder = achievement_list(view, canvas, list_w, list_h);
    list.widget = holder;
    list.anchor = Anchor::N;
    list.tags = modal_tags({std::string(menu_screen::MENU_WINDOW_TAG)});
    // The list hangs from the modal's centre line, 90 px below its top.
    canvas->create_window(cx, modal.y + 90, list);
    modal_button(*canvas, cx - 75, modal.bottom() - 58, 150, 38, "KAPAT", "#444", "profile_modal_close",
                 [&view] { close_achievements_window(view); });
    canvas->raise(MODAL_TAG);
    // While the list is open it has the wheel, wherever the pointer is.
    const QPointer<AchievementScroll> scroll = holder->findChild<AchievementScroll*>();
    // A wheel anywhere on the canvas drives the same step counter as a wheel over the list.
    canvas->bind_canvas(CanvasEventType::Wheel, [scroll](const CanvasEvent& event) {
        if (scroll)
            scroll->turn(event.wheel_delta);
    });
}

void close_achievements_window(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    if (!canvas)
        return;
    // Each embedded widget is hidden at once and deleted later. Its items and the wheel forwarding
    // are then removed.
    for (const CanvasItem* item : canvas->items(Target(std::string(MODAL_TAG))))
        if (QWidget* widget = item->options.widget) {
            widget->hide();
            widget->deleteLater();
        }
    canvas->delete_items(MODAL_TAG);
    canvas->bind_canvas(CanvasEventType::Wheel, {});
}

} // namespace orvik::profile_screen
