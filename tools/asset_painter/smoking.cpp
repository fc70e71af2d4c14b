// The smoker's things: four cigarette packs, two flip-top lighters and a plastic one, a cigar box
// and a crystal ashtray. The packs are generic: each is told apart by its colours and a plain word.
#include "kit.h"
#include "pictures.h"

#include <array>
#include <cmath>

#include <QtMath>

namespace orvik::asset_painter {

namespace {

// A filtered cigarette standing with its filter up; `top` is the height of its filter end.
void standing_cigarette(QPainter& p, double cx, double top, const QColor& filter, const QColor& joint) {
    // The whole paper body is drawn first and the filter then covers its top FILTER pixels. The
    // joint strip is 9 tall from 6 above the seam, so it straddles the line where filter meets
    // paper.
    constexpr double W = 78, FILTER = 112, LENGTH = 420;
    const QRectF body(cx - W / 2, top, W, LENGTH);
    fill(p, rounded(body, 8),
         ramp(body.topLeft(), body.topRight(),
              {{0, QColor("#cfc9bc")}, {0.35, QColor("#fffdf8")}, {1, QColor("#bdb6a8")}}),
         QColor("#8f887c"), 3);
    const QRectF tip(cx - W / 2, top, W, FILTER);
    fill(p, rounded(tip, 8),
         ramp(tip.topLeft(), tip.topRight(),
              {{0, filter.darker(135)}, {0.35, filter.lighter(125)}, {1, filter.darker(150)}}),
         filter.darker(170), 3);
    p.fillRect(QRectF(cx - W / 2 + 1.5, top + FILTER - 6, W - 3, 9), joint);
    // The oval at the top end shows the filter's cut face, as seen from a little above.
    fill(p, oval(QPointF(cx, top + 2), W / 2 - 2, 13), filter.lighter(140), filter.darker(150), 2.5);
}

// A pack's whole look: body and band colours, the ink for the stripe and the word, the filter
// colour of its cigarettes and the outline colour. word is printed on the front only.
struct PackLook {
    QColor body;
    QColor band;
    bool foil_band; // a band of metal foil instead of printed colour
    QColor ink;
    QColor filter;
    QColor edge;
    const char* word;
};

// An open pack seen from the front and a little from the right, three cigarettes standing out.
void cigarette_pack(QPainter& p, const PackLook& look) {
    const QRectF front(40, 230, 380, 450);
    // The side is the front's right edge pushed 80 right and 40 up. The opening joins the top
    // edges of the front and the side, so it reads as the open top seen from above.
    const QPolygonF side{QPointF(420, 230), QPointF(500, 190), QPointF(500, 640), QPointF(420, 680)};
    const QPainterPath opening = shape({{40, 230}, {420, 230}, {500, 190}, {120, 190}});

    // The dark opening, the cigarettes and the collar are painted before the printed faces. The
    // faces start at y 230 and cover the lower parts of the cigarettes: the tallest one runs from
    // 48 to 468.
    fill(p, opening, QColor("#2b2622"), look.edge, 5);
    // Foil packs reuse the band colour for the ring at the filter's seam; printed packs use one
    // fixed colour.
    const QColor joint = look.foil_band ? look.band : QColor("#d8c9a0");
    standing_cigarette(p, 270, 48, look.filter, joint);
    standing_cigarette(p, 175, 92, look.filter, joint);
    standing_cigarette(p, 365, 112, look.filter, joint);
    const QRectF collar(52, 196, 360, 40);
    fill(p, rounded(collar, 6),
         metal(collar.topLeft(), collar.topRight(), QColor("#8d939a"), QColor("#f4f6f8")), QColor("#6f757c"),
         3);

    // The printed design, laid flat first and then onto the front and the side.
    const auto design = [&](QPainter& q, const QRectF& flat, bool with_word) {
        q.fillRect(flat, ramp(flat.topLeft(), flat.topRight(),
                              {{0, look.body.lighter(106)}, {0.6, look.body}, {1, look.body.darker(108)}}));
        const QRectF band(flat.left(), flat.top(), flat.width(), 150);
        if (look.foil_band)
            q.fillRect(band, metal(band.topLeft(), band.bottomLeft(), look.band.darker(150),
                                   look.band.lighter(130)));
        else
            q.fillRect(band, ramp(band.topLeft(), band.bottomLeft(),
                                  {{0, look.band.lighter(115)}, {1, look.band.darker(112)}}));
        q.fillRect(QRectF(flat.left(), flat.top() + 156, flat.width(), 8), look.ink);
        q.fillRect(QRectF(flat.left(), flat.bottom() - 44, flat.width(), 26), look.band);
        if (with_word)
            label(q, QRectF(flat.left(), flat.top() + 190, flat.width(), 170), look.word, look.ink, 104,
                  QFont::Black);
    };
    const QRectF side_flat(0, 0, 80, 450);
    p.save();
    // The transform from onto() is set so that the 80 by 450 flat design lands on the side quad.
    // The black overlay at alpha 70 then shades that face darker than the front.
    p.setTransform(onto(side_flat, side));
    design(p, side_flat, false);
    p.fillRect(side_flat, QColor(0, 0, 0, 70));
    p.restore();
    p.save();
    // The clip keeps the large word inside the front when it is wider than the face.
    p.setClipRect(front);
    design(p, front, true);
    p.restore();
    gloss(p, rounded(front, 0), front.topLeft(), front.topLeft() + QPointF(150, 0), 70);

    // Outlines go last so they lie over the printed faces and hide their meeting edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.edge, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRect(front);
    p.drawPolygon(side);
}

// A flip-top lighter with its lid swung open beside the chimney and the wick alight.
struct LighterLook {
    // dark and light are the two ends of the metal ramp used for the lid, the case and the hinge.
    // The chimney and the flint wheel use fixed steel colours.
    QColor dark, light;
    bool brushed;  // fine horizontal lines of a brushed finish
    bool engraved; // a spade engraved on the case, for the casino one
};

void flip_lighter(QPainter& p, const LighterLook& look) {
    const QRectF case_rect(90, 300, 280, 310);
    const QRectF lid_rect(90, 170, 280, 130);
    const QPointF hinge(370, 300);
    const QColor edge = look.dark.darker(125);
    // A left-to-right metal ramp for any rect, so the lid, the case and the hinge share one
    // finish.
    const auto finish = [&](const QRectF& r) {
        return metal(r.topLeft(), r.topRight(), look.dark, look.light);
    };
    const auto brush_lines = [&](const QPainterPath& area, const QRectF& r) {
        if (!look.brushed)
            return;
        p.save();
        p.setClipPath(area);
        // Lines every 6 pixels, each dropping 1 pixel across its width. A line whose absolute y is
        // a multiple of 12 is light and the others dark: on the case, 300 is light and 306 dark.
        for (int y = int(r.top()); y < r.bottom(); y += 6) {
            p.setPen(QPen(y % 12 == 0 ? QColor(255, 255, 255, 60) : QColor(40, 50, 60, 45), 2));
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y + 1));
        }
        p.restore();
    };

    // The flame first, so that the chimney stands in front of its root.
    const QPointF wick(210, 180);
    fill(p, flame(wick, 130, 170), fire(wick, 170), QColor("#f07a1c"), 3);

    // The chimney runs down to 305, 5 past the case's top at 300, so no gap shows where it rises
    // out of the case.
    const QRectF chimney(118, 150, 184, 155);
    const QPainterPath chimney_shape = rounded(chimney, 6);
    fill(p, chimney_shape, metal(chimney.topLeft(), chimney.topRight(), STEEL_DARK, STEEL_LIGHT), STEEL_EDGE,
         4);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            // Two rows of four holes, centres at x 150 to 270 and y 195 and 245.
            const QPointF hole(150 + col * 40, 195 + row * 50);
            p.setPen(QPen(QColor("#cfd6dc"), 2));
            p.setBrush(QColor("#2a2e33"));
            p.drawEllipse(hole, 11, 11);
        }
    // The flint wheel at the chimney's right.
    const QRectF wheel(300, 148, 44, 56);
    fill(p, rounded(wheel, 8),
         metal(wheel.topLeft(), wheel.bottomLeft(), QColor("#3d4248"), QColor("#b8c0c8")), QColor("#8a939c"),
         3);
    for (double x = wheel.left() + 7; x < wheel.right() - 4; x += 8) {
        p.setPen(QPen(QColor("#2c3035"), 2));
        p.drawLine(QPointF(x, wheel.top() + 6), QPointF(x, wheel.bottom() - 6));
    }

    // The open lid stands up to the right, turned about the hinge.
    p.save();
    // This rotates about the hinge point (370, 300). lid_rect is laid out closed above the case,
    // and turning it 92 degrees clockwise carries the corner (370, 170) to about (500, 300) and
    // the corner (90, 300) to about (370, 20), so the lid stands up to the right.
    p.translate(hinge);
    p.rotate(92);
    p.translate(-hinge);
    const QPainterPath lid = rounded(lid_rect, 30);
    fill(p, lid, finish(lid_rect), edge, 5);
    brush_lines(lid, lid_rect);
    p.restore();

    QPainterPath body;
    body.addRoundedRect(case_rect, 34, 34);
    fill(p, body, finish(case_rect), edge, 5);
    brush_lines(body, case_rect);
    gloss(p, body, case_rect.topLeft(), case_rect.topLeft() + QPointF(0, 140), 90);
    p.setPen(QPen(look.dark.darker(140), 4));
    p.drawLine(QPointF(case_rect.left() + 3, 322), QPointF(case_rect.right() - 3, 322));
    // The hinge block straddles x 370 and runs from 292 to 336, covering the point where the
    // turned lid meets the case.
    const QRectF hinge_rect(360, 292, 22, 44);
    fill(p, rounded(hinge_rect, 6), finish(hinge_rect), edge, 3);

    if (look.engraved) {
        const QPointF c(230, 465);
        QPainterPath spade;
        spade.moveTo(c + QPointF(0, -78));
        spade.cubicTo(c + QPointF(30, -40), c + QPointF(82, -10), c + QPointF(62, 28));
        spade.cubicTo(c + QPointF(48, 56), c + QPointF(14, 50), c + QPointF(4, 26));
        spade.lineTo(c + QPointF(22, 74));
        spade.lineTo(c + QPointF(-22, 74));
        spade.lineTo(c + QPointF(-4, 26));
        spade.cubicTo(c + QPointF(-14, 50), c + QPointF(-48, 56), c + QPointF(-62, 28));
        spade.cubicTo(c + QPointF(-82, -10), c + QPointF(-30, -40), c + QPointF(0, -78));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.light.lighter(115), 6));
        // The light copy, shifted 2 pixels right and down, is stroked first and the dark spade
        // filled over it. Only a light rim shows at the lower right, so the spade reads as cut
        // into the case.
        p.drawPath(spade.translated(2, 2));
        fill(p, spade, look.dark.darker(115), look.dark.darker(150), 5);
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.dark.darker(115), 3));
        p.drawRoundedRect(case_rect.adjusted(26, 44, -26, -26), 18, 18);
    }
}

// A cheap lighter: a see-through body with the fuel in it, a steel hood and a spark wheel.
void plastic_lighter(QPainter& p) {
    const QColor plastic("#ec2f7e");
    // These three calls amount to a rotation of -8 degrees about (190, 340) followed by a shift of
    // 10 pixels to the right. Everything after it in this function is drawn tilted.
    p.translate(200, 340);
    p.rotate(-8);
    p.translate(-190, -340);

    // On top: the spark wheel and the gas lever side by side, over a steel windshield.
    const QRectF wheel(100, 70, 96, 66);
    fill(p, rounded(wheel, 14),
         metal(wheel.topLeft(), wheel.bottomLeft(), QColor("#3f444a"), QColor("#c8ced4")), QColor("#8d959d"),
         4);
    for (double x = wheel.left() + 10; x < wheel.right() - 6; x += 11) {
        p.setPen(QPen(QColor("#2c3035"), 3));
        p.drawLine(QPointF(x, wheel.top() + 8), QPointF(x, wheel.bottom() - 8));
    }
    const QRectF lever(200, 104, 96, 50);
    fill(p, rounded(lever, 12),
         ramp(lever.topLeft(), lever.bottomLeft(), {{0, QColor("#6a7078")}, {1, QColor("#2a2d31")}}),
         QColor("#a3a9b0"), 4);
    const QRectF hood(88, 140, 208, 84);
    fill(p, rounded(hood, 12), metal(hood.topLeft(), hood.topRight(), STEEL_DARK, STEEL_LIGHT), STEEL_EDGE,
         4);
    // Four vertical slots in the hood at x 128, 170, 212 and 254.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor("#59626b"), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(128 + i * 42, 160), QPointF(128 + i * 42, 204));
    }

    // See-through plastic: the air at the top, the fuel below a curved surface, the wick tube.
    const QRectF body_rect(84, 222, 216, 408);
    // The body starts at 222, 2 above the hood's bottom, so the hood and the body meet with no
    // gap.
    const QPainterPath body = rounded(body_rect, 40);
    fill(p, body, QColor(255, 214, 232, 150), plastic.darker(130), 5);
    p.save();
    p.setClipPath(body);
    QPainterPath fuel;
    // The fuel path reaches beyond the body on every side and is cut by the body clip. The curve's
    // control point at 344 makes the surface sag about 13 pixels at its middle (318 at the sides,
    // 331 at the centre).
    fuel.moveTo(70, 318);
    fuel.quadTo(192, 344, 310, 318);
    fuel.lineTo(310, 640);
    fuel.lineTo(70, 640);
    fuel.closeSubpath();
    fill(p, fuel,
         ramp(QPointF(0, 318), QPointF(0, 630), {{0, plastic.lighter(115)}, {1, plastic.darker(130)}}),
         plastic.lighter(150), 4);
    // A white line at x 236 stands for the wick tube inside the plastic.
    p.setPen(QPen(QColor(255, 255, 255, 150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(236, 222), QPointF(236, 580));
    p.restore();
    // A strong gloss (170) on the left 90 pixels makes the body read as shiny plastic.
    gloss(p, body, body_rect.topLeft(), body_rect.topLeft() + QPointF(90, 0), 170);
}

// A cigar lying left to right with its band near the head.
void lying_cigar(QPainter& p, double x, double y) {
    const QRectF rod(x, y - 22, 500, 44);
    // A radius of half the 44-pixel height gives fully round ends.
    const QPainterPath cigar = rounded(rod, 22);
    fill(p, cigar,
         ramp(rod.topLeft(), rod.bottomLeft(),
              {{0, QColor("#8a5328")},
               {0.3, QColor("#bd7c43")},
               {0.7, QColor("#74411d")},
               {1, QColor("#4a2710")}}),
         QColor("#a0683a"), 3);
    p.save();
    p.setClipPath(cigar);
    // The band is 48 tall, 4 more than the cigar, so after the clip it fills the whole
    // cross-section without gaps.
    const QRectF band(x + 80, y - 24, 50, 48);
    p.fillRect(band, QColor("#a3111c"));
    p.fillRect(QRectF(band.left(), band.top(), 7, band.height()), QColor("#e6bf50"));
    p.fillRect(QRectF(band.right() - 7, band.top(), 7, band.height()), QColor("#e6bf50"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f1cf63"));
    p.drawEllipse(band.center(), 10, 13);
    p.restore();
}

// An open cigar box seen from above the front: three rows of cigars and the lid's paper lining.
void cigar_box(QPainter& p) {
    // Order matters here: the lid and its lining, the dark opening, the cigars, and then the side
    // and the front, which hide the cigars' ends and lower edges.
    const QColor dark("#43210f"), light("#74401f"), trim("#bf8a55");
    const QPolygonF lid{QPointF(130, 12), QPointF(700, 12), QPointF(670, 170), QPointF(100, 170)};
    const QPolygonF lining{QPointF(150, 28), QPointF(680, 28), QPointF(656, 158), QPointF(124, 158)};
    wood(p, shape({lid[0], lid[1], lid[2], lid[3]}), lid.boundingRect(), dark, light);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trim, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(lid);

    const QRectF flat(0, 0, 530, 130);
    p.save();
    // The transform from onto() is set so the flat 530 by 130 lining lands on the lid's inner
    // quad. Its label has a gold inset frame, a red oval seal with an 8-pixel gold rim and a
    // five-pointed star at the centre.
    p.setTransform(onto(flat, lining));
    p.fillRect(flat,
               ramp(flat.topLeft(), flat.bottomLeft(), {{0, QColor("#f5ead0")}, {1, QColor("#dcc89c")}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#c39a3a"), 6));
    p.drawRect(flat.adjusted(12, 10, -12, -10));
    fill(p, oval(flat.center(), 92, 44), QColor("#a3111c"), QColor("#e0b84a"), 8);
    const QPointF c = flat.center();
    fill(p,
         shape({c + QPointF(0, -28), c + QPointF(9, -8), c + QPointF(30, -8), c + QPointF(13, 5),
                c + QPointF(20, 26), c + QPointF(0, 13), c + QPointF(-20, 26), c + QPointF(-13, 5),
                c + QPointF(-30, -8), c + QPointF(-9, -8)}),
         QColor("#f1cf63"), QColor("#f1cf63"), 1);
    p.restore();

    // The opening runs from the front's top edge at y 270 back to the lid's hinge edge at 170.
    const QPainterPath opening = shape({{30, 270}, {600, 270}, {670, 170}, {100, 170}});
    fill(p, opening, QColor("#2e170a"), trim, 4);
    p.save();
    // The clip lets the rows reach 290, below the opening's front edge; the front drawn afterwards
    // hides that overlap.
    p.setClipPath(opening.united(rounded(QRectF(0, 170, 720, 120), 0)));
    for (const double depth : {0.15, 0.5, 0.85})
        lying_cigar(p, 50 + 70 * (1 - depth), 170 + 100 * depth + 4);
    p.restore();

    const QRectF front(30, 270, 570, 190);
    const QPainterPath side = shape({{600, 270}, {670, 170}, {670, 360}, {600, 460}});
    wood(p, side, side.boundingRect(), dark.darker(130), light.darker(125));
    wood(p, rounded(front, 0), front, dark, light);
    p.fillRect(QRectF(front.left(), front.top(), front.width(), 10), trim);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trim, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRect(front);
    p.drawPath(side);
    const QRectF clasp(290, 262, 54, 50);
    // The clasp straddles the front's top edge (262 to 312), over the seam between box and lid.
    fill(p, rounded(clasp, 6), metal(clasp.topLeft(), clasp.topRight(), GOLD_DARK, GOLD_LIGHT), GOLD_EDGE, 3);
}

QPointF on_ellipse(QPointF centre, double rx, double ry, double degrees) {
    const double a = qDegreesToRadians(degrees);
    // y is negated because screen y grows downward, so 0 degrees is the right end and 90 degrees
    // the top of the ellipse. For example, 90 gives (centre.x, centre.y - ry).
    return centre + QPointF(rx * std::cos(a), -ry * std::sin(a));
}

// A heavy cut-crystal ashtray from above the front, a cigarette resting in its right notch.
void crystal_ashtray(QPainter& p) {
    const QPointF top_c(340, 200), base_c(340, 340), bowl_c(340, 192), floor_c(340, 222);
    const QPainterPath top = oval(top_c, 320, 150);
    // The trapezoid's corners match the ovals' widths (340 ± 320 at y 200 and 340 ± 292 at y 340),
    // so the union gives one smooth silhouette from rim to base.
    const QPainterPath whole =
        top.united(oval(base_c, 292, 128)).united(shape({{20, 200}, {660, 200}, {632, 340}, {48, 340}}));
    const QPainterPath bowl = oval(bowl_c, 245, 104);
    const QColor edge("#8cb8d2");

    fill(p, whole,
         ramp(QPointF(20, 0), QPointF(660, 0),
              {{0, QColor(150, 196, 222, 230)},
               {0.3, QColor(232, 246, 255, 235)},
               {0.7, QColor(176, 214, 236, 230)},
               {1, QColor(120, 170, 200, 230)}}),
         edge, 5);
    // The cut facets of the side.
    p.save();
    // Facets only on the side: the whole shape minus the top oval. 16 stripes 20 wide every 40
    // from x 30 (the last at 630 to 650), alternately white and blue.
    p.setClipPath(whole.subtracted(top));
    for (int i = 0; i < 16; ++i) {
        const double x = 30 + i * 40;
        p.fillRect(QRectF(x, 180, 20, 320), i % 2 ? QColor(255, 255, 255, 110) : QColor(60, 120, 160, 60));
    }
    p.restore();

    // The rim ring is the top oval minus the bowl, and the bowl is filled separately in a darker
    // ramp.
    fill(p, top.subtracted(bowl),
         ramp(QPointF(0, 50), QPointF(0, 350),
              {{0, QColor(246, 252, 255, 240)},
               {0.5, QColor(200, 230, 246, 235)},
               {1, QColor(236, 248, 255, 240)}}),
         edge, 4);
    fill(p, bowl,
         ramp(QPointF(0, 88), QPointF(0, 296),
              {{0, QColor(112, 160, 190, 235)},
               {0.6, QColor(170, 210, 232, 235)},
               {1, QColor(220, 240, 252, 235)}}),
         QColor("#6f9fbd"), 4);
    // The star cut in the floor of the bowl.
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    // 16 spokes 22.5 degrees apart go once round the 170 by 62 floor ellipse, and that ellipse is
    // then outlined.
    for (int i = 0; i < 16; ++i)
        p.drawLine(floor_c, on_ellipse(floor_c, 170, 62, i * 22.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(floor_c, 170, 62);

    // Three rests cut through the rim.
    for (const double at : {0.0, 90.0, 180.0}) {
        // Rests at the right (0), the back (90) and the left (180). Each spans ±6 degrees on the
        // bowl's edge and ±5 on the outer rim.
        const QPainterPath rest =
            shape({on_ellipse(bowl_c, 245, 104, at - 6), on_ellipse(top_c, 320, 150, at - 5),
                   on_ellipse(top_c, 320, 150, at + 5), on_ellipse(bowl_c, 245, 104, at + 6)});
        fill(p, rest, QColor(96, 146, 178, 240), QColor("#d8eef9"), 3);
    }

    // The cigarette: ash in the bowl, filter over the rim.
    p.save();
    // Local coordinates for the cigarette: origin at (548, 196), near the right rest, tilted by -4
    // degrees. Ash, paper and filter are drawn left to right, so each later part covers the seam
    // with the one before.
    p.translate(548, 196);
    p.rotate(-4);
    const QRectF paper(-150, -15, 230, 30), filter(80, -15, 92, 30), ash(-190, -14, 46, 28);
    fill(p, rounded(ash, 8),
         ramp(ash.topLeft(), ash.bottomLeft(), {{0, QColor("#b9b4ad")}, {1, QColor("#6f6a64")}}),
         QColor("#5d5953"), 2);
    p.fillRect(QRectF(-150, -14, 8, 28), QColor("#ff5a1a"));
    fill(p, rounded(paper, 4),
         ramp(paper.topLeft(), paper.bottomLeft(), {{0, QColor("#ffffff")}, {1, QColor("#cfc9bd")}}),
         QColor("#8f887c"), 2);
    fill(p, rounded(filter, 6),
         ramp(filter.topLeft(), filter.bottomLeft(), {{0, QColor("#f0b35a")}, {1, QColor("#b9742a")}}),
         QColor("#8a541c"), 2);
    p.restore();

    // Sharp reflections on the rim and the side.
    gloss(p, top.subtracted(bowl), QPointF(20, 60), QPointF(260, 260), 200);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    const QPointF star(150, 120);
    p.drawPolygon(QPolygonF{star + QPointF(0, -34), star + QPointF(7, -7), star + QPointF(34, 0),
                            star + QPointF(7, 7), star + QPointF(0, 34), star + QPointF(-7, 7),
                            star + QPointF(-34, 0), star + QPointF(-7, -7)});
    p.drawPolygon(QPolygonF{QPointF(120, 300), QPointF(150, 300), QPointF(170, 420), QPointF(140, 416)});
}

} // namespace

std::span<const Photo> smoking_photos() {
    // Function-local static, so the returned span stays valid.
    static const std::array<Photo, 9> photos{{
        {"MARLBORO_GOLD",
         [] {
             return photo(560, 700, [](QPainter& p) {
                 // Fields in order: body, band, foil_band, ink, filter, edge, word.
                 cigarette_pack(p, {QColor("#f6f1e4"), QColor("#d6a93a"), true, QColor("#8f6a1a"),
                                    QColor("#e0a83e"), QColor("#a88436"), "GOLD"});
             });
         }},
        {"PARLIAMENT",
         [] {
             return photo(560, 700, [](QPainter& p) {
                 cigarette_pack(p, {QColor("#1b2f66"), QColor("#c9d2de"), true, QColor("#f2f5fa"),
                                    QColor("#f3f1ea"), QColor("#9fb1d3"), "BLUE"});
             });
         }},
        {"WINSTON",
         [] {
             return photo(560, 700, [](QPainter& p) {
                 cigarette_pack(p, {QColor("#f7f5f2"), QColor("#c8102e"), false, QColor("#c8102e"),
                                    QColor("#c98b45"), QColor("#9a8f88"), "RED"});
             });
         }},
        {"TEKEL_2000",
         [] {
             return photo(560, 700, [](QPainter& p) {
                 cigarette_pack(p, {QColor("#eadcbc"), QColor("#6e3b1c"), false, QColor("#6e3b1c"),
                                    QColor("#f1eee6"), QColor("#a68a5e"), "2000"});
             });
         }},
        {"ALTIN_ZIPPO",
         [] {
             return photo(540, 640, [](QPainter& p) {
                 // Fields in order: dark, light, brushed, engraved. The gold one is engraved and
                 // not brushed; the next one is brushed and not engraved.
                 flip_lighter(p, {GOLD_DARK, GOLD_LIGHT, false, true});
             });
         }},
        {"GUMUS_ZIPPO",
         [] {
             return photo(540, 640, [](QPainter& p) {
                 flip_lighter(p, {QColor("#6c7782"), QColor("#eef3f7"), true, false});
             });
         }},
        {"PLASTIK_CAKMAK", [] { return photo(420, 660, plastic_lighter); }},
        {"PURO_KUTUSU", [] { return photo(720, 480, cigar_box); }},
        {"KRISTAL_KULLUK", [] { return photo(700, 520, crystal_ashtray); }},
    }};
    return photos;
}

} // namespace orvik::asset_painter
