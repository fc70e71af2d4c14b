// Keys: three car keys, each told apart by its era and colours rather than by any maker's badge,
// and the casino's room key on its tag.
#include "kit.h"
#include "pictures.h"

#include <array>

namespace orvik::asset_painter {

namespace {

// A split ring of steel wire.
void key_ring(QPainter& p, QPointF centre, double radius) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(STEEL_EDGE, 20));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(
        metal(centre - QPointF(radius, radius), centre + QPointF(radius, radius), STEEL_DARK, STEEL_LIGHT),
        12));
    p.drawEllipse(centre, radius, radius);
}

// A key blade from x = 0 to `length` along the current x axis, cut with teeth on its lower edge or
// with the wavy groove of a laser-cut key.
void blade(QPainter& p, double length, double width, bool teeth) {
    const double h = width / 2;
    QPainterPath outline;
    outline.moveTo(0, -h);
    outline.lineTo(length - 34, -h);
    outline.lineTo(length, -h + 22);
    outline.lineTo(length, h - 14);
    if (teeth) {
        for (double x = length - 20; x > 40; x -= 38) {
            outline.lineTo(x, h);
            outline.lineTo(x - 14, h - 16);
            outline.lineTo(x - 24, h - 16);
        }
        outline.lineTo(0, h);
    } else {
        outline.lineTo(length - 14, h);
        outline.lineTo(0, h);
    }
    outline.closeSubpath();
    fill(p, outline, metal(QPointF(0, -h), QPointF(0, h), STEEL_DARK, STEEL_LIGHT), STEEL_EDGE, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 80, 90, 200), 5, Qt::SolidLine, Qt::RoundCap));
    if (teeth) {
        p.drawLine(QPointF(14, -h / 4), QPointF(length - 44, -h / 4));
    } else {
        QPainterPath groove;
        groove.moveTo(14, 0);
        for (double x = 14; x < length - 60; x += 60)
            groove.cubicTo(x + 20, -h / 2, x + 40, h / 2, x + 60, 0);
        p.drawPath(groove);
    }
}

// Plastic of a car key: dark, but edged light enough to stand out from the cloth and the trim.
QLinearGradient key_plastic(const QRectF& r) {
    return ramp(r.topLeft(), r.bottomLeft(),
                {{0, QColor("#5d636b")}, {0.45, QColor("#34383e")}, {1, QColor("#1f2226")}});
}
const QColor PLASTIC_EDGE("#a2a9b2");

void round_button(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    fill(p, oval(centre, radius, radius),
         ramp(centre - QPointF(0, radius), centre + QPointF(0, radius),
              {{0, colour.lighter(140)}, {1, colour.darker(130)}}),
         colour.darker(170), 3);
}

// An old car key with a black head, and a separate remote of the same years on the ring.
void old_car_key(QPainter& p) {
    const QPointF ring(205, 118);
    p.save();
    p.translate(ring + QPointF(-40, 68));
    p.rotate(104);
    const QRectF fob(28, -66, 250, 132);
    fill(p, rounded(QRectF(0, -22, 60, 44), 18), key_plastic(QRectF(0, -22, 60, 44)), PLASTIC_EDGE, 4);
    fill(p, rounded(fob, 34), key_plastic(fob), PLASTIC_EDGE, 5);
    round_button(p, QPointF(120, 0), 34, QColor("#d33a2c"));
    round_button(p, QPointF(205, 0), 34, QColor("#8a9098"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#ff4a3a"));
    p.drawEllipse(QPointF(60, 36), 8, 8);
    p.restore();

    p.save();
    p.translate(ring + QPointF(44, 60));
    p.rotate(58);
    const QRectF head(0, -78, 190, 156);
    QPainterPath bow;
    bow.addRoundedRect(head, 62, 62);
    p.translate(188, 0);
    blade(p, 300, 66, true);
    p.translate(-188, 0);
    fill(p, bow.subtracted(oval(QPointF(34, 0), 17, 17)), key_plastic(head), PLASTIC_EDGE, 5);
    gloss(p, bow, head.topLeft(), head.topLeft() + QPointF(0, 70), 70);
    p.setPen(QPen(QColor("#6b7179"), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(head.adjusted(70, 30, -22, -30), 22, 22);
    p.restore();

    key_ring(p, ring, 86);
}

// A modern keyless fob: a glossy black pebble framed in chrome, with three buttons.
void luxury_fob(QPainter& p) {
    const QPointF ring(250, 96);
    key_ring(p, ring, 72);
    p.save();
    p.translate(300, 410);
    p.rotate(-18);
    const QRectF link(-34, -262, 68, 96);
    fill(p, rounded(link, 26), metal(link.topLeft(), link.topRight(), STEEL_DARK, STEEL_LIGHT), STEEL_EDGE,
         4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2a2e33"));
    p.drawEllipse(QPointF(0, -236), 14, 14);
    const QRectF body(-130, -200, 260, 420);
    const QPainterPath pebble = rounded(body, 96);
    fill(p, pebble, metal(body.topLeft(), body.topRight(), STEEL_DARK, STEEL_LIGHT), STEEL_EDGE, 4);
    const QRectF face = body.adjusted(22, 22, -22, -22);
    const QPainterPath face_shape = rounded(face, 78);
    fill(p, face_shape,
         ramp(face.topLeft(), face.bottomRight(),
              {{0, QColor("#4a5058")}, {0.4, QColor("#1b1d21")}, {1, QColor("#0f1013")}}),
         QColor("#c9d0d7"), 3);
    gloss(p, face_shape, face.topLeft(), face.topLeft() + QPointF(120, 120), 110);
    // Lock, unlock and boot, each with a light symbol.
    const QColor mark("#e9eef3");
    for (int i = 0; i < 3; ++i) {
        const QPointF c(0, -95 + i * 110);
        p.setBrush(QColor("#2d3137"));
        p.setPen(QPen(metal(c - QPointF(40, 40), c + QPointF(40, 40), STEEL_DARK, STEEL_LIGHT), 8));
        p.drawEllipse(c, 40, 40);
        p.setPen(QPen(mark, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        if (i < 2) {
            p.drawRect(QRectF(c.x() - 15, c.y() - 4, 30, 22));
            QPainterPath shackle;
            shackle.moveTo(c + QPointF(-10, -4));
            shackle.lineTo(c + QPointF(-10, -14));
            shackle.arcTo(QRectF(c.x() - 10, c.y() - 24, 20, 20), 180, -180);
            if (i == 0)
                shackle.lineTo(c + QPointF(10, -4));
            p.drawPath(shackle);
        } else {
            p.drawLine(c + QPointF(-18, 10), c + QPointF(18, 10));
            p.drawLine(c + QPointF(-18, 10), c + QPointF(-10, -12));
            p.drawLine(c + QPointF(-10, -12), c + QPointF(14, -12));
            p.drawLine(c + QPointF(14, -12), c + QPointF(18, 10));
        }
    }
    p.restore();
}

// A flip key with its blade out and a round yellow badge on the head.
void flip_key(QPainter& p) {
    const QPointF ring(118, 118);
    p.save();
    p.translate(ring);
    p.rotate(48);
    p.translate(300, 0);
    blade(p, 290, 62, false);
    p.translate(-300, 0);
    const QRectF head(48, -96, 262, 192);
    const QPainterPath shell = rounded(head, 88);
    fill(p, shell, key_plastic(head), PLASTIC_EDGE, 5);
    gloss(p, shell, head.topLeft(), head.topLeft() + QPointF(0, 90), 80);
    const QPointF badge(142, 0);
    fill(p, oval(badge, 58, 58),
         ramp(badge - QPointF(0, 58), badge + QPointF(0, 58),
              {{0, QColor("#ffe45a")}, {1, QColor("#e0a800")}}),
         QColor("#fff2a6"), 5);
    p.setPen(QPen(QColor("#b88600"), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(badge, 40, 40);
    round_button(p, QPointF(250, -44), 24, QColor("#6d747c"));
    round_button(p, QPointF(250, 44), 24, QColor("#6d747c"));
    p.restore();
    key_ring(p, ring, 74);
}

// The suite's key: a platinum key tied to a purple enamel tag that reads "SUITE 777".
void casino_key(QPainter& p) {
    const QColor platinum_dark("#7f8896"), platinum_light("#f7f8fb");
    p.save();
    p.translate(200, 215);
    p.rotate(-7);
    const QRectF tag(-185, -140, 370, 280);
    const QPainterPath plate = rounded(tag, 60);
    fill(p, plate, metal(tag.topLeft(), tag.bottomRight(), platinum_dark, platinum_light), QColor("#5c6572"),
         4);
    // The enamel leaves the right end bare for the ring's hole.
    const QRectF enamel = tag.adjusted(20, 20, -78, -20);
    const QPainterPath enamel_shape = rounded(enamel, 44);
    fill(p, enamel_shape,
         ramp(enamel.topLeft(), enamel.bottomLeft(), {{0, QColor("#5b2590")}, {1, QColor("#26093f")}}),
         QColor("#c8ccd6"), 3);
    gloss(p, enamel_shape, enamel.topLeft(), enamel.topLeft() + QPointF(0, 110), 70);
    label(p, QRectF(enamel.left(), enamel.top() + 10, enamel.width(), 70), "SUITE", QColor("#eef0f6"), 56);
    label(p, QRectF(enamel.left(), enamel.top() + 72, enamel.width(), 150), "777", QColor("#ffd45a"), 128,
          QFont::Black);
    p.setPen(QPen(metal(QPointF(150, -40), QPointF(190, 40), platinum_dark, platinum_light), 10));
    p.setBrush(QColor("#1b0630"));
    p.drawEllipse(QPointF(150, 0), 18, 18);
    p.restore();

    // The key lies to the right of the tag, its bow on the ring.
    const QPointF bow_c(448, 236);
    p.save();
    p.translate(bow_c);
    p.rotate(8);
    p.scale(1.15, 1.15);
    const QLinearGradient platinum = metal(QPointF(0, -20), QPointF(0, 20), platinum_dark, platinum_light);
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(40, -17, 184, 34), 10, 10);
    shaft.addRect(QRectF(158, 10, 24, 48));
    shaft.addRect(QRectF(192, 10, 32, 62));
    fill(p, shaft.simplified(), platinum, QColor("#5c6572"), 4);
    QPainterPath clover;
    for (const QPointF leaf : {QPointF(0, -22), QPointF(22, 0), QPointF(0, 22), QPointF(-22, 0)})
        clover.addEllipse(leaf, 17, 17);
    fill(p, oval(QPointF(0, 0), 68, 68).subtracted(clover.simplified()),
         metal(QPointF(-68, -68), QPointF(68, 68), platinum_dark, platinum_light), QColor("#5c6572"), 4);
    p.restore();
    key_ring(p, QPointF(374, 240), 50);
}

} // namespace

std::span<const Photo> key_photos() {
    static const std::array<Photo, 4> photos{{
        {"TOFAS_ANAHTAR", [] { return photo(600, 660, old_car_key); }},
        {"BMW_ANAHTAR", [] { return photo(560, 680, luxury_fob); }},
        {"RENAULT_ANAHTAR", [] { return photo(620, 660, flip_key); }},
        {"PLATIN_CASINO_ANAHTARI", [] { return photo(720, 440, casino_key); }},
    }};
    return photos;
}

} // namespace orvik::asset_painter
