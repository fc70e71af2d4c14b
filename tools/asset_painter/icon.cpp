#include "kit.h"
#include "pictures.h"

namespace orvik::asset_painter {

namespace {

constexpr int ICON_SIZE = 256;

// A card lying at `angle` degrees about its centre, its rank and suit in the top-left corner and
// the suit large in the middle.
void card(QPainter& p, QPointF centre, double angle, const QString& rank, const QString& suit,
          const QColor& ink) {
    constexpr double W = 104, H = 148;
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF face(-W / 2, -H / 2, W, H);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(rounded(face.translated(4, 6), 10));
    fill(p, rounded(face, 10),
         ramp(face.topLeft(), face.bottomRight(), {{0, QColor("#ffffff")}, {1, QColor("#ece6d6")}}),
         QColor("#8a7a55"), 2);
    label(p, QRectF(face.left() + 6, face.top() + 4, 34, 30), rank, ink, 26);
    label(p, QRectF(face.left() + 6, face.top() + 30, 34, 26), suit, ink, 22);
    label(p, face.adjusted(0, 16, 0, 0), suit, ink, 66);
    p.restore();
}

} // namespace

// The game's icon for the desktop: an ace and a king on the green felt in a gold frame, drawn
// for 256 pixels and scaled as drawn, so that each size is sharp and the icon fills its square
// whole, as the icon theme's folders of that size expect.
QImage icon(int size) {
    QImage square(size, size, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter p(&square);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    p.scale(double(size) / ICON_SIZE, double(size) / ICON_SIZE);
    const QRectF tile(8, 8, ICON_SIZE - 16, ICON_SIZE - 16);
    QRadialGradient felt(tile.center(), tile.width() * 0.7);
    felt.setColorAt(0, QColor("#1f7a50"));
    felt.setColorAt(1, QColor("#0a3322"));
    fill(p, rounded(tile, 44), felt, GOLD_EDGE, 3);
    p.setPen(QPen(metal(tile.topLeft(), tile.bottomRight(), GOLD_DARK, GOLD_LIGHT), 9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(tile.adjusted(9, 9, -9, -9), 36));
    card(p, QPointF(106, 136), -12, "K", QString::fromUtf8("♥"), QColor("#c0392b"));
    card(p, QPointF(152, 126), 10, "A", QString::fromUtf8("♠"), QColor("#111111"));
    return square;
}

} // namespace orvik::asset_painter
