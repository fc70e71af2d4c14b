// Painting a full game table: ~500 items of every kind into a 1400x950 image.
#include <QPainter>

#include <benchmark/benchmark.h>

#include "platform/canvas.h"
#include "ui/round_rect.h"

namespace {

using namespace orvik;

// Draws an antialiased ellipse inset by 2 px with a 3 px white outline on a transparent image, so
// a 65 x 65 call gives the ellipse rectangle (2, 2, 61, 61) and leaves the corners clear.
QPixmap solid_pixmap(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QRectF(2, 2, w - 4, h - 4));
    return QPixmap::fromImage(image);
}

void build_table(Canvas& canvas) {
    // The cloth image is anchored NW at (0, 0) so that it covers the whole 1400 x 950 canvas under
    // every later item.
    QImage cloth(1400, 950, QImage::Format_ARGB32_Premultiplied);
    cloth.fill(QColor("#0b5d32"));
    ItemOptions table;
    table.image = QPixmap::fromImage(cloth);
    table.anchor = Anchor::NW;
    canvas.create_image(0, 0, table);
    canvas.create_rectangle(40, 40, 1360, 910, shape_options("", "#c9a227", 4));
    canvas.create_oval(300, 200, 1100, 800, shape_options("", "#0f7a43", 3));

    // 24 cards of 15 items each: shadow, body, inner frame, rank, suit and corner texts.
    const Font rank_font{"Georgia", 16, true};
    const Font suit_font{"Segoe UI", 26, false};
    for (int i = 0; i < 24; ++i) {
        // There are twelve columns 100 apart, so i = 11 gives x = 1220 and a card edge at 1305,
        // inside the 1360 border; cards 0 to 11 sit at y = 180 and cards 12 to 23 at y = 560.
        const double x = 120 + (i % 12) * 100;
        const double y = i < 12 ? 180 : 560;
        ItemOptions shadow = shape_options("black", "");
        shadow.stipple = Stipple::Gray50;
        canvas.create_rectangle(x + 4, y + 6, x + 89, y + 131, shadow);
        draw_round_rect(canvas, x, y, 85, 125, 10, shape_options("#fdfdfd", "#222222", 1, {"card"}));
        draw_round_rect(canvas, x + 6, y + 6, 73, 113, 6, shape_options("", "#c0392b", 1, {"card"}));
        ItemOptions rank;
        // The ranks cycle from 2 to 10: i = 8 gives "10" and i = 9 gives "2" again.
        rank.text = std::to_string(2 + i % 9);
        rank.font = rank_font;
        rank.fill = "#111";
        rank.anchor = Anchor::NW;
        canvas.create_text(x + 8, y + 6, rank);
        ItemOptions suit;
        // Odd cards get red hearts and even cards get black spades.
        suit.text = i % 2 ? "\u2665" : "\u2660";
        suit.font = suit_font;
        suit.fill = i % 2 ? "#e74c3c" : "#111";
        canvas.create_text(x + 42, y + 62, suit);
    }
    // Chips and their value labels.
    const QPixmap chip = solid_pixmap(65, 65, QColor("#8e44ad"));
    for (int i = 0; i < 20; ++i) {
        ItemOptions image;
        image.image = chip;
        canvas.create_image(200 + i * 50, 860, image);
    }
    // Journal, plaque and panel strokes; some smoothed as the smoke and arcs are.
    for (int i = 0; i < 60; ++i) {
        // Widths cycle 1, 2, 3; every fourth stroke is smoothed and every fifth is stippled, so i
        // = 0 is both.
        ItemOptions line = shape_options("#7b4a1f", "", 1 + i % 3);
        line.smooth = i % 4 == 0;
        if (i % 5 == 0)
            line.stipple = Stipple::Gray50;
        // Forty strokes go in a row 30 apart: i = 0 to 39 sit at y = 60 and i = 40 to 59 at y =
        // 720.
        const double x = 60.0 + (i % 40) * 30;
        const double y = 60.0 + (i / 40) * 660;
        canvas.create_line({x, y, x + 20, y + 30, x + 10, y + 60}, line);
    }
    for (int i = 0; i < 10; ++i) {
        ItemOptions arc = shape_options("", "#e8edf0", 2);
        arc.style = ArcStyle::Arc;
        arc.start = 40;
        arc.extent = 250;
        // Each 40 x 40 box moves 5 right and 20 down, and the 250-degree open arc starts at 40
        // degrees.
        canvas.create_arc(1200 + i * 5, 100 + i * 20, 1240 + i * 5, 140 + i * 20, arc);
    }
    // Labels: totals, dealer line, a wrapped panel message.
    for (int i = 0; i < 30; ++i) {
        ItemOptions label;
        label.text = "Toplam: " + std::to_string(i + 4);
        label.font = Font{"Segoe UI", 11, true};
        label.fill = "gold";
        // Ten labels go in a row, on rows at y = 440, 470 and 500.
        canvas.create_text(150 + (i % 10) * 120, 440 + (i / 10) * 30, label);
    }
    ItemOptions message;
    message.text = "Krupiye As gösteriyor. Ana bahsin yarısı kadar sigorta alabilirsin: $250. "
                   "Krupiyede blackjack varsa 2:1 öder.";
    message.font = Font{"Segoe UI", 12, true};
    message.fill = "#fff7df";
    // The text breaks into lines no wider than 420, centred on x = 700.
    message.wrap_width = 420;
    message.justify = Justify::Center;
    canvas.create_text(700, 120, message);
    // Stippled panel over part of the table.
    ItemOptions veil = shape_options("#000", "");
    veil.stipple = Stipple::Gray75;
    canvas.create_rectangle(500, 330, 900, 520, veil);
    draw_round_rect(canvas, 520, 350, 360, 150, 16, shape_options("#071018", "gold", 3));
}

// A repaint of a table that stands still, as during a card flight or a hover.
void BM_PaintTable(benchmark::State& state) {
    Canvas canvas(nullptr, "#0a0a0a");
    canvas.resize(1400, 950);
    build_table(canvas);
    // A render before the loop keeps any first-paint cost out of the timed repaints.
    canvas.render_to_image();
    state.counters["items"] = double(canvas.items().size());
    for (auto _ : state) {
        QImage image = canvas.render_to_image();
        // Passing the pixel pointer to DoNotOptimize keeps the rendered image from being optimised
        // away.
        benchmark::DoNotOptimize(image.bits());
    }
}
// Nine repetitions are reported only as their mean, median and spread.
BENCHMARK(BM_PaintTable)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The scene rebuilt from scratch and painted once, as after every change of game state.
void BM_BuildAndPaintTable(benchmark::State& state) {
    Canvas canvas(nullptr, "#0a0a0a");
    canvas.resize(1400, 950);
    for (auto _ : state) {
        // Emptying the canvas first keeps the item count fixed; without it every iteration would
        // add another full table on top.
        canvas.delete_items("all");
        build_table(canvas);
        QImage image = canvas.render_to_image();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_BuildAndPaintTable)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
