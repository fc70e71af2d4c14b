/*
 * Builds and refreshes the game screen's Qt widgets: a top bar of money and mode labels, the
 * expanding table canvas, and a bottom bar holding the mode's action buttons, a sideways-scrolling
 * chip rail with pager arrows and a reset button. setup_game_ui drops the previous layout, builds
 * the bars and canvas top to bottom, binds keys, fills the chip rail and draws the scene once.
 * Widget pointers are kept in view.widgets so update_labels, refresh_buttons and rerender_buttons
 * can later rewrite texts and button states. Each button asks table_actions through its available
 * hook whether it may act, and canvas resizes are debounced before the table is drawn again.
 */
#include "scene/game_screen_ui.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>

#include "data/constants.h"
#include "data/game_config.h"
#include "data/lookup.h"
#include "data/progression_config.h"
#include "data/themes.h"
#include "platform/diagnostics.h"
#include "platform/text.h"
#include "scene/casino_button.h"
#include "scene/table_actions.h"
#include "scene/table_keys.h"
#include "services/progression_service.h"

namespace orvik::game_screen_ui {

namespace {

constexpr std::string_view TOP_BAR_BG = "#0a0a0a";
constexpr std::string_view BOTTOM_BAR_BG = "#050505";
constexpr std::string_view BOTTOM_BAR_BORDER = "#2a2413";
constexpr int CHIP_SIDE_MARGIN = 6;
constexpr int CHIP_TOP_MARGIN = 8;
// Tight enough that the four chips of level 1 fit the rail whole.
constexpr int CHIP_GAP = 6;
constexpr int RESET_BUTTON_WIDTH = 96;
constexpr int STRIP_RIGHT_MARGIN = 4;
// The rail's pager arrows: wide enough that each reads as a button of its own, not as a stud.
constexpr int PAGER_WIDTH = 60;
const QMargins ACTIONS_MARGINS{10, 0, 5, 0};
const QMargins CHIPS_MARGINS{5, 0, 10, 0};
const QMargins RESET_MARGINS{7, 8, 4, 8};

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
// Auto-fill makes the widget paint its own Window colour instead of letting its parent's
// background show through.
void paint(QWidget& widget, std::string_view background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(q(std::string(background))));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QWidget* frame(QWidget* parent, std::string_view background) {
    auto* widget = new QWidget(parent);
    paint(*widget, background);
    return widget;
}

// Zero margins and spacing, so all gaps on the screen come from the margins that pack gives each
// widget.
template <typename Layout> Layout* bare_layout(QWidget* widget) {
    auto* layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Adds `widget` to `layout` with margins of the container's colour around it; unless told
// otherwise it keeps its own size and sits centred in its slot.
void pack(QBoxLayout& layout, QWidget* widget, QMargins margins, int stretch = 0,
          Qt::Alignment alignment = Qt::AlignCenter) {
    // The widget is wrapped in its own box so the margins surround it alone; the stretch factor
    // goes to that box within the outer layout.
    auto* box = new QVBoxLayout;
    box->setContentsMargins(margins);
    box->addWidget(widget, 0, alignment);
    layout.addLayout(box, stretch);
}

// The background is always the top bar's colour, whatever the parent, since these labels are only
// placed in the top bar.
QLabel* label(QWidget* parent, std::string_view colour, const Font& font) {
    auto* lbl = new QLabel(parent);
    QPalette palette = lbl->palette();
    palette.setColor(QPalette::WindowText, QColor(q(std::string(colour))));
    palette.setColor(QPalette::Window, QColor(q(std::string(TOP_BAR_BG))));
    lbl->setPalette(palette);
    lbl->setAutoFillBackground(true);
    lbl->setFont(to_qfont(font));
    lbl->setAlignment(Qt::AlignCenter);
    return lbl;
}

// Runs the game's operation as it is set at click time; unset, the click does nothing.
std::function<void()> action(const TableView& view, std::function<void()> GameActions::*command) {
    return action_command(view.actions, command);
}

std::function<void()> bet(const TableView& view, std::int64_t value, std::string color) {
    // The lambda holds view by reference, so the view must outlive the chip; add_bet is looked up
    // at each click and a click does nothing while it is unset.
    return [&view, value, color = std::move(color)] {
        if (const auto run = view.actions.add_bet)
            run(value, color);
    };
}

OrvikButton* casino_button_for(const TableView& view, QWidget* parent, std::string_view text,
                               std::string_view color, std::function<void()> cmd, int w, int h) {
    OrvikButton* button = casino_button::create_orvik_button(*view.assets.vm, parent, std::string(text),
                                                             std::string(color), std::move(cmd), w, h);
    // Glow is asked of the tutorial query on each call and is false whenever that query is unset.
    button->should_glow = [&view](const std::string& label) {
        const auto ask = view.tutorial_queries.should_glow_button;
        return ask && ask(label);
    };
    button->glow_phase = [&view] { return view.tutorial.glow_phase; };
    // Rendered once here, after the glow hooks are set, so the first picture already follows them.
    button->render(button->state());
    return button;
}

std::string level_color(const TableView& view) {
    // A level with no theme entry takes the colour of the first entry in themes::LEVELS.
    return std::string(lookup::value(themes::LEVELS, static_cast<int>(view.progress.current_level))
                           .value_or(themes::LEVELS.front().second));
}

// The mode line as the screen first shows it; update_labels then follows the run, the race and
// the lessons.
// The run's way to its target: its balance and the level cash it counts beside it.
std::string run_target_line(const TableView& view) {
    // The shown amount is balance plus level_cash, so a balance of 1500 with 500 of level cash
    // reads as 2000 against RUN_TARGET_BALANCE.
    return "RUN HEDEFİ: " + text::dollars(view.round.balance + view.run.level_cash) + " / " +
           text::dollars(RUN_TARGET_BALANCE);
}

// Uses the fixed RACE_TARGET_BALANCE; mode_line later shows the race's own target_balance and the
// finished states instead.
std::string initial_mode_line(const TableView& view) {
    if (view.round.game_mode == game_config::GAME_MODE_RUN)
        return run_target_line(view);
    if (view.round.game_mode == game_config::GAME_MODE_RACE)
        return "YARIŞ HEDEFİ: " + text::dollars(view.round.balance) + " / " +
               text::dollars(RACE_TARGET_BALANCE);
    if (view.round.game_mode == game_config::GAME_MODE_TUTORIAL)
        return "EĞİTİM MODU";
    return "KLASİK MOD";
}

std::string mode_line(const TableView& view) {
    if (view.round.game_mode == game_config::GAME_MODE_RUN)
        return view.round.is_run_complete ? "RUN TAMAMLANDI" : run_target_line(view);
    if (view.round.game_mode == game_config::GAME_MODE_RACE)
        return view.race.winner ? "YARIŞ BİTTİ"
                                : "YARIŞ HEDEFİ: " + text::dollars(view.round.balance) + " / " +
                                      text::dollars(view.race.target_balance);
    if (view.round.game_mode == game_config::GAME_MODE_TUTORIAL) {
        const auto count = view.tutorial_queries.lesson_count;
        if (!count)
            return initial_mode_line(view);
        // step counts from zero and is shown from one: step 0 of 5 lessons reads "EĞİTİM: 1/5".
        // Without a lesson_count query the line falls back to the initial one.
        return "EĞİTİM: " + std::to_string(view.tutorial.step + 1) + "/" + std::to_string(count());
    }
    return "KLASİK MOD";
}

std::string bet_line(const TableView& view) {
    // Split hands are each staked with the one bet: both stakes are out.
    const std::string stake = text::dollars(view.round.current_bet);
    // A zero bet after a split shows a single amount rather than "0 + 0".
    const bool two_stakes = view.round.is_split && view.round.current_bet > 0;
    std::string line = "BAHİS: " + (two_stakes ? stake + " + " + stake : stake);
    // The insurance line appears only while an insurance stake is out, as a second line of the
    // same label.
    if (view.round.insurance_bet > 0)
        line += "\nSİGORTA: " + text::dollars(view.round.insurance_bet);
    return line;
}

void build_top_bar(const TableView& view, QBoxLayout& column) {
    QWidget* top = frame(view.window.main_container, TOP_BAR_BG);
    view.widgets.top_ui = top;
    auto* row = bare_layout<QHBoxLayout>(top);
    pack(*row, casino_button_for(view, top, "MENÜ", "#555", action(view, &GameActions::back_to_menu), 85, 38),
         {5, 0, 5, 0});

    QWidget* info = frame(top, TOP_BAR_BG);
    view.widgets.info_f = info;
    auto* lines = bare_layout<QVBoxLayout>(info);
    view.widgets.lbl_bal = label(info, "gold", constants::FONTS.menu_title);
    view.widgets.lbl_bal->setText(q("BAKİYE: " + text::dollars(view.round.balance)));
    view.widgets.lbl_puan = label(info, "#00ff66", constants::FONTS.label_medium);
    view.widgets.lbl_puan->setText(q("PUAN: " + std::to_string(view.progress.stats.career_points)));
    view.widgets.lbl_title = label(info, "#d8d0bb", Font{.family = "Segoe UI", .size = 11, .bold = true});
    view.widgets.lbl_title->setText(q(progression_service::get_progression_label(view.progress)));
    view.widgets.lbl_run = label(info, "#f1c40f", Font{.family = "Segoe UI", .size = 10, .bold = true});
    view.widgets.lbl_run->setText(q(initial_mode_line(view)));
    // The order of this list is the labels' top-to-bottom order in the info column.
    for (QLabel* line : {view.widgets.lbl_bal.data(), view.widgets.lbl_puan.data(),
                         view.widgets.lbl_title.data(), view.widgets.lbl_run.data()})
        lines->addWidget(line);
    // The info column alone gets stretch 1, so it takes the spare width and pushes the bet label
    // to the right end.
    pack(*row, info, {20, 0, 20, 0}, 1);

    view.widgets.lbl_bet = label(top, "gold", constants::FONTS.menu_title);
    view.widgets.lbl_bet->setText(q(bet_line(view)));
    pack(*row, view.widgets.lbl_bet, {20, 0, 20, 0});
    // An empty alignment lets the bar fill the column's width instead of being centred at its
    // natural size.
    pack(column, top, {20, 12, 20, 12}, 0, {});
}

void on_canvas_resize(const TableView& view) {
    // No redraw is scheduled while the menu shows or a round animation runs.
    if (view.screen.in_menu || view.round.animating)
        return;
    // Each resize cancels the pending redraw and books a new one RESIZE_DEBOUNCE_MS later, so a
    // burst of resize events ends in a single render_scene once they stop.
    if (view.widgets.resize_job)
        view.scheduler.cancel(*view.widgets.resize_job);
    view.widgets.resize_job = view.scheduler.after(RESIZE_DEBOUNCE_MS, [&view] {
        // Cleared before rendering, so a resize during the render books a new job instead of
        // cancelling a finished one.
        view.widgets.resize_job.reset();
        render_scene(view);
    });
}

void build_table_canvas(const TableView& view, QBoxLayout& column) {
    // The table's background is the current level's theme colour.
    auto* table = new Canvas(view.window.main_container, level_color(view));
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view.widgets.canvas = table;
    // Any job left from an earlier canvas is forgotten, not cancelled.
    view.widgets.resize_job.reset();
    table->bind_canvas(CanvasEventType::Resize, [&view](const CanvasEvent&) { on_canvas_resize(view); });
    pack(column, table, {15, 10, 15, 10}, 1, {});
}

void build_bottom_bar(const TableView& view, QBoxLayout& column) {
    auto* bar = new QFrame(view.window.main_container);
    paint(*bar, BOTTOM_BAR_BG);
    // A plain QFrame draws its box line in the WindowText colour, so this sets the bar's border
    // colour.
    QPalette palette = bar->palette();
    palette.setColor(QPalette::WindowText, QColor(q(std::string(BOTTOM_BAR_BORDER))));
    bar->setPalette(palette);
    bar->setFrameStyle(QFrame::Box | QFrame::Plain);
    bar->setLineWidth(1);
    view.widgets.bot_ui = bar;
    auto* row = bare_layout<QHBoxLayout>(bar);
    row->setContentsMargins(0, 8, 0, 8);

    QWidget* actions = frame(bar, BOTTOM_BAR_BG);
    view.widgets.act_f = actions;
    auto* buttons = bare_layout<QHBoxLayout>(actions);
    const ActionBar bar_spec = action_bar(view.round.game_mode);
    // Emptied so the list holds only the buttons of this build, which rerender_buttons walks.
    view.widgets.game_action_buttons.clear();
    for (const ActionButtonSpec& spec : bar_spec.buttons) {
        OrvikButton* button =
            casino_button_for(view, actions, spec.text, spec.color, action(view, spec.command),
                              bar_spec.width, ACTION_BUTTON_HEIGHT);
        // Checked each time the button works out its state, so it dims or lights as the round
        // moves on.
        button->available = [&view, command = spec.command] { return table_actions::can_act(view, command); };
        button->render(button->state());
        view.widgets.game_action_buttons.emplace_back(button);
        pack(*buttons, button, {bar_spec.margin, 2, bar_spec.margin, 2});
    }
    // The stretch after the buttons keeps them packed at the left of their frame.
    buttons->addStretch(1);
    pack(*row, actions, ACTIONS_MARGINS, 1, {});

    QWidget* chips = frame(bar, BOTTOM_BAR_BG);
    view.widgets.chip_f = chips;
    // The chip frame is left with an empty row; build_chip_controls fills it, so it must run after
    // this.
    bare_layout<QHBoxLayout>(chips);
    pack(*row, chips, CHIPS_MARGINS);
    pack(column, bar, {15, 8, 15, 14}, 0, {});
}

// The rail prefers the width of all its chips but gives way first when the bottom bar is short
// of room: every chip stays reachable by scrolling, while the buttons beside it must stay whole.
class RailCanvas final : public Canvas {
public:
    RailCanvas(QWidget* parent, const std::string& background, int contents_width)
        : Canvas(parent, background), contents_width_(contents_width) {}
    // The preferred width shows every chip; the minimum and maximum widths are set by
    // build_chip_controls.
    QSize sizeHint() const override { return {contents_width_, RAIL_HEIGHT}; }

private:
    int contents_width_;
};

// Calls `fit` whenever the widget it watches changes size, for as long as `owner` lives.
class OnResize final : public QObject {
public:
    // Parented to owner, so the filter is deleted, and stops calling fit, when owner goes.
    OnResize(QWidget& watched, std::function<void()> fit, QObject* owner)
        : QObject(owner), fit_(std::move(fit)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            fit_();
        // Returning false passes every event on to the watched widget untouched.
        return false;
    }

private:
    std::function<void()> fit_;
};

// The width of the bar's content beside the chip rail: the mode's action buttons, SIFIRLA and
// every margin between them.
int beside_the_rail(std::string_view mode) {
    const ActionBar spec = action_bar(mode);
    // For the classic bar: 7 buttons × (116 + 2·2) = 840, plus 15 + 15 + 4 + 11 + 96 for the
    // margins, strip and reset button, gives 981. The race bar gives 5 × 144 = 720 and 861 in all.
    const int buttons = static_cast<int>(spec.buttons.size()) * (spec.width + 2 * spec.margin);
    const auto across = [](const QMargins& m) { return m.left() + m.right(); };
    return across(ACTIONS_MARGINS) + buttons + across(CHIPS_MARGINS) + STRIP_RIGHT_MARGIN +
           across(RESET_MARGINS) + RESET_BUTTON_WIDTH;
}

} // namespace

// Race and tutorial get five wider buttons; any other mode, including run, gets all seven narrower
// ones.
ActionBar action_bar(std::string_view mode) {
    const ActionButtonSpec hit{"KART ÇEK", "#2ecc71", &GameActions::hit};
    const ActionButtonSpec deal{"DAĞIT", "gold", &GameActions::start_round};
    const ActionButtonSpec stay{"KAL", "#e74c3c", &GameActions::stay};
    const ActionButtonSpec dbl{"DOUBLE", "orange", &GameActions::player_double};
    const ActionButtonSpec split{"SPLIT", "#9b59b6", &GameActions::player_split};
    const ActionButtonSpec insurance{"SİGORTA", "#2980b9", &GameActions::take_insurance};
    const ActionButtonSpec surrender{"PES ET", "#555", &GameActions::surrender};
    // Narrow enough that a 1400-pixel bar keeps the chips of the first levels whole beside them.
    if (mode == game_config::GAME_MODE_RACE)
        return {{hit, deal, stay, dbl, surrender}, 136, 4};
    if (mode == game_config::GAME_MODE_TUTORIAL)
        return {{hit, deal, stay, dbl, split}, 136, 4};
    return {{hit, deal, stay, dbl, split, insurance, surrender}, 116, 2};
}

// A QPointer whose widget is gone yields null, and qobject_cast of null is null, so deleted
// buttons are skipped.
void rerender_buttons(const TableView& view) {
    for (const QPointer<QWidget>& widget : view.widgets.game_action_buttons)
        if (auto* button = qobject_cast<OrvikButton*>(widget.data()))
            button->render(button->state());
    for (const QPointer<QWidget>& widget : view.widgets.game_chip_buttons)
        if (auto* chip = qobject_cast<ChipButton*>(widget.data()))
            chip->render(chip->state());
}

// Finds buttons by searching under the bottom bar, so the pager arrows and SIFIRLA are refreshed
// too, not only the stored lists.
void refresh_buttons(const TableView& view) {
    if (!view.widgets.bot_ui)
        return;
    for (OrvikButton* button : view.widgets.bot_ui->findChildren<OrvikButton*>())
        button->refresh();
    for (ChipButton* chip : view.widgets.bot_ui->findChildren<ChipButton*>())
        chip->refresh();
}

void setup_game_ui(const TableView& view) {
    QWidget& container = *view.window.main_container;
    // The previous screen's layout, if it left one, goes now; its widgets are already gone.
    std::unique_ptr<QLayout> previous(container.layout());
    previous.reset();
    auto* column = bare_layout<QVBoxLayout>(&container);

    build_top_bar(view, *column);
    build_table_canvas(view, *column);
    // Keys are bound after the canvas exists; the chip controls must follow the bottom bar, whose
    // chip frame they fill.
    table_keys::bind(view);
    build_bottom_bar(view, *column);
    build_chip_controls(view);
    render_scene(view);
}

// origin is how far the contents have moved left; the step is units tenths of the visible width,
// truncated. With width 400, contents 900 and origin 450, three units give step 120 and target
// min(570, 500) = 500, so everything moves 50 further left. Zero units only clamps.
void scroll_rail(Canvas& rail, int units) {
    const auto contents = rail.bbox("all");
    if (!contents)
        return;
    const double visible = rail.width();
    const double origin = -contents->left();
    const double furthest = std::max(0.0, contents->width() - visible);
    const double step = static_cast<int>(units * 0.1 * visible);
    const double target = std::clamp(origin + step, 0.0, furthest);
    rail.move("all", origin - target, 0);
}

namespace {

// Whether the rail can scroll further towards its start (a negative direction) or its end.
bool rail_can_scroll(const Canvas& rail, int direction) {
    // The slack keeps fractional positions at an end from counting as room to scroll.
    constexpr double SLACK = 0.5;
    const auto contents = rail.bbox("all");
    if (!contents)
        return false;
    const double origin = -contents->left();
    const double furthest = std::max(0.0, contents->width() - rail.width());
    return direction < 0 ? origin > SLACK : origin < furthest - SLACK;
}

} // namespace

void build_chip_controls(const TableView& view) {
    QWidget* chips = view.widgets.chip_f;
    if (!chips)
        return;
    // Deferred: the rebuild may run inside a chip's own click.
    for (QWidget* child : chips->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    // The chip frame's layout is the QHBoxLayout that build_bottom_bar installed.
    auto* row = static_cast<QBoxLayout*>(chips->layout());

    QWidget* strip = frame(chips, BOTTOM_BAR_BG);
    auto* strip_row = bare_layout<QHBoxLayout>(strip);
    strip_row->setContentsMargins(0, 0, STRIP_RIGHT_MARGIN, 0);
    const auto chips_here = game_config::chips_for_level(static_cast<int>(view.progress.current_level));
    const int count = static_cast<int>(chips_here.size());
    // Two side margins, the chips and the gaps between them: four chips of size S need 12 + 4S +
    // 18 pixels.
    const int contents_width =
        2 * CHIP_SIDE_MARGIN + count * casino_button::CHIP_BUTTON_SIZE + std::max(0, count - 1) * CHIP_GAP;
    auto* rail = new RailCanvas(strip, std::string(BOTTOM_BAR_BG), contents_width);
    rail->setFixedHeight(RAIL_HEIGHT);
    // The rail may shrink to one chip's width and never grows past all of them.
    rail->setMinimumWidth(CHIP_SIDE_MARGIN * 2 + casino_button::CHIP_BUTTON_SIZE);
    rail->setMaximumWidth(contents_width);
    const QPointer<Canvas> rail_ref = rail;
    // The pager arrows are dimmed at the rail's ends: they are drawn again whenever it moves.
    const auto pagers = std::make_shared<std::array<QPointer<OrvikButton>, 2>>();
    const auto scroll = [rail_ref, pagers](int units) {
        if (!rail_ref)
            return;
        scroll_rail(*rail_ref, units);
        for (const QPointer<OrvikButton>& pager : *pagers)
            if (pager)
                pager->refresh();
    };
    // A wheel turned away from the user (positive delta) scrolls towards the rail's start.
    const auto wheel = [scroll](const CanvasEvent& event) {
        if (event.wheel_delta != 0)
            scroll(event.wheel_delta > 0 ? -RAIL_SCROLL_UNITS : RAIL_SCROLL_UNITS);
    };
    rail->bind_canvas(CanvasEventType::Wheel, wheel);

    QWidget* inner = frame(rail, BOTTOM_BAR_BG);
    auto* inner_row = bare_layout<QHBoxLayout>(inner);
    inner_row->setContentsMargins(CHIP_SIDE_MARGIN, CHIP_TOP_MARGIN, CHIP_SIDE_MARGIN, CHIP_TOP_MARGIN);
    inner_row->setSpacing(CHIP_GAP);
    view.widgets.game_chip_buttons.clear();
    for (const game_config::Chip& chip : chips_here) {
        const std::string color(chip.color);
        const std::optional<QPixmap> image = view.assets.vm->chip_image(chip.value, constants::CHIP_SIZE);
        ChipButton* button = casino_button::create_chip_button(
            inner, chip.value, color, bet(view, chip.value, color), bet(view, -chip.value, color), image);
        button->should_glow = [&view] {
            const auto ask = view.tutorial_queries.primary_action;
            return ask && ask() == "bet";
        };
        button->glow_phase = [&view] { return view.tutorial.glow_phase; };
        // Each chip checks whether its own value may be bet now.
        button->available = [&view, value = chip.value] { return table_actions::can_bet(view, value); };
        button->render(button->state());
        // The chips also take the wheel, so turning it over a chip scrolls the rail rather than
        // being lost.
        button->bind_canvas(CanvasEventType::Wheel, wheel);
        inner_row->addWidget(button);
        view.widgets.game_chip_buttons.emplace_back(button);
    }
    // The frame takes its natural width; the rail shows the part of it that is scrolled into view.
    ItemOptions window;
    window.anchor = Anchor::NW;
    window.widget = inner;
    window.window_width = inner->sizeHint().width();
    window.window_height = RAIL_HEIGHT;
    rail->create_window(0, 0, window);
    strip_row->addWidget(rail, 0, Qt::AlignVCenter);

    const auto arrow = [&](std::string_view text, int units, QMargins margins) {
        OrvikButton* button = casino_button_for(
            view, strip, text, "#444", [scroll, units] { scroll(units); }, PAGER_WIDTH, 52);
        // The sign of units gives the direction, so each arrow is available only while the rail
        // can move its way.
        button->available = [rail_ref, units] { return rail_ref && rail_can_scroll(*rail_ref, units); };
        pack(*strip_row, button, margins);
        return QPointer<OrvikButton>(button);
    };
    const QPointer<OrvikButton> left = arrow("<", -RAIL_SCROLL_UNITS, {4, 15, 2, 15});
    const QPointer<OrvikButton> right = arrow(">", RAIL_SCROLL_UNITS, {2, 15, 0, 15});
    *pagers = {left, right};
    // The arrows show only while some chip would be out of view: the bar's width decides, less
    // the action buttons and SIFIRLA beside the rail, so nothing the arrows do to the layout
    // can undo the choice.
    const QPointer<QWidget> bar = view.widgets.bot_ui;
    const int beside = beside_the_rail(view.round.game_mode);
    const auto fit = [bar, rail_ref, left, right, contents_width, beside, scroll] {
        if (!bar || !rail_ref || !left || !right)
            return;
        // E.g. a classic bar 1400 wide leaves 1400 - 981 = 419 pixels; chips needing more than
        // that show the arrows.
        const bool scrolls = bar->contentsRect().width() - beside < contents_width;
        left->setVisible(scrolls);
        right->setVisible(scrolls);
        // Held within the chips, which a wider rail may now show whole.
        scroll(0);
    };
    // Run once now so the arrows start in the right state, then again on every resize of the bar.
    fit();
    if (bar)
        new OnResize(*bar, fit, strip);
    row->addWidget(strip, 0, Qt::AlignVCenter);

    QWidget* reset_box = frame(chips, BOTTOM_BAR_BG);
    auto* reset_row = bare_layout<QHBoxLayout>(reset_box);
    reset_row->setContentsMargins(RESET_MARGINS);
    OrvikButton* reset = casino_button_for(view, reset_box, "SIFIRLA", "#c0392b",
                                           action(view, &GameActions::clear_all_bet), RESET_BUTTON_WIDTH, 52);
    reset->available = [&view] { return table_actions::can_act(view, &GameActions::clear_all_bet); };
    reset->render(reset->state());
    reset_row->addWidget(reset);
    row->addWidget(reset_box, 0, Qt::AlignVCenter);
}

void update_labels(const TableView& view) {
    // Any exception while rewriting the labels is logged and goes no further.
    try {
        if (view.widgets.lbl_bal)
            view.widgets.lbl_bal->setText(q("BAKİYE: " + text::dollars(view.round.balance)));
        if (view.widgets.lbl_bet)
            view.widgets.lbl_bet->setText(q(bet_line(view)));
        if (view.widgets.lbl_puan)
            view.widgets.lbl_puan->setText(q("PUAN: " + std::to_string(view.progress.stats.career_points)));
        if (view.widgets.lbl_title)
            view.widgets.lbl_title->setText(q(progression_service::get_progression_label(view.progress)));
        if (view.widgets.lbl_run)
            view.widgets.lbl_run->setText(q(mode_line(view)));
        refresh_buttons(view);
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Etiket güncelleme hatası: ") + e.what());
    }
}

} // namespace orvik::game_screen_ui
