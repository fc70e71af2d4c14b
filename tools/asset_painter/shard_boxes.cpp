// The five shard boxes: one chest drawn in five materials, richer with each price step, each with
// a shard on its lock whose colour follows the box's rank.
#include "kit.h"
#include "pictures.h"

#include <array>
#include <cmath>

#include <QtMath>

namespace orvik::asset_painter {

namespace {

// Finish picks which of the three branches in surface() paints the lid and the body; straps, rim,
// corner guards and lock are drawn the same way whatever the finish.
enum class Finish { Wood, Metal, Crystal };

// chest() reads every field, and strap() uses the alpha of stones to choose between jewels and
// plain rivets.
struct Material {
    QColor dark, light; // the chest's own colours, as the game's drawn stand-in uses them
    Finish finish;
    QColor trim_dark, trim_light; // straps, rim and lock
    QColor shard;
    QColor stones; // set along the straps; transparent for plain rivets
};

// The lid's bottom edge at y 250 is the body's top edge, and the rim spans y 232 to 268, so it
// lies over that seam. The coordinates fit the 680 by 540 size that every shard box passes to
// photo().
const QRectF BODY(60, 250, 560, 250);
const QRectF LID(60, 30, 560, 220);
const QRectF RIM(46, 232, 588, 36);
constexpr double STRAP_W = 52;
// Each value is a strap's left x: with STRAP_W 52 the straps cover 120–172 and 508–560, both 60 in
// from the body's edges at 60 and 620, so they sit symmetric about the centre x 340.
const double STRAPS[] = {120, 508};

QPainterPath lid_shape() {
    QPainterPath lid;
    lid.moveTo(LID.left(), LID.bottom());
    lid.lineTo(LID.left(), LID.top() + 130);
    // The arc's rect is 260 tall, so its centre is at LID.top() + 130, exactly where the straight
    // sides stop. Starting at 180 degrees and sweeping -180 runs from the left end over the top to
    // the right, so the dome's peak touches LID.top().
    lid.arcTo(QRectF(LID.left(), LID.top(), LID.width(), 260), 180, -180);
    lid.lineTo(LID.right(), LID.bottom());
    lid.closeSubpath();
    return lid;
}

QPainterPath body_shape() {
    QPainterPath body;
    // The 18-pixel corners are the clip area for the planks, facets, straps and the shadow under
    // the rim, so those follow the same rounding.
    body.addRoundedRect(BODY, 18, 18);
    return body;
}

// Planks, polished metal or cut crystal over the chest's lid or body.
void surface(QPainter& p, const QPainterPath& area, const QRectF& r, const Material& m, bool is_lid) {
    switch (m.finish) {
    case Finish::Wood:
        wood(p, area, r, m.dark, m.light.darker(115));
        p.save();
        p.setClipPath(area);
        p.setPen(QPen(m.dark.darker(150), 5));
        // Plank seams at thirds of the height, stopping 10 short of the bottom so no line lands on
        // the edge. Body from 250, height 250: lines at about 333 and 417, and the next one at 500
        // fails the test, giving two seams.
        for (double y = r.top() + r.height() / 3; y < r.bottom() - 10; y += r.height() / 3)
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.restore();
        break;
    case Finish::Metal:
        fill(p, area,
             is_lid ? metal(r.topLeft(), r.bottomLeft(), m.dark, m.light)
                    : metal(r.topLeft(), r.topRight(), m.dark, m.light),
             Qt::transparent, 0);
        p.save();
        p.setClipPath(area);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m.light.lighter(115), 4));
        // A light inset outline and a dark one offset 4 pixels give a raised panel. The lid's top
        // inset is 60 rather than 22 so the panel clears the curve of the dome.
        p.drawRoundedRect(r.adjusted(24, is_lid ? 60 : 22, -24, -22), 14, 14);
        p.setPen(QPen(m.dark.darker(120), 4));
        p.drawRoundedRect(r.adjusted(28, is_lid ? 64 : 26, -20, -18), 14, 14);
        p.restore();
        break;
    case Finish::Crystal: {
        QColor clear = m.dark;
        clear.setAlpha(190);
        fill(p, area,
             ramp(r.topLeft(), r.bottomRight(), {{0, m.light}, {0.5, clear}, {1, m.dark.darker(140)}}),
             Qt::transparent, 0);
        // Cut facets: rows of diamonds, some catching the light.
        p.save();
        p.setClipPath(area);
        p.setPen(QPen(QColor(255, 255, 255, 140), 3));
        // Diamonds are 120 wide and 80 tall with rows 40 apart, and odd rows shift half a width
        // (60) so they interlock. Both loops run one step past the bottom and right so the partly
        // outside diamonds still fill the edges before the clip cuts them.
        for (int row = 0; r.top() + row * 40 < r.bottom() + 40; ++row)
            for (int col = 0; r.left() + col * 120 < r.right() + 120; ++col) {
                const QPointF c(r.left() + col * 120 + (row % 2) * 60, r.top() + row * 40);
                // Spreads the highlights without randomness: 0 gets a white fill, 1 a blue shade,
                // 2 to 4 only an outline. Row 0 col 0 gives 0, row 0 col 2 gives 6 % 5 = 1, row 1
                // col 0 gives 7 % 5 = 2.
                const int tint = (row * 7 + col * 3) % 5;
                p.setBrush(tint == 0   ? QBrush(QColor(255, 255, 255, 120))
                           : tint == 1 ? QBrush(QColor(10, 80, 130, 60))
                                       : QBrush(Qt::NoBrush));
                p.drawPolygon(QPolygonF{c + QPointF(0, -40), c + QPointF(60, 0), c + QPointF(0, 40),
                                        c + QPointF(-60, 0)});
            }
        p.restore();
        break;
    }
    }
}

void strap(QPainter& p, const QPainterPath& within, double x, const Material& m) {
    // The band spans 600 in height, taller than the picture, and is cut to the given path, so one
    // call serves both the domed lid and the body.
    const QRectF band(x, 0, STRAP_W, 600);
    const QPainterPath part = within.intersected(rounded(band, 0));
    fill(p, part, metal(band.topLeft(), band.topRight(), m.trim_dark, m.trim_light), m.trim_dark.darker(130),
         4);
    const QRectF area = part.boundingRect();
    // Beads run from 30 below the strap part's top, 62 apart, stopping 16 above its bottom. On the
    // body (250 to 500) that gives y 280, 342, 404 and 466.
    for (double y = area.top() + 30; y < area.bottom() - 16; y += 62) {
        if (m.stones.alpha() > 0)
            bead(p, QPointF(x + STRAP_W / 2, y), 15, m.stones);
        else
            bead(p, QPointF(x + STRAP_W / 2, y), 8, m.trim_light);
    }
}

// A long six-sided crystal, the game's shard.
void shard(QPainter& p, QPointF c, double size, const QColor& colour) {
    // Six points: the tips at plus and minus size, the widest shoulders (0.46 of size) above the
    // centre and narrower ones (0.36) below, giving the long pointed crystal.
    const QPainterPath outline =
        shape({c + QPointF(0, -size), c + QPointF(size * 0.46, -size * 0.38),
               c + QPointF(size * 0.36, size * 0.62), c + QPointF(0, size),
               c + QPointF(-size * 0.36, size * 0.62), c + QPointF(-size * 0.46, -size * 0.38)});
    fill(p, outline,
         ramp(c - QPointF(size, size), c + QPointF(size, size),
              {{0, colour.lighter(170)}, {0.5, colour}, {1, colour.darker(160)}}),
         colour.lighter(190), 4);
    // The white facet lines go on after the fill: a spine from tip to tip and two from the upper
    // shoulders to a point just above the centre.
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.drawLine(c + QPointF(0, -size), c + QPointF(0, size));
    p.drawLine(c + QPointF(-size * 0.46, -size * 0.38), c + QPointF(0, -size * 0.1));
    p.drawLine(c + QPointF(size * 0.46, -size * 0.38), c + QPointF(0, -size * 0.1));
}

// The drawing order decides what covers what: surfaces, straps, the shadow under the rim, the rim,
// corner guards, outlines, gloss and last the lock, so each later step paints over the earlier
// ones.
void chest(QPainter& p, const Material& m) {
    const QPainterPath lid = lid_shape();
    const QPainterPath body = body_shape();
    const QColor edge = m.finish == Finish::Wood ? m.light : m.light.lighter(110);

    surface(p, body, BODY, m, false);
    surface(p, lid, LID, m, true);
    for (const double x : STRAPS) {
        strap(p, lid, x, m);
        strap(p, body, x, m);
    }
    p.save();
    p.setClipPath(body);
    // A 46-pixel band at the top of the body fades from alpha 110 to 0, clipped to the body's
    // rounded shape, as a shadow under the rim.
    p.fillRect(QRectF(BODY.left(), BODY.top(), BODY.width(), 46),
               ramp(BODY.topLeft(), BODY.topLeft() + QPointF(0, 46),
                    {{0, QColor(0, 0, 0, 110)}, {1, QColor(0, 0, 0, 0)}}));
    p.restore();
    // The rim is filled after the straps, so it hides the strap ends where lid and body meet.
    const QPainterPath rim = rounded(RIM, 12);
    fill(p, rim, metal(RIM.topLeft(), RIM.bottomLeft(), m.trim_dark, m.trim_light), m.trim_dark.darker(130),
         4);
    // Corner guards at the foot of the body.
    for (const bool left : {true, false}) {
        const double x = left ? BODY.left() : BODY.right();
        // The sign of in mirrors the triangle: legs of 70 pixels going right from the left corner
        // and left from the right one.
        const double in = left ? 70 : -70;
        fill(p, shape({{x, BODY.bottom()}, {x, BODY.bottom() - 70}, {x + in, BODY.bottom()}}),
             metal(QPointF(x, BODY.bottom() - 70), QPointF(x + in, BODY.bottom()), m.trim_dark, m.trim_light),
             m.trim_dark.darker(130), 4);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lid);
    p.drawPath(body);
    // Wood gets a weak gloss (40), metal and crystal a strong one (110).
    gloss(p, lid, LID.topLeft(), LID.topLeft() + QPointF(0, 110), m.finish == Finish::Wood ? 40 : 110);

    // The lock: a shield plate with the shard over the keyhole.
    const QPointF c(BODY.center().x(), 290);
    QPainterPath plate;
    plate.moveTo(c + QPointF(-62, -70));
    plate.lineTo(c + QPointF(62, -70));
    plate.lineTo(c + QPointF(62, 30));
    plate.quadTo(c + QPointF(60, 70), c + QPointF(0, 96));
    plate.quadTo(c + QPointF(-60, 70), c + QPointF(-62, 30));
    plate.closeSubpath();
    fill(p, plate, metal(c - QPointF(62, 0), c + QPointF(62, 0), m.trim_dark, m.trim_light),
         m.trim_dark.darker(140), 5);
    // Size 48 with its centre 14 above c puts the shard between y 228 and 324, above the keyhole,
    // whose circle starts at about 336.
    shard(p, c + QPointF(0, -14), 48, m.shard);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#1a1410"));
    p.drawEllipse(c + QPointF(0, 56), 10, 10);
    p.drawPolygon(
        QPolygonF{c + QPointF(-7, 58), c + QPointF(7, 58), c + QPointF(10, 82), c + QPointF(-10, 82)});
}

} // namespace

std::span<const Photo> shard_box_photos() {
    // The photos live in a function-local static array, so the span returned below stays valid
    // after the call. Each entry pairs a key with a lambda that calls photo() with its painting
    // code.
    static const std::array<Photo, 5> photos{{
        {"AHSAP",
         [] {
             return photo(680, 540, [](QPainter& p) {
                 // Fields in order: dark, light, finish, trim_dark, trim_light, shard, stones. A
                 // transparent last field gives rivets on the straps.
                 chest(p, {QColor("#7a4a22"), QColor("#d8a04f"), Finish::Wood, QColor("#4b5058"),
                           QColor("#b7bec6"), QColor("#3fcf6b"), Qt::transparent});
             });
         }},
        {"BRONZ",
         [] {
             return photo(680, 540, [](QPainter& p) {
                 chest(p, {QColor("#8a4b20"), QColor("#cd7f32"), Finish::Metal, QColor("#5e3212"),
                           QColor("#e6a064"), QColor("#3aa0ff"), Qt::transparent});
             });
         }},
        {"GUMUS",
         [] {
             return photo(680, 540, [](QPainter& p) {
                 chest(p, {QColor("#71808d"), QColor("#e6edf3"), Finish::Metal, QColor("#4f5b66"),
                           QColor("#ffffff"), QColor("#a05cff"), Qt::transparent});
             });
         }},
        {"ALTIN",
         [] {
             return photo(680, 540, [](QPainter& p) {
                 // The last two boxes give stones a visible colour, so their straps carry 15-pixel
                 // jewels instead of rivets.
                 chest(p, {QColor("#b8860b"), QColor("#ffd86b"), Finish::Metal, QColor("#7a5a10"),
                           QColor("#fff0a8"), QColor("#ff3b5c"), QColor("#d1132a")});
             });
         }},
        {"KRISTAL",
         [] {
             return photo(680, 540, [](QPainter& p) {
                 chest(p, {QColor("#5ddcff"), QColor("#f3fdff"), Finish::Crystal, QColor("#8aa3b6"),
                           QColor("#ffffff"), QColor("#ff7de9"), QColor("#c9f4ff")});
             });
         }},
    }};
    return photos;
}

} // namespace orvik::asset_painter
