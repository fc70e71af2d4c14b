/*
 * Draws buttons, button rows and tab strips onto a canvas, fitting each label to its button.
 * draw_button_row and draw_canvas_tabs only work out widths, positions and tags, then hand each
 * button to draw_canvas_button. That function draws the layered shapes, picks the label through
 * fit_button_label and first_fitting_label, shrinks a one-line label further for glyph height, and
 * binds press, enter and leave to the button's tag. Every item it draws carries that tag and
 * CANVAS_BUTTON_TAG.
 */
#include "ui/ui_controls.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/text.h"
#include "ui/round_rect.h"

namespace orvik::ui_controls {

namespace {

constexpr std::string_view LABEL_FAMILY = "Georgia";
constexpr std::string_view INNER_PLATE_FILL = "#101820";
constexpr std::string_view INNER_PLATE_LINE = "#d4af37";
constexpr std::string_view DOT_LINE = "#fff4be";
constexpr std::string_view LABEL_OUTLINE = "#050505";
constexpr std::string_view LABEL_FILL = "#fff3c4";
constexpr std::string_view TAB_BG = "#050505";
constexpr std::string_view TAB_IDLE_COLOR = "#444";
constexpr double STUD_INSET = 10;
constexpr double STUD_SIZE = 6;
constexpr double STUD_CLEARANCE = 2;
constexpr double PLATE_INSET_Y = 5;
constexpr double LABEL_CLEARANCE = 1;
constexpr int SMALLEST_LABEL = 7;

// A newline goes in only once out is non-empty, so empty leading lines vanish and an empty list
// gives an empty string.
std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

} // namespace

Font label_font(int size) {
    return Font{std::string(LABEL_FAMILY), static_cast<double>(size), true};
}

std::optional<FittedLabel> first_fitting_label(const Canvas& canvas,
                                               const std::vector<std::vector<std::string>>& candidates,
                                               int max_width, int max_height, int largest, int smallest) {
    for (const auto& lines : candidates) {
        // Sizes are tried downward, so the first fit is the largest one. With largest below
        // smallest the loop never runs and the candidate is skipped.
        for (int size = largest; size >= smallest; --size) {
            const Font font = label_font(size);
            double widest = 0;
            for (const auto& line : lines)
                widest = std::max(widest, canvas.measure(line, font));
            // The height check multiplies the font's line spacing by the number of lines.
            if (widest <= max_width && double(lines.size()) * canvas.line_spacing(font) <= max_height)
                return FittedLabel{lines, font};
        }
    }
    return std::nullopt;
}

FittedLabel fit_button_label(const Canvas& canvas, std::string_view text, int max_width, int max_height,
                             int largest, int smallest) {
    const std::string display = text::upper(text);
    std::vector<std::vector<std::string>> candidates{{display}};
    const auto words = text::split_words(display);
    if (words.size() > 1) {
        // half rounds down, so five words give half = 2.
        const std::size_t half = words.size() / 2;
        candidates.push_back({text::join_words(words, 0, half), text::join_words(words, half, words.size())});
    }
    if (auto fitted = first_fitting_label(canvas, candidates, max_width, max_height, largest, smallest))
        return std::move(*fitted);
    // Last resort: about one character per 8 pixels of width, at least 3; a 120-wide box keeps 15
    // characters at the smallest size.
    const auto keep = static_cast<std::size_t>(std::max(3, max_width / 8));
    return {{text::cut(display, keep)}, label_font(smallest)};
}

void draw_canvas_button(Canvas& canvas, double x, double y, double w, double h, std::string_view text,
                        std::string_view color, const std::string& tag, Command command,
                        std::string_view bg) {
    const std::vector<std::string> tags{tag, std::string(CANVAS_BUTTON_TAG)};

    // The shadow sits 3 right and 4 down and is drawn first, so the body covers most of it.
    canvas.create_rectangle(x + 3, y + 4, x + w + 3, y + h + 4, shape_options("#000000", "", 1, tags));
    draw_round_rect(canvas, x, y, w, h, 8, shape_options(bg, color, 2, tags));
    canvas.create_rectangle(x + 6, y + PLATE_INSET_Y, x + w - 6, y + h - PLATE_INSET_Y,
                            shape_options(INNER_PLATE_FILL, INNER_PLATE_LINE, 1, tags));
    const double mid = y + h / 2;
    // For a 36-high button: max_height 26, and largest min(12, 15) = 12; a 24-high button gets
    // largest 10.
    const int max_width = std::max(20, static_cast<int>(w - 30));
    const int max_height = std::max(12, static_cast<int>(h - 10));
    const int largest = std::min(12, static_cast<int>(0.42 * h));
    FittedLabel label = fit_button_label(canvas, text, max_width, max_height, largest);
    // A dotted or accented capital (İ, Ü) reaches past a short plate's edge: a one-line label
    // shrinks until its glyphs stand within the plate.
    const double reach = h / 2 - PLATE_INSET_Y - LABEL_CLEARANCE;
    while (label.lines.size() == 1 && label.font.size > SMALLEST_LABEL) {
        // Only one-line labels shrink here. For a 36-high button reach is 18 - 5 - 1 = 12, and the
        // loop stops once both ink extents are within it, or at SMALLEST_LABEL.
        const QMarginsF ink = canvas.ink_extent(label.lines.front(), label.font);
        if (ink.top() <= reach && ink.bottom() <= reach)
            break;
        label.font = label_font(static_cast<int>(label.font.size) - 1);
    }
    // The studs stand beside the label; a button too narrow for both shows the label alone.
    double label_width = 0;
    for (const auto& line : label.lines)
        label_width = std::max(label_width, canvas.measure(line, label.font));
    // Half the label plus clearance must end before the stud's inner edge: a 150-wide button
    // allows labels up to 2 × (75 - 16 - 2) = 114 pixels.
    if (label_width / 2 + STUD_CLEARANCE <= w / 2 - STUD_INSET - STUD_SIZE) {
        canvas.create_oval(x + STUD_INSET, mid - STUD_SIZE / 2, x + STUD_INSET + STUD_SIZE,
                           mid + STUD_SIZE / 2, shape_options(color, DOT_LINE, 1, tags));
        canvas.create_oval(x + w - STUD_INSET - STUD_SIZE, mid - STUD_SIZE / 2, x + w - STUD_INSET,
                           mid + STUD_SIZE / 2, shape_options(color, DOT_LINE, 1, tags));
    }

    ItemOptions ink;
    ink.text = join_lines(label.lines);
    ink.font = label.font;
    ink.anchor = Anchor::Center;
    ink.justify = Justify::Center;
    ink.tags = tags;
    ink.fill = std::string(LABEL_OUTLINE);
    const double cx = x + w / 2;
    // Four copies, each one pixel off in one direction, form the dark outline; the light text
    // drawn after them lies on top.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        canvas.create_text(cx + dx, mid + dy, ink);
    }
    ink.fill = std::string(LABEL_FILL);
    canvas.create_text(cx, mid, ink);

    // An empty command makes the press do nothing.
    canvas.bind(tag, CanvasEventType::LeftPress, [command = std::move(command)](const CanvasEvent&) {
        if (command) {
            command();
        }
    });
    // The canvas is captured by reference, so it must outlive its bindings.
    canvas.bind(tag, CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(tag, CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

void draw_button_row(Canvas& canvas, double center_x, double y, const std::vector<ButtonSpec>& specs,
                     double gap, double height, std::string_view tag_prefix, std::string_view bg) {
    // One gap between each pair: widths 100 and 120 with gap 10 give 230, so the row starts 115
    // left of centre.
    double total = gap * (static_cast<double>(specs.size()) - 1);
    for (const auto& spec : specs) {
        total += spec.w;
    }
    double x = center_x - total / 2;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const ButtonSpec& spec = specs[i];
        const std::string tag =
            spec.tag.empty() ? std::string(tag_prefix) + "_" + std::to_string(i) : spec.tag;
        draw_canvas_button(canvas, x, y, spec.w, height, spec.text, spec.color, tag, spec.command, bg);
        x += spec.w + gap;
    }
}

void draw_canvas_tabs(Canvas& canvas, double center_x, double y, const std::vector<Tab>& tabs,
                      std::string_view active_id, std::string_view accent, std::string_view tag_prefix,
                      const std::function<void(const std::string&)>& on_select, double gap) {
    std::vector<int> widths;
    double total = gap * (static_cast<double>(tabs.size()) - 1);
    for (const auto& tab : tabs) {
        const int chars = static_cast<int>(text::length(tab.label));
        // Width grows with character count and is held to 120..178: a 5-character label gives 99,
        // raised to 120; 12 characters give 162.
        widths.push_back(std::max(120, std::min(178, 9 * chars + 54)));
        total += widths.back();
    }
    double x = center_x - total / 2;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Tab& tab = tabs[i];
        // The index in the tag keeps tabs with equal ids from sharing bindings.
        const std::string tag = std::string(tag_prefix) + "_" + tab.id + "_" + std::to_string(i);
        const std::string_view color = tab.id == active_id ? accent : TAB_IDLE_COLOR;
        // y is the centre line, so the 36-high tab starts 18 above it; on_select is copied into
        // each command, so the caller's function need not outlive this call.
        draw_canvas_button(
            canvas, x, y - 18, widths[i], 36, tab.label, color, tag,
            [on_select, id = tab.id] { on_select(id); }, TAB_BG);
        x += widths[i] + gap;
    }
}

} // namespace orvik::ui_controls
