#include "scene/dealer_plaque.h"

#include <algorithm>
#include <string>

#include "data/dealer_phrases.h"
#include "ui/round_rect.h"

namespace orvik::dealer_plaque {

namespace {

constexpr std::string_view TAG = "dealer_comment";

ItemOptions shape(std::string fill, std::string outline, double width = 1.0) {
    ItemOptions options;
    options.fill = std::move(fill);
    options.outline = std::move(outline);
    options.width = width;
    options.tags = {std::string(TAG)};
    return options;
}

ItemOptions stroke(std::string colour) {
    ItemOptions options;
    options.fill = std::move(colour);
    options.tags = {std::string(TAG)};
    return options;
}

ItemOptions label(std::string text, std::string colour, double wrap_width) {
    ItemOptions options = stroke(std::move(colour));
    options.text = std::move(text);
    options.font = Font{"Segoe UI", 12, true};
    options.wrap_width = wrap_width;
    options.justify = Justify::Center;
    return options;
}

} // namespace

void draw_dealer_comment(const TableView& view, double w, double /*h*/) {
    if (!view.widgets.canvas || view.dealer.message.empty())
        return;
    Canvas& canvas = *view.widgets.canvas;

    const double bw = std::min(700, std::max(440, static_cast<int>(w * 0.42)));
    const double bh = 48;
    const double x = w / 2 - bw / 2;
    const double y = 20;
    const std::string accent(game_data::dealer_accent(view.dealer.message_kind));

    draw_round_rect(canvas, x + 5, y + 6, bw, bh, 16, shape("#000000", ""));
    draw_round_rect(canvas, x - 2, y - 2, bw + 4, bh + 4, 17, shape("#050505", "#fff0b0"));
    draw_round_rect(canvas, x, y, bw, bh, 15, shape("#101010", accent, 2));
    draw_round_rect(canvas, x + 8, y + 7, bw - 16, 34, 10, shape("#050505", "#3a3320"));

    canvas.create_line({x + 24, y + 10, x + bw - 24, y + 10}, stroke("#fff7cf"));
    canvas.create_line({x + 24, y + 38, x + bw - 24, y + 38}, stroke(accent));

    for (double cx : {x + 18, x + bw - 18}) {
        const double cy = y + 24;
        canvas.create_oval(cx - 5, cy - 5, cx + 5, cy + 5, shape(accent, "#fff7cf"));
        canvas.create_oval(cx - 2, cy - 2, cx + 2, cy + 2, shape("#050505", ""));
    }

    const std::string text = view.dealer.name + ": " + view.dealer.message;
    canvas.create_text(x + bw / 2 + 1, y + 26, label(text, "#000000", bw - 70));
    canvas.create_text(x + bw / 2, y + 24, label(text, "#fff7df", bw - 70));
}

} // namespace orvik::dealer_plaque
