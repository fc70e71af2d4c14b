// The KLASİK and RETRO card backs: pixel art on the 95 x 135 grid of a card, stored at twice that
// size in whole 2 x 2 blocks, so that the game's nearest-neighbour scaling to the card gives back
// every pixel and the zoomed preview has more to work with.
#include "pictures.h"

#include <cmath>
#include <random>

#include <QPainter>

namespace orvik::asset_painter {

namespace {

constexpr int CARD_W = 95;
constexpr int CARD_H = 135;
constexpr int PIXEL_SCALE = 2;

QImage blank_card() {
    QImage card(CARD_W, CARD_H, QImage::Format_ARGB32);
    card.fill(Qt::transparent);
    return card;
}

// A rectangle with its corners cut in steps, as pixel art rounds them; `cut` pixels deep.
void stepped_rect(QPainter& p, int x, int y, int w, int h, int cut, const QColor& colour) {
    for (int row = 0; row < h; ++row) {
        const int from_edge = std::min(row, h - 1 - row);
        const int inset = from_edge < cut ? cut - from_edge : 0;
        p.fillRect(x + inset, y + row, w - 2 * inset, 1, colour);
    }
}

// A pixel-art spade filling roughly a size x size box centred on (cx, cy).
void spade(QPainter& p, int cx, int cy, int size, const QColor& colour) {
    const int r = size / 4;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPolygon point;
    point << QPoint(cx, cy - size / 2) << QPoint(cx + size / 2, cy + r / 2)
          << QPoint(cx - size / 2, cy + r / 2);
    p.drawPolygon(point);
    p.drawEllipse(QPoint(cx - r, cy + r / 2), r, r);
    p.drawEllipse(QPoint(cx + r, cy + r / 2), r, r);
    QPolygon stem;
    stem << QPoint(cx, cy + r / 2) << QPoint(cx + r, cy + size / 2) << QPoint(cx - r, cy + size / 2);
    p.drawPolygon(stem);
}

// Green felt in a diamond lattice inside a cream border, a gold frame, and a spade medallion.
QImage classic_pixels() {
    QImage card = blank_card();
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor cream("#f4ecd6");
    const QColor felt("#1d6a2c");
    const QColor lattice("#2f8a3f");
    const QColor gold("#d4af37");
    const QColor dark("#0f3d18");

    stepped_rect(p, 1, 1, CARD_W - 2, CARD_H - 2, 4, cream);
    stepped_rect(p, 6, 6, CARD_W - 12, CARD_H - 12, 2, felt);
    p.setClipRect(7, 7, CARD_W - 14, CARD_H - 14);
    p.setPen(lattice);
    for (int d = -CARD_H; d < CARD_W + CARD_H; d += 8) {
        p.drawLine(d, 0, d + CARD_H, CARD_H);
        p.drawLine(d, 0, d - CARD_H, CARD_H);
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(gold);
    p.drawRect(9, 9, CARD_W - 19, CARD_H - 19);
    p.setPen(dark);
    p.drawRect(10, 10, CARD_W - 21, CARD_H - 21);

    const QPoint centre(CARD_W / 2, CARD_H / 2);
    p.setPen(gold);
    p.setBrush(dark);
    p.drawEllipse(centre, 21, 27);
    p.setPen(cream);
    p.setBrush(felt);
    p.drawEllipse(centre, 18, 24);
    spade(p, centre.x(), centre.y() - 1, 22, cream);
    for (const QPoint corner : {QPoint(14, 14), QPoint(CARD_W - 15, 14), QPoint(14, CARD_H - 15),
                                QPoint(CARD_W - 15, CARD_H - 15)}) {
        p.fillRect(corner.x() - 1, corner.y() - 2, 3, 5, gold);
        p.fillRect(corner.x() - 2, corner.y() - 1, 5, 3, gold);
    }
    return card;
}

// A synthwave night: stars over a striped sun going down behind a neon grid.
QImage retro_pixels() {
    QImage card = blank_card();
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor cyan("#00e5ff");
    const QColor magenta("#ff2bd6");
    const QColor night("#12052a");
    const QColor dusk("#3a0b52");

    stepped_rect(p, 1, 1, CARD_W - 2, CARD_H - 2, 4, cyan);
    stepped_rect(p, 3, 3, CARD_W - 6, CARD_H - 6, 3, night);
    const int horizon = 78;
    for (int y = 48; y < horizon; y += 6) // bands of dusk, thicker toward the horizon
        p.fillRect(4, y, CARD_W - 8, 1 + (y - 48) / 10, dusk);

    std::mt19937 stars(1986);
    std::uniform_int_distribution<int> sx(6, CARD_W - 7);
    std::uniform_int_distribution<int> sy(6, 44);
    for (int i = 0; i < 26; ++i)
        p.fillRect(sx(stars), sy(stars), 1, 1, i % 5 == 0 ? cyan : QColor("#fff4fb"));

    // The sun row by row: magenta at the top warming to orange, cut by gaps that widen downward.
    const int sun_x = CARD_W / 2;
    constexpr int SUN_R = 26;
    const QColor sun_bands[] = {QColor("#ff2bd6"), QColor("#ff4fa8"), QColor("#ff7a6b"), QColor("#ffb13b")};
    for (int y = horizon - SUN_R; y < horizon; ++y) {
        const int depth = y - (horizon - SUN_R); // 0 at the top
        const bool gap = depth > SUN_R / 2 && (horizon - y) % 5 < 1 + depth / 12;
        if (gap)
            continue;
        const int half = static_cast<int>(std::sqrt(double(SUN_R * SUN_R - (horizon - y) * (horizon - y))));
        p.fillRect(sun_x - half, y, 2 * half + 1, 1, sun_bands[depth * 4 / SUN_R]);
    }

    p.fillRect(4, horizon, CARD_W - 8, CARD_H - 4 - horizon, night);
    p.setPen(cyan);
    for (double step = 3; horizon + step < CARD_H - 4; step *= 1.6)
        p.drawLine(4, horizon + static_cast<int>(step), CARD_W - 5, horizon + static_cast<int>(step));
    // The rails start a little below the horizon, where they would merge into one blot.
    p.setClipRect(4, horizon + 6, CARD_W - 8, CARD_H - 10 - horizon);
    for (int x = -141; x <= CARD_W + 141; x += 24)
        p.drawLine(sun_x, horizon, x, CARD_H + 20);
    p.setClipping(false);
    p.setPen(magenta);
    p.drawLine(4, horizon, CARD_W - 5, horizon);
    return card;
}

QImage in_blocks(const QImage& card) {
    return card.scaled(card.size() * PIXEL_SCALE, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage classic_back() {
    return in_blocks(classic_pixels());
}

QImage retro_back() {
    return in_blocks(retro_pixels());
}

} // namespace orvik::asset_painter
