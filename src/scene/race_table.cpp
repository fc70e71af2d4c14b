#include "scene/race_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/engine.h"
#include "platform/text.h"
#include "scene/card_context.h"
#include "scene/card_renderer.h"
#include "scene/panel_items.h"
#include "scene/still_pictures.h"
#include "ui/round_rect.h"

namespace orvik::race_table {

namespace {

using namespace panel_items;

constexpr std::string_view UI_TEXT = "ui_text";
constexpr double NAME_SIZE = 8;
constexpr double NAME_SMALLEST = 6;
// From the name's left edge to the balance's, less a gap.
constexpr double NAME_WIDTH = 68;
constexpr double ROW_SPACING = 17;
constexpr double LABEL_OFFSET = 86;
constexpr double BOARD_HEIGHT = 92;
// Small enough that the frame's seams pass above the title row and below the last row.
constexpr double BOARD_RADIUS = 8;
// Half the width of a seat's longest line ("EL: 21   $10000   BAHİS: $10000"), with room.
constexpr double LINE_HALF_WIDTH = 170;

const Tags& tags() {
    static const Tags ui{std::string(UI_TEXT)};
    return ui;
}

struct BoardName {
    std::string text;
    Font font;
};

// A name at the largest size down to NAME_SMALLEST that fits its column, so that the board keeps
// its columns; a name too long even then is cut by characters, with a dot.
BoardName board_name(const Canvas& canvas, const std::string& name) {
    for (double size = NAME_SIZE; size >= NAME_SMALLEST; --size)
        if (canvas.measure(name, segoe(size)) <= NAME_WIDTH)
            return {name, segoe(size)};
    std::string cut = name;
    while (text::length(cut) > 1 && canvas.measure(cut + ".", segoe(NAME_SMALLEST)) > NAME_WIDTH)
        cut = text::cut(cut, text::length(cut) - 1);
    return {cut + ".", segoe(NAME_SMALLEST)};
}

// Light text over a black copy one pixel down and right, readable on any cloth; kept as a
// picture, as a seat's lines change only with its hand. The picture is as wide as the longest
// line gets, which spares measuring each line at every redraw.
void shadowed(const TableView& view, Canvas& canvas, double x, double y, const std::string& line,
              std::string_view colour, double size) {
    const Font font = segoe(size);
    const double half_height = canvas.line_spacing(font) / 2 + 2;
    const QString key =
        QStringLiteral("race_line|%1|%2|%3|%4,%5")
            .arg(QString::fromStdString(line), QString::fromUtf8(colour.data(), colour.size()))
            .arg(size)
            .arg(x)
            .arg(y);
    const QRectF box(x - LINE_HALF_WIDTH, y - half_height, 2 * LINE_HALF_WIDTH, 2 * half_height + 1);
    still_pictures(view).place(canvas, key, box, {std::string(UI_TEXT), text_picture_tag(line)},
                               [&](Canvas& blank) {
                                   blank.create_text(x + 1, y + 1, label(line, "black", font, tags()));
                                   blank.create_text(x, y, label(line, colour, font, tags()));
                               });
}

struct BoardRow {
    std::string name;
    std::int64_t balance;
    bool player;
};

void draw_row(Canvas& canvas, double x, double y, double panel_w, const BoardRow& row, std::int64_t target) {
    // A smaller name keeps the row's middle line.
    const BoardName name = board_name(canvas, row.name);
    canvas.create_text(x + 14, y + canvas.line_spacing(segoe(NAME_SIZE)) / 2,
                       label(name.text, row.player ? "#fff7df" : "#b8d7ff", name.font, tags(), Anchor::W));
    canvas.create_text(x + 86, y, label(text::dollars(row.balance), "#f1c40f", segoe(8), tags(), Anchor::NW));
    const double bx = x + 154;
    const double bw = std::max(96.0, panel_w - 172);
    canvas.create_rectangle(bx, y + 4, bx + bw, y + 12, shape("#1a2833", "#31475c", tags()));
    canvas.create_rectangle(bx, y + 4, bx + bw * race_progress_ratio(row.balance, target), y + 12,
                            shape(row.player ? "#2ecc71" : "#3498db", "", tags()));
}

struct Board {
    double x;
    double y;
    double width;
};

Board board_at(double w) {
    return {.x = std::max(28.0, static_cast<double>(static_cast<int>(w * 0.03))),
            .y = 18,
            .width = std::min(360.0, std::max(310.0, static_cast<double>(static_cast<int>(w * 0.19))))};
}

} // namespace

double seat_x(int seat, double w) {
    const double cx = w / 2;
    return seat == 0 ? std::max(70.0, cx - 390) : std::min(w - 230, cx + 260);
}

double seat_y(double h) {
    return h * 0.45;
}

double race_progress_ratio(std::int64_t balance, std::int64_t target) {
    return std::clamp(static_cast<double>(balance) / static_cast<double>(std::max<std::int64_t>(1, target)),
                      0.0, 1.0);
}

void draw_race_scoreboard(const TableView& view, double w, double /*h*/) {
    if (view.race.ai_players.empty() || !view.widgets.canvas)
        return;
    const std::int64_t target = view.race.target_balance;
    std::vector<BoardRow> rows{{"SEN", view.round.balance, true}};
    for (const RaceOpponent& ai : view.race.ai_players)
        rows.push_back({ai.name, ai.balance, false});

    const std::string title = "YARIŞ";
    const std::string goal = "Hedef " + text::dollars(target);
    const Board board = board_at(w);
    // The board changes only with a balance, so it is kept as a picture, which names its lines.
    QString key = QStringLiteral("race_board|%1|%2").arg(board.width).arg(target);
    Tags shown{std::string(UI_TEXT), text_picture_tag(title), text_picture_tag(goal)};
    for (const BoardRow& row : rows) {
        key += QStringLiteral("|%1|%2").arg(QString::fromStdString(row.name)).arg(row.balance);
        shown.push_back(text_picture_tag(board_name(*view.widgets.canvas, row.name).text));
        shown.push_back(text_picture_tag(text::dollars(row.balance)));
    }
    still_pictures(view).place(
        *view.widgets.canvas, key, QRectF(board.x - 1, board.y - 1, board.width + 7, BOARD_HEIGHT + 8),
        std::move(shown), [&](Canvas& canvas) {
            const double x = board.x;
            const double y = board.y;
            draw_round_rect(canvas, x + 4, y + 5, board.width, BOARD_HEIGHT, BOARD_RADIUS,
                            shape("#000000", "", tags()));
            draw_round_rect(canvas, x, y, board.width, BOARD_HEIGHT, BOARD_RADIUS,
                            shape("#05090d", "#d4af37", tags(), 2));
            canvas.create_text(x + 14, y + 10, label(title, "gold", georgia(10), tags(), Anchor::NW));
            canvas.create_text(x + board.width - 14, y + 11,
                               label(goal, "#d7c27a", segoe(8), tags(), Anchor::NE));
            for (std::size_t i = 0; i < rows.size(); ++i)
                draw_row(canvas, x, y + 35 + static_cast<double>(i) * ROW_SPACING, board.width, rows[i],
                         target);
        });
}

void draw_race_ai_players(const TableView& view, double w, double h) {
    if (view.race.ai_players.empty() || !view.widgets.canvas)
        return;
    Canvas& canvas = *view.widgets.canvas;
    const CardDrawContext cards = card_context::for_cards_at_rest(view, canvas);
    const double y = seat_y(h);
    for (std::size_t k = 0; k < view.race.ai_players.size(); ++k) {
        const RaceOpponent& ai = view.race.ai_players[k];
        const double x = seat_x(static_cast<int>(k), w);
        const double lx = x + LABEL_OFFSET;
        shadowed(view, canvas, lx, y - 22, ai.name + " - " + ai.personality_label, "#d7f3ff", 10);
        draw_card_row(cards, x, y, SEAT_CARD_SPACING, ai.hand);
        if (!ai.result.empty())
            shadowed(view, canvas, lx, y + 162, ai.result, "#f1c40f", 9);
        const int score = ai.hand.empty() ? 0 : BlackjackEngine::calc_score(ai.hand);
        std::string line = "EL: " + std::to_string(score) + "   " + text::dollars(ai.balance);
        if (ai.bet != 0)
            line += "   BAHİS: " + text::dollars(ai.bet);
        shadowed(view, canvas, lx, y + 142, line, score > 21 ? "#ff5555" : "#d7f3ff", 10);
    }
}

} // namespace orvik::race_table
