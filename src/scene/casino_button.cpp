/*
 * Draws the two canvas-backed button kinds and fits labels onto the casino plate. Each button
 * redraws itself wholly in `render`: it clears every item, asks `available` whether it can act,
 * then lays the plate or chip, any tutorial glow, the hover marks and the label. Mouse enter,
 * leave, press and release only choose the state handed to `render`. `refresh` compares the
 * current availability with `drawn_active_` and redraws in the last state only when it has
 * changed. `fit_label` tries the upper-cased label on one line and then on two, and otherwise cuts
 * it and ends it with an ellipsis.
 */
#include "scene/casino_button.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QPainter>

#include "images/button_plate.h"
#include "images/visual_manager.h"
#include "platform/text.h"
#include "ui/round_rect.h"
#include "ui/ui_controls.h"

namespace orvik {

namespace {

constexpr int SMALLEST_LABEL_SIZE = 7;
constexpr std::string_view LABEL_OUTLINE = "#050505";
constexpr std::string_view LABEL_SHADOW = "#000000";
constexpr std::string_view LABEL_INK = "#fff3c4";
constexpr std::string_view LABEL_INK_HOVER = "#ffffff";
constexpr std::string_view GLOW_FRAME = "#fff7b0";
constexpr std::string_view HOVER_HIGHLIGHT = "#fff0a8";
constexpr std::string_view CHIP_GLOW_INNER = "#2ecc71";
constexpr std::string_view CHIP_RIM = "#1a1a1a";
constexpr std::string_view LABEL_INK_DIMMED = "#8c8674";
// How dark a button that cannot act is drawn, of 255.
constexpr int DIM_ALPHA = 150;

// The parent's window colour as a hex name, so the chip's canvas matches what it sits on; with no
// parent it is black.
std::string background_of(const QWidget* parent) {
    return parent ? parent->palette().color(QPalette::Window).name().toStdString() : "#000000";
}

// The glow phase as the whole step count the pulse widths are taken from.
std::int64_t whole_phase(const std::function<double()>& phase) {
    // Flooring before the cast turns a phase of 5.7 into step 5, which gives an OrvikButton inset
    // of 2 + 5 % 3 = 4 and a width of 2 + 5 % 4 = 3. An unset phase counts as step 0.
    return phase ? static_cast<std::int64_t>(std::floor(phase())) : 0;
}

bool is_available(const std::function<bool()>& available) {
    // An unset check means the button can always act.
    return !available || available();
}

// A picture darkened where it is drawn, its transparent corners kept.
QPixmap dimmed(const QPixmap& picture) {
    QPixmap shade = picture;
    QPainter painter(&shade);
    // SourceAtop paints the shade only over pixels the copy already covers, so transparent corners
    // stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The rectangle is sized in device-independent units, the painter's own coordinates, so a
    // high-DPI picture is covered whole.
    painter.fillRect(QRectF(QPointF(0, 0), shade.deviceIndependentSize()), QColor(0, 0, 0, DIM_ALPHA));
    return shade;
}

ItemOptions outline_only(std::string_view colour, double width, std::string tag = {}) {
    ItemOptions o;
    // An empty fill leaves only the outline. The tag is added only when one is given; otherwise
    // the tags stay as ItemOptions starts them.
    o.fill = "";
    o.outline = std::string(colour);
    o.width = width;
    if (!tag.empty())
        o.tags = {std::move(tag)};
    return o;
}

// Of all splits between words, the one whose lines differ least in length; the first on ties.
std::vector<std::string> best_two_lines(const std::vector<std::string>& words) {
    std::vector<std::string> best;
    std::size_t best_diff = 0;
    // With fewer than two words the loop never runs and the result is empty; fit_label calls this
    // only for more than one word. For "DOUBLE THE BET", cut 1 gives lengths 6 and 7 (a difference
    // of 1) and cut 2 gives 10 and 3 (a difference of 7), so the first cut wins.
    for (std::size_t cut = 1; cut < words.size(); ++cut) {
        std::string first = text::join_words(words, 0, cut);
        std::string second = text::join_words(words, cut, words.size());
        const std::size_t a = text::length(first);
        const std::size_t b = text::length(second);
        const std::size_t diff = a > b ? a - b : b - a;
        // The strict comparison keeps the earlier cut on a tie.
        if (best.empty() || diff < best_diff) {
            best = {std::move(first), std::move(second)};
            best_diff = diff;
        }
    }
    return best;
}

} // namespace

namespace casino_button {

FittedLabel fit_label(const Canvas& canvas, std::string_view label, int w, int h) {
    const std::string upper = text::upper(label);
    const QSize room = plate_label_room(w, h);
    const int max_width = room.width();
    const int max_height = room.height();
    // The largest size tried is 34% of the height, clamped to 9..18. A 60 px button gives 20.4,
    // cut to 20 and clamped to 18; a 30 px button gives 10; a 20 px button gives 6, raised to 9.
    const int largest = std::max(9, std::min(18, static_cast<int>(h * 0.34)));

    // The whole label on one line comes first, then its most even two-line split.
    std::vector<std::vector<std::string>> candidates{{upper}};
    if (const auto words = text::split_words(upper); words.size() > 1)
        candidates.push_back(best_two_lines(words));

    if (const auto fitted = ui_controls::first_fitting_label(canvas, candidates, max_width, max_height,
                                                             largest, SMALLEST_LABEL_SIZE)) {
        const auto& lines = fitted->lines;
        // Two fitted lines are joined by a newline into one text item.
        return {lines.size() == 1 ? lines[0] : lines[0] + "\n" + lines[1], fitted->font};
    }

    // Nothing fits even at the smallest size: the label loses one character at a time until it
    // fits with "..." at size 7, but never goes below 4 characters. If no character had to go, the
    // label is returned whole, with no ellipsis.
    const Font smallest = ui_controls::label_font(SMALLEST_LABEL_SIZE);
    std::string cut = upper;
    while (text::length(cut) > 4 && canvas.measure(cut + "...", smallest) > max_width)
        cut = text::cut(cut, text::length(cut) - 1);
    return {cut == upper ? upper : cut + "...", smallest};
}

OrvikButton* create_orvik_button(VisualManager& vm, QWidget* parent, const std::string& text,
                                 const std::string& color, std::function<void()> cmd, int w, int h,
                                 const std::optional<std::string>& bg_color) {
    // An absent background becomes an empty string for Canvas.
    return new OrvikButton(vm, parent, text, color, std::move(cmd), w, h, bg_color.value_or(""));
}

ChipButton* create_chip_button(QWidget* parent, std::int64_t val, const std::string& color,
                               std::function<void()> cmd, std::function<void()> right_click_cmd,
                               std::optional<QPixmap> image) {
    return new ChipButton(parent, val, color, std::move(cmd), std::move(right_click_cmd), std::move(image));
}

} // namespace casino_button

OrvikButton::OrvikButton(VisualManager& vm, QWidget* parent, std::string text, std::string color,
                         std::function<void()> cmd, int w, int h, const std::string& background)
    : Canvas(parent, background), vm_(vm), text_(std::move(text)), color_(std::move(color)),
      scheme_(constants::button_colors(color_)), cmd_(std::move(cmd)), w_(w), h_(h) {
    setFixedSize(w, h);
    paint_from_picture();
    set_cursor(CursorShape::Hand);
    bind_canvas(CanvasEventType::Enter, [this](const CanvasEvent&) { render("hover"); });
    bind_canvas(CanvasEventType::Leave, [this](const CanvasEvent&) { render("normal"); });
    bind_canvas(CanvasEventType::LeftPress, [this](const CanvasEvent&) { render("pressed"); });
    bind_canvas(CanvasEventType::LeftRelease, [this](const CanvasEvent&) {
        // The command may destroy this button (a screen switch): nothing of it is touched after.
        const std::function<void()> run = cmd_;
        // The redraw happens before the command, since afterwards the button may already be gone.
        render("hover");
        if (run)
            run();
    });
    render("normal");
}

void OrvikButton::refresh() {
    // The button redraws only when availability has flipped since the last render, and it keeps
    // the last state, so frequent calls cost nothing otherwise.
    if (is_available(available) != drawn_active_)
        render(state_);
}

void OrvikButton::render(const std::string& state) {
    state_ = state;
    // Clearing "all" lets each render start from an empty canvas, so items from earlier states
    // never pile up.
    delete_items("all");
    const bool active = is_available(available);
    drawn_active_ = active;
    set_cursor(active ? CursorShape::Hand : CursorShape::Default);
    // A button that cannot act looks the same under the mouse and under a press.
    const std::string look = active ? state : "normal";
    // A pressed button draws its label centre 2 px higher, through cy below.
    const double offset = look == "pressed" ? 2 : 0;
    const double w = w_;
    const double h = h_;

    ItemOptions plate;
    plate.anchor = Anchor::NW;
    plate.image = vm_.create_casino_button_image(w_, h_, color_, scheme_, look);
    // The plate is fetched for the chosen look first and only then darkened, so a dimmed button
    // always shows the normal plate.
    if (!active)
        plate.image = dimmed(plate.image);
    plate.tags = {"button_bg"};
    create_image(0, 0, plate);

    // The glow shows only on an active button whose label the tutorial picks. Its inset cycles
    // through 2, 3 and 4 and its width through 2 to 5 with the whole phase; step 7 gives an inset
    // of 3 and a width of 5.
    if (active && should_glow && should_glow(text_)) {
        const std::int64_t p = whole_phase(glow_phase);
        const double inset = 2 + p % 3;
        draw_round_rect(*this, inset, inset, w - 2 * inset, h - 2 * inset, 9,
                        outline_only(scheme_.glow, 2 + p % 4, "tutorial_glow"));
        create_rectangle(12, 8, w - 12, h - 8, outline_only(GLOW_FRAME, 1, "tutorial_glow"));
    }

    // Hover can only be true when the button is active, because the look is forced to "normal"
    // otherwise.
    const bool hover = look == "hover";
    if (hover) {
        ItemOptions glow_line;
        glow_line.fill = std::string(scheme_.glow);
        glow_line.width = 2;
        create_line({22, h - 11, w - 22, h - 11}, glow_line);
        ItemOptions highlight;
        highlight.fill = std::string(HOVER_HIGHLIGHT);
        create_line({30, 10, w - 30, 10}, highlight);
    }

    const casino_button::FittedLabel label = casino_button::fit_label(*this, text_, w_, h_);
    const double cx = w / 2;
    const double cy = h / 2 - offset;
    ItemOptions ink;
    ink.text = label.text;
    ink.font = label.font;
    ink.justify = Justify::Center;
    ink.fill = std::string(LABEL_OUTLINE);
    ink.tags = {"text_outline"};
    // A dark outline at four one-pixel offsets, then a shadow 1 px right and 2 px down, then the
    // ink; each is laid after the last, so the ink ends up on top.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        create_text(cx + dx, cy + dy, ink);
    ink.fill = std::string(LABEL_SHADOW);
    ink.tags = {"shadow_text"};
    create_text(cx + 1, cy + 2, ink);
    // Dimmed ink takes precedence over hover ink, though hover cannot occur while inactive.
    ink.fill = std::string(!active ? LABEL_INK_DIMMED : hover ? LABEL_INK_HOVER : LABEL_INK);
    ink.tags = {"text"};
    create_text(cx, cy, ink);
}

ChipButton::ChipButton(QWidget* parent, std::int64_t value, std::string color, std::function<void()> cmd,
                       std::function<void()> right_click_cmd, std::optional<QPixmap> image)
    : Canvas(parent, background_of(parent)), value_(value), color_(std::move(color)),
      scheme_(constants::button_colors(color_)), cmd_(std::move(cmd)),
      right_click_cmd_(std::move(right_click_cmd)), image_(std::move(image)) {
    setFixedSize(casino_button::CHIP_BUTTON_SIZE, casino_button::CHIP_BUTTON_SIZE);
    set_cursor(CursorShape::Hand);
    bind_canvas(CanvasEventType::LeftPress, [this](const CanvasEvent&) { render("pressed"); });
    // Unlike OrvikButton, the chip returns to "normal" on release, not "hover". The command is
    // copied first because running it may destroy the chip.
    bind_canvas(CanvasEventType::LeftRelease, [this](const CanvasEvent&) {
        const std::function<void()> run = cmd_;
        render("normal");
        if (run)
            run();
    });
    bind_canvas(CanvasEventType::Enter, [this](const CanvasEvent&) { render("hover"); });
    bind_canvas(CanvasEventType::Leave, [this](const CanvasEvent&) { render("normal"); });
    bind_canvas(CanvasEventType::RightPress, [this](const CanvasEvent&) {
        // A right press does nothing when no right-click command was given.
        if (const std::function<void()> run = right_click_cmd_)
            run();
    });
    render("normal");
}

void ChipButton::refresh() {
    if (is_available(available) != drawn_active_)
        render(state_);
}

void ChipButton::render(const std::string& state) {
    state_ = state;
    delete_items("all");
    const bool active = is_available(available);
    drawn_active_ = active;
    set_cursor(active ? CursorShape::Hand : CursorShape::Default);
    // Hover counts only on an active chip, so an inactive one gets neither the white label nor the
    // rings.
    const bool hover = active && state == "hover";

    ItemOptions shadow;
    shadow.fill = "black";
    shadow.outline = "";
    shadow.stipple = Stipple::Gray50;
    shadow.tags = {"shadow"};
    // The shadow oval sits 2 px right and down from the base, and its 50% stipple lets the table
    // show through.
    create_oval(3, 3, 67, 67, shadow);

    ItemOptions base;
    base.fill = "black";
    base.outline = std::string(CHIP_RIM);
    base.width = 2;
    create_oval(1, 1, 67, 67, base);

    // A non-null picture replaces the drawn face and value; a null one counts as no picture.
    if (image_ && !image_->isNull()) {
        ItemOptions picture;
        picture.image = active ? *image_ : dimmed(*image_);
        create_image(34, 34, picture);
    } else {
        ItemOptions face;
        face.fill = active ? color_ : std::string(CHIP_RIM);
        face.outline = std::string(active ? scheme_.light : LABEL_INK_DIMMED);
        face.width = 2;
        create_oval(5, 5, 63, 63, face);
        ItemOptions label;
        // A value of 100 reads "$100".
        label.text = "$" + std::to_string(value_);
        label.fill = !active ? std::string(LABEL_INK_DIMMED) : hover ? "white" : std::string(scheme_.light);
        label.font = ui_controls::label_font(9);
        create_text(34, 34, label);
    }

    // The rings go over the chip's face, where they show, on its outer edge.
    if (hover) {
        // Three rings, each 1 px further in from the rim, make a 3 px glow band.
        for (int i = 0; i < 3; ++i)
            create_oval(1 + i, 1 + i, 67 - i, 67 - i, outline_only(scheme_.glow, 1, "hover_ring"));
    }
    // The outer frame's width steps 2..5 with the whole phase; the inner green ring stays 1 px.
    if (active && should_glow && should_glow()) {
        const std::int64_t p = whole_phase(glow_phase);
        create_oval(2, 2, 66, 66, outline_only(GLOW_FRAME, 2 + p % 4, "tutorial_glow"));
        create_oval(7, 7, 61, 61, outline_only(CHIP_GLOW_INNER, 1, "tutorial_glow"));
    }
}

} // namespace orvik
