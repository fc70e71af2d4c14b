/*
 * Paints the 1920 x 1080 menu backdrop: a green radial ground, then staggered rows of gold
 * half-disc fans. Each row overlaps the bottom of the row above, forming a scale pattern.
 */
#include "pictures.h"

#include <cmath>

#include <QPainter>
#include <QRadialGradient>

namespace orvik::asset_painter {

namespace {

constexpr int BACKDROP_W = 1920;
constexpr int BACKDROP_H = 1080;

} // namespace

// A casino carpet of gold fans on deep green. The game darkens it to a quarter, so it is drawn
// bright enough to read through that.
QImage menu_backdrop() {
    QImage image(BACKDROP_W, BACKDROP_H, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A radius of 1344 px exceeds the half-diagonal of about 1101 px, so even the corners stop
    // short of the outer colour.
    QRadialGradient ground(BACKDROP_W / 2.0, BACKDROP_H / 2.0, BACKDROP_W * 0.7);
    ground.setColorAt(0, QColor("#1c6b4c"));
    ground.setColorAt(1, QColor("#07261b"));
    p.fillRect(image.rect(), ground);

    constexpr double R = 60; // the radius of one fan
    const QColor gold("#e0bd5a");
    const QColor gold_dim("#9c7c2c");
    // Rows are 30 px apart and start one row above the top, so rows -1 to 37 cover y -30 to 1110.
    for (int row = -1; row * R / 2 < BACKDROP_H + R; ++row) {
        const double y = row * R / 2;
        // Odd rows, -1 included, shift by R to sit between the fans above.
        const double shift = row % 2 == 0 ? 0 : R;
        for (double x = -R + shift; x < BACKDROP_W + R; x += 2 * R) {
            const QRectF outer(x - R, y - R, 2 * R, 2 * R);
            p.setPen(QPen(gold, 3));
            p.setBrush(QColor("#0c3a29"));
            // Qt angles count sixteenths of a degree anticlockwise from three o'clock, so this is
            // the upper half-disc.
            p.drawPie(outer, 0, 180 * 16);
            p.setPen(QPen(gold_dim, 1.5));
            // Rings of radius 45, 34.2, 23.4 and 12.6 px.
            for (double ring = R * 0.75; ring > R * 0.2; ring -= R * 0.18)
                p.drawArc(QRectF(x - ring, y - ring, 2 * ring, 2 * ring), 0, 180 * 16);
            for (int ray = 1; ray < 6; ++ray) {
                const double a = M_PI * ray / 6;
                p.drawLine(QPointF(x + std::cos(a) * R * 0.2, y - std::sin(a) * R * 0.2),
                           QPointF(x + std::cos(a) * R * 0.93, y - std::sin(a) * R * 0.93));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(gold);
            p.drawEllipse(QPointF(x, y), 4, 4);
        }
    }
    return image;
}

} // namespace orvik::asset_painter
