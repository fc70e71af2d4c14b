/*
 * Runs the card-preview overlay. open_card_preview_window builds a veiled layer canvas over the
 * main container. The layer holds a framed panel, a smaller preview canvas, a close button and,
 * for the run card, level buttons, and then a repeating tick starts. Each tick advances the sway
 * angle, plus the shine or neon phase for the devil or Las Vegas theme, redraws the card through
 * draw_preview and schedules itself again after TICK_MS. All state lives in the view's catalogue
 * widgets: the CardPreviewState, the layer pointer, the pending job and the image cache.
 * close_card_preview cancels the job and deletes the layer; every callback captures the view by
 * reference.
 */
#include "screens/card_preview_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "scene/card_context.h"
#include "scene/casino_button.h"
#include "screens/menu_screen.h"
#include "services/progression_service.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::card_preview_window {

namespace {

constexpr std::string_view PREVIEW_NAME = "card_preview_area";
constexpr std::string_view LEVEL_BUTTON_NAME = "card_preview_level";
constexpr std::string_view PREVIEW_CARD_TAG = "card_preview_card";
// The card's centre as drawn. The card is put at (142, 122) with the 95 x 135 size that the
// picture back is scaled from, so 142 + 47.5 and 122 + 67.5 both give 189.5. Scaling about this
// point grows the card in place.
constexpr double CARD_CENTRE = 189.5;
constexpr double ZOOM = 2.1;
// When the preview closes, the image cache is emptied if it holds more entries than this.
constexpr std::size_t PREVIEW_CACHE_LIMIT = 120;
// Per-tick phase steps and the lengths they wrap at: the devil shine repeats every 64 / 0.28 ≈ 229
// ticks, the neon every 48 / 0.18 ≈ 267 ticks.
constexpr double DEVIL_SHINE_STEP = 0.28;
constexpr double DEVIL_SHINE_CYCLE = 64;
constexpr double VEGAS_NEON_STEP = 0.18;
constexpr double VEGAS_NEON_CYCLE = 48;

bool is_run_card(const CardPreviewState& p) {
    return p.theme_id == card_themes::RUN_THEME_ID;
}

// Redraws the whole preview from nothing. It clears the canvas, paints the backdrop and a stippled
// shadow, and draws an ace of spades through the table's card drawing. It then scales and moves
// the card by its tag.
void draw_preview(const MenuView& view) {
    Canvas* canvas = preview_canvas(view);
    if (!canvas)
        return;
    const CardPreviewState& p = view.widgets.catalogue.card_preview;
    const double pw = canvas->width();
    const double ph = canvas->height();
    canvas->delete_items("all");
    canvas->create_rectangle(0, 0, pw, ph, shape_options("#0b1118", ""));
    // The sway comes from one angle. tilt = sin(angle) lies in -1..1 and shifts the shadow by up
    // to 14 whole pixels and the card by up to 10; at 90 degrees the shadow moves 14 right and the
    // card 10.
    const double phase = p.angle * std::numbers::pi / 180.0;
    const double tilt = std::sin(phase);
    const double shift = std::trunc(14 * tilt);
    ItemOptions shadow = shape_options("#000000", "");
    shadow.stipple = Stipple::Gray50;
    canvas->create_oval(pw / 2 - 98 + shift, ph - 74, pw / 2 + 98 + shift, ph - 32, shadow);

    CardDrawContext context =
        card_context::for_theme(view.progress, view.assets, *canvas, p.theme_id, p.run_level);
    context.shine_phase = p.devil_shine_phase;
    context.neon_phase = p.vegas_neon_phase;
    draw_card_obj(context, 142, 122, Card{"A", "♠", "#111"}, !p.face_up, std::string(PREVIEW_CARD_TAG));
    // The zoom breathes slightly around 2.1: x by a factor of 0.97..1.0, y by 0.988..1.012, a
    // quarter turn out of step. At angle 0 both are exactly 2.1.
    const double x_factor = ZOOM * (0.985 + 0.015 * std::cos(phase));
    const double y_factor = ZOOM * (1.0 + 0.012 * std::cos(phase + std::numbers::pi / 2));
    canvas->scale(PREVIEW_CARD_TAG, CARD_CENTRE, CARD_CENTRE, x_factor, y_factor);
    // Scaling about CARD_CENTRE leaves the card's centre at 189.5, 189.5. This move puts it at the
    // canvas centre, 4 pixels up and shifted by the tilt.
    canvas->move(PREVIEW_CARD_TAG, pw / 2 - CARD_CENTRE + 10 * tilt, ph / 2 - CARD_CENTRE - 4);
    // Scaling stretches shapes but not pictures: a picture back is put on at the zoomed size.
    if (!p.face_up) {
        // The back picture comes at the zoomed size, through the catalogue's image cache, and is
        // centred where the moved card's centre lies. With no picture the drawn back stays.
        if (const auto back = view.assets.vm->get_scaled_preview_card_back(
                p.theme_id, 95 * x_factor, 135 * y_factor, view.widgets.catalogue.card_preview_image_cache)) {
            ItemOptions o;
            o.image = *back;
            o.tags = {std::string(PREVIEW_CARD_TAG), "card_preview_external_image"};
            canvas->create_image(pw / 2 + 10 * tilt, ph / 2 - 4, o);
        }
    }
}

// The job that called this has run, so its handle is cleared first. A closed layer ends the
// ticking without rescheduling.
void tick(const MenuView& view) {
    CatalogueWidgets& state = view.widgets.catalogue;
    state.card_preview_job.reset();
    if (!state.card_preview_window)
        return;
    CardPreviewState& p = state.card_preview;
    // Adding 0.72 per tick and wrapping at 360 gives a full sway every 500 ticks, about 8 seconds
    // at 16 ms.
    p.angle = std::fmod(p.angle + ANGLE_STEP, 360.0);
    if (p.theme_id == card_themes::DEVIL_CARD_THEME_ID)
        p.devil_shine_phase = std::fmod(p.devil_shine_phase + DEVIL_SHINE_STEP, DEVIL_SHINE_CYCLE);
    else if (p.theme_id == "LAS_VEGAS")
        p.vegas_neon_phase = std::fmod(p.vegas_neon_phase + VEGAS_NEON_STEP, VEGAS_NEON_CYCLE);
    draw_preview(view);
    state.card_preview_job = view.scheduler.after(TICK_MS, [&view] { tick(view); });
}

// Old level buttons are found by object name, hidden and deleted later rather than at once, since
// this also runs from inside one of their click handlers. Then one button is made for each
// threshold.
void build_level_buttons(const MenuView& view, Canvas& layer, double cx, double y) {
    for (QWidget* old : layer.findChildren<QWidget*>(QString::fromUtf8(LEVEL_BUTTON_NAME))) {
        old->hide();
        old->deleteLater();
    }
    layer.delete_items("card_preview_levels");
    const CardPreviewState& p = view.widgets.catalogue.card_preview;
    const int unlocked = progression_service::get_run_theme_level(view.progress);
    for (const card_themes::LevelThreshold& t : card_themes::RUN_THEME_THRESHOLDS) {
        // A reached level reads AÇIK; any other reads its required run count, e.g. "LV 3", a new
        // line, then "50 RUN".
        const int n = t.level;
        const std::string text = "LV " + std::to_string(n) + "\n" +
                                 (unlocked >= n ? std::string("AÇIK") : std::to_string(t.required) + " RUN");
        // The selected level is gold. A click selects its level even while locked, redraws the
        // card and rebuilds the buttons so the gold follows the choice.
        OrvikButton* button = casino_button::create_orvik_button(
            *view.assets.vm, &layer, text, p.run_level == n ? "gold" : "#444",
            [&view, &layer, n, cx, y] {
                view.widgets.catalogue.card_preview.run_level = n;
                draw_preview(view);
                build_level_buttons(view, layer, cx, y);
            },
            84, 44);
        button->setObjectName(QString::fromUtf8(LEVEL_BUTTON_NAME));
        ItemOptions o;
        o.widget = button;
        o.anchor = Anchor::Center;
        o.tags = {"card_preview_levels"};
        // Buttons are centred 105 apart starting at cx - 210, so level 3 sits on cx.
        layer.create_window(cx - 210 + (n - 1) * 105, y, o);
    }
}

} // namespace

// Looks up the preview by object name among the layer's descendants; null when no layer is open.
Canvas* preview_canvas(const MenuView& view) {
    QWidget* layer = view.widgets.catalogue.card_preview_window;
    return layer ? layer->findChild<Canvas*>(QString::fromUtf8(PREVIEW_NAME)) : nullptr;
}

// The id is normalised before lookup, so any spelling normalize_theme_id accepts opens the same
// theme.
void open_card_preview_window(const MenuView& view, std::string_view theme_id,
                              std::optional<std::int64_t> run_level) {
    const std::string theme = game_config::normalize_theme_id(theme_id);
    if (!card_themes::find_card_theme(theme))
        return;
    close_card_preview(view);
    QWidget* container = view.window.main_container;
    if (!container)
        return;
    // The layer is at least 900 x 620, even over a smaller container.
    const int w = std::max(900, container->width());
    const int h = std::max(620, container->height());
    const double cx = w / 2.0;
    CatalogueWidgets& state = view.widgets.catalogue;
    // Assigning a new state puts every other field back to its default. An explicit run level
    // wins; otherwise the player's run-card level is used, raised to at least 1.
    state.card_preview = CardPreviewState{
        .theme_id = theme,
        .run_level = run_level.value_or(std::max<std::int64_t>(1, view.progress.stats.run_card_level))};
    const bool run = is_run_card(state.card_preview);

    // Clear, so that the veil shades the screen beneath instead of hiding it.
    auto* layer = new Canvas(container, "");
    layer->setGeometry(0, 0, w, h);
    state.card_preview_window = layer;
    ItemOptions veil = shape_options("#000000", "");
    veil.stipple = Stipple::Gray50;
    layer->create_rectangle(0, 0, w, h, veil);
    // The run card's panel is 80 taller, to make room for the row of level buttons.
    const Rect modal = ui_layout::canvas_modal_rect(w, h, 680, run ? 690 : 610, 42, 42);
    ui_panels::draw_panel(*layer, modal, "", "#d4af37", {"card_preview_panel"}, "#070b10", true);
    std::string title = theme;
    std::replace(title.begin(), title.end(), '_', ' ');
    menu_screen::write(*layer, cx, modal.y + 36, text::upper(title), "gold", menu_screen::georgia(18),
                       Anchor::Center, {});
    menu_screen::write(*layer, cx, modal.y + 64, "Kartın yüzünü değiştirmek için karta tıkla", "#d8d0bb",
                       menu_screen::segoe(9), Anchor::Center, {});

    // The preview is at most 470 x 430, less in a smaller panel. It leaves 166 of the panel's
    // height for the title and close button, or 218 with the level row.
    const int preview_w = static_cast<int>(std::floor(std::min(470.0, modal.w - 100)));
    const int preview_h = static_cast<int>(std::floor(std::min(430.0, modal.h - (run ? 218 : 166))));
    auto* preview = new Canvas(layer, "#0b1118");
    preview->setObjectName(QString::fromUtf8(PREVIEW_NAME));
    preview->setFixedSize(preview_w, preview_h);
    preview->setCursor(Qt::PointingHandCursor);
    // A left click anywhere on the preview flips the card and redraws it at once, without waiting
    // for the next tick.
    preview->bind_canvas(CanvasEventType::LeftPress, [&view](const CanvasEvent&) {
        CardPreviewState& p = view.widgets.catalogue.card_preview;
        p.face_up = !p.face_up;
        draw_preview(view);
    });
    ItemOptions area;
    area.widget = preview;
    area.anchor = Anchor::Center;
    layer->create_window(cx, modal.y + 94 + preview_h / 2.0, area);

    OrvikButton* close = casino_button::create_orvik_button(
        *view.assets.vm, layer, "KAPAT", "#444", [&view] { close_card_preview(view); }, 130, 44);
    ItemOptions close_item;
    close_item.widget = close;
    close_item.anchor = Anchor::Center;
    layer->create_window(cx, modal.y + modal.h - 42, close_item);
    if (run)
        build_level_buttons(view, *layer, cx, modal.y + modal.h - 96);

    layer->show();
    layer->QWidget::raise();
    draw_preview(view);
    // The first frame is drawn immediately; ticking starts TICK_MS later.
    state.card_preview_job = view.scheduler.after(TICK_MS, [&view] { tick(view); });
}

// With nothing open this only resets the handles. The image cache outlives closing unless it has
// grown past PREVIEW_CACHE_LIMIT.
void close_card_preview(const MenuView& view) {
    CatalogueWidgets& state = view.widgets.catalogue;
    if (state.card_preview_job)
        view.scheduler.cancel(*state.card_preview_job);
    state.card_preview_job.reset();
    if (state.card_preview_image_cache.size() > PREVIEW_CACHE_LIMIT)
        state.card_preview_image_cache.clear();
    if (state.card_preview_window) {
        state.card_preview_window->hide();
        state.card_preview_window->deleteLater();
    }
    // The pointer is nulled at once, so window_open and a pending tick see the preview as closed
    // before deleteLater runs.
    state.card_preview_window = nullptr;
}

} // namespace orvik::card_preview_window
