/*
 * Draws the dealer's comment plaque across the top centre of the table canvas. draw_dealer_comment
 * sizes and places the plaque, then hands the view's still-picture store a key built from the
 * accent colour, a bounding box and draw_plaque_frame as the way to paint the frame onto a blank.
 * It then writes "name: message" over the frame twice, a black copy slightly offset under the
 * light one as a shadow. Every item carries the "dealer_comment" tag.
 */
#include "scene/dealer_plaque.h"

#include <algorithm>
#include <string>

#include "data/dealer_phrases.h"
#include "scene/panel_items.h"
#include "scene/table_view.h"
#include "ui/round_rect.h"

namespace orvik::dealer_plaque {

namespace {

using namespace panel_items;

const Tags& tags() {
    static const Tags plaque{"dealer_comment"};
    return plaque;
}

} // namespace

void draw_dealer_comment(const TableView& view, double w, double /*h*/) {
    if (!view.widgets.canvas || view.dealer.message.empty())
        return;
    Canvas& canvas = *view.widgets.canvas;

    // Width is 42% of the canvas, truncated to int and held between 440 and 700: w=1200 gives 504,
    // w=800 gives 336 which rises to 440, w=2000 gives 840 which falls to 700.
    const double bw = std::min(700, std::max(440, static_cast<int>(w * 0.42)));
    const double bh = 48;
    const double x = w / 2 - bw / 2;
    const double y = 20;
    const std::string accent(game_data::dealer_accent(view.dealer.message_kind));

    // Only the line changes from one comment to the next; the frame is kept as a picture.
    const QString key = QStringLiteral("dealer_plaque|%1").arg(QString::fromStdString(accent));
    // The box reaches 6 pixels above and left of the body and 10 beyond its right and bottom,
    // enough to hold the outer border at -2 and the drop shadow shifted by (5, 6).
    still_pictures(view).place(canvas, key, QRectF(x - 6, y - 6, bw + 16, bh + 16), tags(),
                               [&](Canvas& blank) { draw_plaque_frame(blank, x, y, bw, accent); });

    const std::string text = view.dealer.name + ": " + view.dealer.message;
    // The shadow sits one pixel right and two down from the light text; the wrap width bw - 70
    // keeps the line clear of the studs near each end.
    canvas.create_text(x + bw / 2 + 1, y + 26, block(text, "#000000", segoe(12), bw - 70, tags()));
    canvas.create_text(x + bw / 2, y + 24, block(text, "#fff7df", segoe(12), bw - 70, tags()));
}

void draw_plaque_frame(Canvas& canvas, double x, double y, double bw, const std::string& accent) {
    // Must stay equal to the 48 used by draw_dealer_comment, which places the text and the
    // picture's box by it.
    const double bh = 48;
    // Drawn from the outside in: drop shadow, gold-edged outer border, body outlined in the accent
    // at width 2, then an inset dark strip that the two rules and the text lie on.
    draw_round_rect(canvas, x + 5, y + 6, bw, bh, 16, shape("#000000", "", tags()));
    draw_round_rect(canvas, x - 2, y - 2, bw + 4, bh + 4, 17, shape("#050505", "#fff0b0", tags()));
    draw_round_rect(canvas, x, y, bw, bh, 15, shape("#101010", accent, tags(), 2));
    draw_round_rect(canvas, x + 8, y + 7, bw - 16, 34, 10, shape("#050505", "#3a3320", tags()));

    canvas.create_line({x + 24, y + 10, x + bw - 24, y + 10}, shape("#fff7cf", "", tags()));
    canvas.create_line({x + 24, y + 38, x + bw - 24, y + 38}, shape(accent, "", tags()));

    // One stud 18 pixels in from each end, centred on the plaque's middle height at y + 24.
    for (double cx : {x + 18, x + bw - 18}) {
        const double cy = y + 24;
        canvas.create_oval(cx - 5, cy - 5, cx + 5, cy + 5, shape(accent, "#fff7cf", tags()));
        canvas.create_oval(cx - 2, cy - 2, cx + 2, cy + 2, shape("#050505", "", tags()));
    }
}

} // namespace orvik::dealer_plaque
