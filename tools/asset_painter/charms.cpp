// Things kept on the table for luck or company: a glass of whisky on ice, amber and devil's prayer
// beads, an evil eye bead, a red 13 okey tile and a single pistol cartridge.
#include "kit.h"
#include "pictures.h"

#include <array>
#include <tuple>

#include <QRadialGradient>

namespace orvik::asset_painter {

namespace {

// A rocks glass of whisky with two ice cubes, its thick base cut in a lattice.
void whisky(QPainter& p) {
    const QColor glass_edge(220, 236, 246, 235);
    const QPainterPath glass = shape({{50, 110}, {550, 110}, {520, 574}, {80, 574}})
                                   .united(oval({300, 110}, 250, 56))
                                   .united(oval({300, 574}, 220, 48));
    fill(p, glass, QColor(230, 242, 250, 60), glass_edge, 5);

    const auto band = [](double top, double bottom) {
        return shape({{0, top}, {600, top}, {600, bottom}, {0, bottom}});
    };
    const QPainterPath surface = oval({300, 330}, 234, 50);
    const QPainterPath liquid =
        glass.intersected(band(330, 506)).united(surface).united(oval({300, 506}, 212, 44));
    fill(p, liquid,
         ramp(QPointF(0, 280), QPointF(0, 550),
              {{0, QColor("#f2ab42")}, {0.5, QColor("#c9731a")}, {1, QColor("#8f480a")}}),
         QColor("#f7c46e"), 3);

    // Ice: the parts under the surface are seen through the whisky.
    const auto cube = [&](QPointF centre, double angle, double size) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        const QRectF r(-size / 2, -size / 2, size, size);
        fill(p, rounded(r, 22),
             ramp(r.topLeft(), r.bottomRight(),
                  {{0, QColor(255, 255, 255, 235)}, {1, QColor(185, 220, 240, 210)}}),
             QColor(255, 255, 255, 240), 4);
        p.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft() + QPointF(24, 26), r.topLeft() + QPointF(size - 40, 26));
        p.restore();
    };
    cube({205, 300}, -14, 132);
    cube({378, 288}, 16, 124);
    p.save();
    p.setClipPath(liquid.intersected(band(340, 700)));
    p.fillRect(QRectF(0, 330, 600, 300), QColor(200, 110, 20, 120));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 214, 140, 220), 4));
    p.drawPath(surface);

    // The heavy base.
    const QPainterPath base = glass.intersected(band(512, 700));
    fill(p, base, QColor(220, 238, 250, 120), Qt::transparent, 0);
    p.save();
    p.setClipPath(base);
    p.setPen(QPen(QColor(255, 255, 255, 130), 4));
    for (double x = 40; x < 600; x += 48) {
        p.drawLine(QPointF(x, 500), QPointF(x + 100, 630));
        p.drawLine(QPointF(x, 500), QPointF(x - 100, 630));
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(glass_edge, 6));
    p.drawEllipse(QPointF(300, 110), 250, 56);
    p.setPen(QPen(QColor(255, 255, 255, 120), 3));
    p.drawEllipse(QPointF(300, 112), 232, 46);
    gloss(p, glass, QPointF(60, 0), QPointF(150, 0), 170);
    p.fillRect(QRectF(470, 150, 22, 360), QColor(255, 255, 255, 90));
}

// Prayer beads spaced evenly along a loop, its two ends left free for the head bead, with two
// smaller spacer beads parting them in thirds.
void beads_along(QPainter& p, const QPainterPath& loop, int count, double radius, const QColor& bead_colour,
                 const QColor& spacer, const QColor& thread, const QColor& rim) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(thread, 6));
    p.drawPath(loop);
    for (int i = 0; i < count; ++i) {
        const double t = 0.035 + 0.93 * i / (count - 1);
        const QPointF at = loop.pointAtPercent(loop.percentAtLength(loop.length() * t));
        const bool is_spacer = i == count / 3 || i == count - 1 - count / 3;
        const double r = is_spacer ? radius * 0.8 : radius;
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawEllipse(at, r + 4, r + 4);
        bead(p, at, r, is_spacer ? spacer : bead_colour);
    }
}

// A loop of 33 amber beads with a long head bead and a silk tassel.
void amber_beads(QPainter& p) {
    QPainterPath loop;
    loop.moveTo(320, 468);
    loop.cubicTo(50, 430, 20, 52, 320, 44);
    loop.cubicTo(620, 52, 590, 430, 320, 468);
    const QColor amber("#e8900f");
    for (int i = 0; i < 14; ++i) {
        const double spread = (i - 6.5) * 7;
        p.setPen(QPen(i % 3 ? QColor("#c8902e") : QColor("#8f5a12"), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(320, 596), QPointF(320 + spread, 652));
    }
    fill(p, rounded(QRectF(298, 580, 44, 26), 8), metal({298, 0}, {342, 0}, STEEL_DARK, STEEL_LIGHT),
         STEEL_EDGE, 3);
    beads_along(p, loop, 33, 27, amber, QColor("#c0c8d0"), QColor("#8f5a12"), QColor("#ffd27a"));
    const QRectF head(292, 470, 56, 116);
    const QPainterPath imame = rounded(head, 26);
    fill(p, imame,
         ramp(head.topLeft(), head.topRight(),
              {{0, amber.darker(170)}, {0.4, amber.lighter(140)}, {1, amber.darker(190)}}),
         amber.lighter(125), 3);
    gloss(p, imame, head.topLeft(), head.topLeft() + QPointF(26, 0), 160);
}

// Dark red beads on a loop lying sideways, an obsidian head bead, and a tassel of flames.
void devil_beads(QPainter& p) {
    QPainterPath loop;
    loop.moveTo(462, 240);
    loop.cubicTo(430, 6, 26, 0, 30, 240);
    loop.cubicTo(26, 480, 430, 474, 462, 240);
    const QColor garnet("#9e1010");

    beads_along(p, loop, 33, 26, garnet, QColor("#2a2a2e"), QColor("#5a0c0c"), QColor("#ff8a3c"));
    const QRectF head(462, 214, 110, 52);
    const QPainterPath imame = rounded(head, 24);
    fill(p, imame,
         ramp(head.topLeft(), head.bottomLeft(),
              {{0, QColor("#5a5560")}, {0.45, QColor("#1a1a1f")}, {1, QColor("#3a0a0a")}}),
         QColor("#e0452a"), 4);
    // The tassel is a fire rising from the head bead's end, red at its rim.
    fill(p, flame(QPointF(624, 280), 170, 262),
         ramp(QPointF(0, 20), QPointF(0, 280), {{0, QColor("#ff3a1a")}, {1, QColor("#8e0c0c")}}),
         QColor("#ff6a2a"), 3);
    for (const auto& [base, width, height] : {std::tuple{QPointF(590, 262), 80.0, 130.0},
                                              {QPointF(660, 262), 76.0, 140.0},
                                              {QPointF(624, 268), 110.0, 210.0}})
        fill(p, flame(base, width, height), fire(base, height), QColor("#ff5a1a"), 3);
}

// A blue glass evil eye: dark blue, white, light blue and the black pupil, on a small ring.
void evil_eye(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(STEEL_EDGE, 18));
    p.drawEllipse(QPointF(300, 44), 28, 28);
    p.setPen(QPen(metal({272, 16}, {328, 72}, GOLD_DARK, GOLD_LIGHT), 11));
    p.drawEllipse(QPointF(300, 44), 28, 28);

    const QPointF c(300, 350);
    QRadialGradient cobalt(c, 285);
    cobalt.setColorAt(0, QColor("#2f6fe6"));
    cobalt.setColorAt(0.8, QColor("#1446b8"));
    cobalt.setColorAt(1, QColor("#0c2f86"));
    fill(p, oval(c, 280, 280), cobalt, QColor("#7aa6f5"), 8);
    fill(p, oval(c, 172, 172), QColor("#f7fbff"), QColor("#dce8f8"), 3);
    QRadialGradient iris(c, 120);
    iris.setColorAt(0, QColor("#8fd3ff"));
    iris.setColorAt(1, QColor("#2c8fe6"));
    fill(p, oval(c, 120, 120), iris, QColor("#1f6fc0"), 3);
    fill(p, oval(c, 60, 60), QColor("#0c0e18"), QColor("#1d2440"), 3);
    QPainterPath shine = oval(c + QPointF(-110, -130), 120, 70);
    QTransform tilt;
    tilt.translate(c.x() - 110, c.y() - 130);
    tilt.rotate(-35);
    tilt.translate(-(c.x() - 110), -(c.y() - 130));
    gloss(p, tilt.map(shine), c + QPointF(-180, -200), c + QPointF(-60, -60), 200);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-20, -22), 13, 13);
}

// An ivory okey tile, a red 13 over its little circle, its thickness showing below.
void okey_tile(QPainter& p) {
    const QRectF face(30, 20, 410, 570);
    fill(p, rounded(face.translated(14, 34), 44),
         ramp(QPointF(0, 300), QPointF(0, 640), {{0, QColor("#d8caa2")}, {1, QColor("#b3a278")}}),
         QColor("#8f805a"), 4);
    const QPainterPath top = rounded(face, 44);
    fill(p, top, ramp(face.topLeft(), face.bottomRight(), {{0, QColor("#fffdf4")}, {1, QColor("#eee4c8")}}),
         QColor("#c2b48c"), 4);
    const QColor red("#d3121c");
    label(p, QRectF(face.left(), face.top() + 50, face.width(), 300), "13", red, 250, QFont::Black);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(red, 16));
    p.drawEllipse(QPointF(face.center().x(), 450), 46, 46);
    gloss(p, top, face.topLeft(), face.topLeft() + QPointF(0, 180), 110);
}

// A pistol cartridge lying at a slant: a brass case and a copper round-nosed bullet.
void cartridge(QPainter& p) {
    p.translate(340, 340);
    p.rotate(-40);
    const QColor brass_dark("#8a6414"), brass_light("#f6d77a"), brass_edge("#5f450d");
    const auto brass = [&](double h) {
        return metal(QPointF(0, -h), QPointF(0, h), brass_dark, brass_light);
    };
    QPainterPath bullet;
    bullet.moveTo(40, -106);
    bullet.lineTo(130, -106);
    bullet.cubicTo(250, -106, 350, -40, 350, 0);
    bullet.cubicTo(350, 40, 250, 106, 130, 106);
    bullet.lineTo(40, 106);
    bullet.closeSubpath();
    fill(p, bullet, metal(QPointF(0, -106), QPointF(0, 106), QColor("#7a3510"), QColor("#f7b07c")),
         QColor("#5a260b"), 4);
    fill(p, shape({{-296, -115}, {70, -110}, {70, 110}, {-296, 115}}), brass(115), brass_edge, 4);
    fill(p, shape({{-318, -96}, {-294, -96}, {-294, 96}, {-318, 96}}), brass(96), brass_edge, 4);
    fill(p, rounded(QRectF(-350, -115, 34, 230), 8), brass(115), brass_edge, 4);
    p.setPen(QPen(brass_edge, 5));
    p.drawLine(QPointF(62, -110), QPointF(62, 110));
}

} // namespace

std::span<const Photo> charm_photos() {
    static const std::array<Photo, 6> photos{{
        {"VISKI", [] { return photo(600, 640, whisky); }},
        {"KEHRIBAR_TESBIH", [] { return photo(640, 660, amber_beads); }},
        {"SEYTAN_TESBIHI", [] { return photo(700, 480, devil_beads); }},
        {"NAZAR_BONCUGU", [] { return photo(600, 640, evil_eye); }},
        {"OKEY_TASI", [] { return photo(480, 640, okey_tile); }},
        {"TABANCA_MERMISI", [] { return photo(680, 680, cartridge); }},
    }};
    return photos;
}

} // namespace orvik::asset_painter
