// What a player empties out of his pockets: wallet, a folded banknote, a metal card, a digital
// watch, a fountain pen, a phone and a tie clip. None carries a maker's mark.
#include "kit.h"
#include "pictures.h"

#include <array>
#include <tuple>

#include <QRadialGradient>

namespace orvik::asset_painter {

namespace {

// One ink for the frames and every "100" figure.
const QColor BANKNOTE_INK("#2e5a3a");

// A banknote corner peeking out: paper, frame and a value.
void banknote_face(QPainter& p, const QRectF& r) {
    // The paper with its green edge; callers add the value figures where their design needs them.
    fill(p, rounded(r, 6),
         ramp(r.topLeft(), r.bottomRight(), {{0, QColor("#dbe6cf")}, {1, QColor("#b3cba6")}}),
         QColor("#5f8a5d"), 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(BANKNOTE_INK, 8));
    // A thick frame 14 px in and a thin one 26 px in; r must exceed 52 px each way for the inner
    // frame to have any size.
    p.drawRect(r.adjusted(14, 14, -14, -14));
    p.setPen(QPen(BANKNOTE_INK, 2));
    p.drawRect(r.adjusted(26, 26, -26, -26));
}

// A dark bifold wallet, worn at the edges, with a banknote and a card showing over its top.
void leather_wallet(QPainter& p) {
    // The note and the gold card are painted first, each in its own rotated frame. The wallet body
    // drawn afterwards covers their lower parts, so only their tops show above its edge at y 160.
    p.save();
    p.translate(250, 150);
    p.rotate(-5);
    banknote_face(p, QRectF(-190, -110, 340, 220));
    label(p, QRectF(-170, -96, 120, 60), "100", BANKNOTE_INK, 44, QFont::Black);
    p.restore();
    p.save();
    p.translate(505, 150);
    p.rotate(7);
    const QRectF card(-105, -95, 210, 190);
    fill(p, rounded(card, 16), metal(card.topLeft(), card.bottomRight(), GOLD_DARK, GOLD_LIGHT), GOLD_EDGE,
         4);
    p.restore();

    const QRectF body(30, 160, 620, 340);
    const QPainterPath leather = rounded(body, 44);
    // The light is centred 90 px left of and 60 px above the body's centre, so the hide is
    // brightest toward its upper left.
    QRadialGradient hide(body.center() - QPointF(90, 60), 430);
    hide.setColorAt(0, QColor("#7d4c2c"));
    hide.setColorAt(0.6, QColor("#4f2d18"));
    hide.setColorAt(1, QColor("#351d0f"));
    fill(p, leather, hide, QColor("#b07d52"), 5);
    p.save();
    p.setClipPath(leather);
    // Rubbed lighter along the edges, darker along the fold on the left.
    p.setBrush(Qt::NoBrush);
    // The 44 px pen is centred on the outline and clipped to the body, so only its inner 22 px
    // show as a worn band.
    p.setPen(QPen(QColor(190, 140, 95, 80), 44));
    p.drawPath(leather);
    p.fillRect(QRectF(30, 160, 70, 340), ramp(QPointF(30, 0), QPointF(100, 0),
                                              {{0, QColor(20, 10, 4, 140)}, {1, QColor(20, 10, 4, 0)}}));
    p.restore();
    // Qt scales dash patterns by pen width: at width 5 this gives 16 px stitches with 12 px gaps.
    QPen stitch(QColor("#dcb079"), 5, Qt::CustomDashLine, Qt::RoundCap);
    stitch.setDashPattern({3.2, 2.4});
    p.setPen(stitch);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(26, 26, -26, -26), 26, 26);
    // The gloss comes last, so it also lies over the stitching; it fades out 150 px below the
    // body's top.
    gloss(p, leather, body.topLeft(), body.topLeft() + QPointF(0, 150), 60);
}

// A 100 note folded down the middle, its right half lifted towards the viewer.
void folded_banknote(QPainter& p) {
    const QRectF flat(0, 0, 640, 280);
    // The flat design in its own 640 x 280 coordinates; `half` draws it once for each face.
    const auto design = [&](QPainter& q) {
        banknote_face(q, flat);
        q.fillRect(QRectF(404, 0, 14, 280), QColor(70, 130, 210, 170));
        for (const QRectF corner : {QRectF(26, 24, 150, 70), QRectF(464, 186, 150, 70)})
            label(q, corner, "100", BANKNOTE_INK, 56, QFont::Black);
        label(q, QRectF(450, 24, 170, 70), "100", BANKNOTE_INK, 40);
        const QPointF portrait(290, 140);
        const QPainterPath frame = oval(portrait, 86, 104);
        fill(q, frame, QColor("#a7c29a"), BANKNOTE_INK, 7);
        q.save();
        q.setClipPath(frame);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor("#5d7f58"));
        q.drawEllipse(portrait + QPointF(0, -24), 36, 42);
        q.drawEllipse(portrait + QPointF(0, 96), 70, 76);
        q.restore();
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(BANKNOTE_INK, 6));
        q.drawEllipse(QPointF(128, 160), 40, 40);
    };
    // Corners in the order `onto` takes. The two faces share the fold edge at x 356, so the halves
    // meet without a gap.
    const QPolygonF left{QPointF(10, 62), QPointF(356, 30), QPointF(356, 318), QPointF(10, 344)};
    const QPolygonF right{QPointF(356, 30), QPointF(700, 84), QPointF(690, 362), QPointF(356, 318)};
    const auto half = [&](const QPolygonF& face, const QRectF& part) {
        p.save();
        // setTransform replaces any earlier transform, so the face polygons are in the canvas's
        // own coordinates. The clip is set after the transform, so it is in design coordinates. It
        // keeps each face to its own 320 px of the note, even though `design` draws the whole note
        // both times.
        p.setTransform(onto(part, face));
        p.setClipRect(part);
        design(p);
        p.restore();
    };
    half(left, QRectF(0, 0, 320, 280));
    half(right, QRectF(320, 0, 320, 280));
    // A shadow on the lifted half, darkest at the fold and clear by x 520.
    const QPainterPath lifted = shape({right[0], right[1], right[2], right[3]});
    fill(p, lifted,
         ramp(QPointF(356, 0), QPointF(520, 0), {{0, QColor(20, 40, 20, 90)}, {1, QColor(20, 40, 20, 0)}}),
         Qt::transparent, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#5f8a5d"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The outlines go on after both halves so that neither half covers them.
    p.drawPolygon(left);
    p.drawPolygon(right);
    p.setPen(QPen(QColor(255, 255, 255, 170), 4));
    // A bright line just right of the fold, shortened 4 px at each end, lights the crease's raised
    // edge.
    p.drawLine(right[0] + QPointF(3, 4), right[3] + QPointF(3, -4));
}

// A brushed metal charge card with a chip and an embossed number.
void metal_card(QPainter& p) {
    // Everything after this is in card coordinates: the origin is the card's centre and the card
    // lies 5 degrees anticlockwise.
    p.translate(350, 225);
    p.rotate(-5);
    const QRectF card(-320, -200, 640, 400);
    const QPainterPath plate = rounded(card, 36);
    fill(p, plate,
         ramp(card.topLeft(), card.bottomRight(),
              {{0, QColor("#8e98a3")},
               {0.25, QColor("#eef2f5")},
               {0.5, QColor("#aab3bc")},
               {0.75, QColor("#f4f7f9")},
               {1, QColor("#8a939d")}}),
         QColor("#5b646e"), 6);
    p.save();
    p.setClipPath(plate);
    // Brushing lines every 5 px from y -200. Those on multiples of 10 (-200, -190, ...) are light
    // and the rest are dark, so the streaks alternate.
    for (int y = int(card.top()); y < card.bottom(); y += 5) {
        p.setPen(QPen(y % 10 == 0 ? QColor(255, 255, 255, 70) : QColor(60, 70, 80, 40), 2));
        p.drawLine(QPointF(card.left(), y), QPointF(card.right(), y));
    }
    p.restore();
    const QColor ink("#4a525c");
    label(p, QRectF(-290, -180, 300, 60), "PREMIUM", ink, 40, QFont::Black);

    const QRectF chip(-250, -70, 110, 84);
    fill(p, rounded(chip, 16), metal(chip.topLeft(), chip.bottomRight(), GOLD_DARK, GOLD_LIGHT), GOLD_EDGE,
         3);
    p.setPen(QPen(GOLD_EDGE, 3));
    p.drawLine(QPointF(chip.left(), chip.center().y()), QPointF(chip.right(), chip.center().y()));
    p.drawLine(QPointF(chip.center().x(), chip.top()), QPointF(chip.center().x(), chip.bottom()));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(chip.adjusted(30, 22, -30, -22), 6, 6);
    // The contactless waves.
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
    // Arcs of radius 18, 36 and 54 px around (-110, -28). Each spans 100 degrees centred on three
    // o'clock, so they open to the right.
    for (int i = 1; i <= 3; ++i)
        p.drawArc(QRectF(-110 - i * 18, -28 - i * 18, i * 36, i * 36), -50 * 16, 100 * 16);

    // Each line is drawn twice: first a white copy shifted 2 px right and down, then the ink on
    // top, so the figures look raised.
    for (const auto& [text, y, size] :
         {std::tuple{"3700 777777 77777", 60.0, 44}, {"ORVIK VIP", 140.0, 36}}) {
        const QRectF line(-290, y - 30, 560, 60);
        label(p, line.translated(2, 2), text, QColor(255, 255, 255, 200), size);
        label(p, line, text, ink, size);
    }
}

// One digit of a liquid-crystal display, drawn from its seven segments.
void lcd_digit(QPainter& p, QPointF at, double w, double h, int digit, const QColor& ink) {
    // The lit segments for each digit, indexed by the digit itself, so `digit` must be 0 to 9. As
    // the switch places them, a is the top bar, b and c are the right side, d is the bottom, e and
    // f are the left side and g is the middle. For example, 1 lights only the right side.
    static constexpr std::array<const char*, 10> LIT{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                     "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    // The bar thickness is a fifth of the width: with w 34 and h 84, t is 6.8 and the middle bar
    // sits at m 42.
    const double t = w * 0.2, m = h / 2;
    const auto bar = [&](QPointF from, QPointF to) {
        // Flat caps end each bar exactly at its points. The bars stop t short of the corners, so
        // neighbouring segments touch without overlapping.
        p.setPen(QPen(ink, t, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at + from, at + to);
    };
    for (const char* s = LIT[digit]; *s; ++s) {
        switch (*s) {
        case 'a':
            bar({t, t / 2}, {w - t, t / 2});
            break;
        case 'b':
            bar({w - t / 2, t}, {w - t / 2, m - t / 2});
            break;
        case 'c':
            bar({w - t / 2, m + t / 2}, {w - t / 2, h - t});
            break;
        case 'd':
            bar({t, h - t / 2}, {w - t, h - t / 2});
            break;
        case 'e':
            bar({t / 2, m + t / 2}, {t / 2, h - t});
            break;
        case 'f':
            bar({t / 2, t}, {t / 2, m - t / 2});
            break;
        case 'g':
            bar({t, m}, {w - t, m});
            break;
        }
    }
}

// A retro digital watch on a steel bracelet, lying flat.
void digital_watch(QPainter& p) {
    // Links sit 46 px apart with 4 px gaps, from x 14 to 658, fifteen in all. They are drawn
    // first, so the lugs and case cover the bracelet's middle.
    for (double x = 14; x < 666; x += 46) {
        const QRectF link(x, 196, 42, 168);
        fill(p, rounded(link, 10), metal(link.topLeft(), link.bottomLeft(), STEEL_DARK, STEEL_LIGHT),
             STEEL_EDGE, 3);
    }
    const QRectF case_rect(176, 96, 328, 368);
    // Lugs at the case's four corners, partly hidden under its edge since they are drawn before
    // it.
    for (const double y : {170.0, 390.0}) {
        fill(p, rounded(QRectF(160, y - 18, 30, 36), 6), STEEL_LIGHT, STEEL_EDGE, 3);
        fill(p, rounded(QRectF(490, y - 18, 30, 36), 6), STEEL_LIGHT, STEEL_EDGE, 3);
    }
    const QPainterPath body = rounded(case_rect, 46);
    fill(p, body, metal(case_rect.topLeft(), case_rect.topRight(), STEEL_DARK, STEEL_LIGHT), STEEL_EDGE, 5);
    gloss(p, body, case_rect.topLeft(), case_rect.topLeft() + QPointF(0, 120), 90);
    const QRectF face = case_rect.adjusted(34, 38, -34, -38);
    fill(p, rounded(face, 24),
         ramp(face.topLeft(), face.bottomLeft(), {{0, QColor("#30343a")}, {1, QColor("#14161a")}}),
         QColor("#8c949c"), 4);
    p.setPen(QPen(QColor("#d9b04a"), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face.adjusted(14, 14, -14, -14), 14, 14);
    // The display sits 78 px below the face's top, spanning x 238 to 442 and y 212 to 348.
    const QRectF lcd(face.left() + 28, face.top() + 78, face.width() - 56, 136);
    fill(p, rounded(lcd, 8),
         ramp(lcd.topLeft(), lcd.bottomLeft(), {{0, QColor("#c3d2b4")}, {1, QColor("#9fb28f")}}),
         QColor("#5f6e56"), 3);
    const QColor ink("#1d2a20");
    const int digits[] = {2, 3, 4, 5};
    constexpr double DIGIT_W = 34, STEP = 44, COLON = 18;
    // Four digit cells and one colon gap span 3 * 44 + 34 + 18 = 184 px. Centred on x 340, they
    // start at 248, which places the digits at 248, 292, 354 and 398.
    const double left = lcd.center().x() - (3 * STEP + DIGIT_W + COLON) / 2;
    for (int i = 0; i < 4; ++i)
        lcd_digit(p, QPointF(left + i * STEP + (i >= 2 ? COLON : 0), lcd.top() + 26), DIGIT_W, 84, digits[i],
                  ink);
    // The middle of the gap between the second digit's right edge (326) and the third's left edge
    // (354): 248 + 88 - 5 + 9 = 340.
    const double colon_x = left + 2 * STEP - (STEP - DIGIT_W) / 2 + COLON / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The dots sit 48 and 84 px below the display's top, inside the digits' 26 to 110 px span.
    p.drawRect(QRectF(colon_x - 4, lcd.top() + 48, 8, 8));
    p.drawRect(QRectF(colon_x - 4, lcd.top() + 84, 8, 8));
}

// A black fountain pen with gold trim and its cap posted on the end, nib to the left.
void fountain_pen(QPainter& p) {
    // Read these transforms from the last one back. The pen is laid out along x from 0 to about
    // 682. Its point at x 340 moves to (360, 160), and the pen turns 12 degrees anticlockwise
    // about it.
    p.translate(360, 160);
    p.rotate(-12);
    p.translate(-340, 0);
    const QColor lacquer_edge("#8d9299");
    // Both gradients run across the pen from -r to r in y, so their bands lie lengthwise along it.
    const auto gold = [&](double r) { return metal(QPointF(0, -r), QPointF(0, r), GOLD_DARK, GOLD_LIGHT); };
    const auto lacquer = [](double r) {
        return ramp(QPointF(0, -r), QPointF(0, r),
                    {{0, QColor("#6a6e75")},
                     {0.25, QColor("#1c1d21")},
                     {0.7, QColor("#0d0d10")},
                     {1, QColor("#3c3f44")}});
    };
    // A piece of the pen from `from` to `to` along x, 2r thick and centred on the axis; later
    // pieces paint over earlier ones where they overlap.
    const auto section = [&](double from, double to, double r, const QBrush& brush, const QColor& edge) {
        fill(p, rounded(QRectF(from, -r, to - from, 2 * r), r * 0.35), brush, edge, 3);
    };

    // The nib widens from the point at x 0 to 52 px at x 124, and the grip drawn next covers its
    // end from x 110.
    QPainterPath nib;
    nib.moveTo(0, 2);
    nib.cubicTo(40, -6, 80, -24, 124, -26);
    nib.lineTo(124, 26);
    nib.cubicTo(80, 20, 40, 10, 0, 2);
    fill(p, nib, gold(26), GOLD_DARK, 3);
    p.setPen(QPen(GOLD_EDGE, 3));
    // The slit and breather hole on the nib.
    p.drawLine(QPointF(4, 2), QPointF(78, -1));
    p.setBrush(GOLD_EDGE);
    p.drawEllipse(QPointF(84, -1), 6, 6);

    // The grip, a gold ring and the barrel come first. The posted cap follows from x 450, over the
    // barrel's end, then the cap's two gold bands and the finial.
    section(110, 200, 28, lacquer(28), lacquer_edge);
    section(196, 214, 33, gold(33), GOLD_DARK);
    section(212, 470, 35, lacquer(35), lacquer_edge);
    section(450, 672, 39, lacquer(39), lacquer_edge);
    section(450, 468, 40, gold(40), GOLD_DARK);
    section(610, 626, 40, gold(40), GOLD_DARK);
    fill(p, rounded(QRectF(656, -30, 26, 60), 12), gold(30), GOLD_DARK, 3);
    // The clip along the top of the cap, ending in a ball.
    fill(p, rounded(QRectF(490, -52, 150, 20), 8),
         metal(QPointF(0, -52), QPointF(0, -32), GOLD_DARK, GOLD_LIGHT), GOLD_DARK, 3);
    fill(p, oval(QPointF(496, -42), 14, 14), GOLD_LIGHT, GOLD_DARK, 3);
    // White streaks along the upper side of the barrel and cap, where the lacquer catches the
    // light.
    p.setPen(QPen(QColor(255, 255, 255, 150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(230, -20), QPointF(440, -20));
    p.drawLine(QPointF(480, -24), QPointF(650, -24));
}

// A phone with a polished frame, its lock screen lit: clock, wallpaper and a dock of apps.
void phone(QPainter& p) {
    // The glass and the screen are inset 12 px and then 14 px more, and their corner radii shrink
    // by 12 px at each step: 74, 62, 50.
    const QRectF frame(30, 20, 420, 640);
    const QPainterPath case_shape = rounded(frame, 74);
    fill(p, case_shape, metal(frame.topLeft(), frame.topRight(), QColor("#76828e"), QColor("#f5f8fb")),
         QColor("#56616c"), 4);
    // The side buttons are drawn after the frame and stand 8 px proud of it.
    for (const QRectF button : {QRectF(22, 150, 12, 60), QRectF(22, 226, 12, 60), QRectF(446, 190, 12, 90)})
        fill(p, rounded(button, 5), QColor("#b9c2cb"), QColor("#56616c"), 2);
    const QRectF glass = frame.adjusted(12, 12, -12, -12);
    fill(p, rounded(glass, 62), QColor("#0b0c0f"), QColor("#3a3f46"), 2);
    const QRectF screen = glass.adjusted(14, 14, -14, -14);
    const QPainterPath display = rounded(screen, 50);
    fill(p, display,
         ramp(screen.topLeft(), screen.bottomRight(),
              {{0, QColor("#26166a")},
               {0.45, QColor("#7a3fd6")},
               {0.8, QColor("#ff7d5c")},
               {1, QColor("#ffc46b")}}),
         Qt::transparent, 0);
    // Two translucent white ellipses, clipped to the screen, lighten the wallpaper.
    p.save();
    p.setClipPath(display);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(120, 520), 260, 120);
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(QPointF(420, 380), 220, 90);
    p.restore();
    p.setBrush(QColor("#050507"));
    // The front camera, centred across the frame near its top.
    p.drawEllipse(QPointF(frame.center().x(), 72), 13, 13);
    label(p, QRectF(screen.left(), 100, screen.width(), 120), "21:07", QColor("#ffffff"), 104,
          QFont::DemiBold);
    // The dock: four app tiles on a frosted strip.
    const QRectF dock(screen.left() + 18, screen.bottom() - 118, screen.width() - 36, 100);
    fill(p, rounded(dock, 30), QColor(255, 255, 255, 70), Qt::transparent, 0);
    const QColor apps[] = {QColor("#34c759"), QColor("#0a84ff"), QColor("#ff9f0a"), QColor("#ff375f")};
    for (int i = 0; i < 4; ++i) {
        // Tiles 68 px wide, stepping 82 px: the screen starts at x 56 and the dock at 74, so the
        // tiles start at 92, 174, 256 and 338.
        const QRectF app(dock.left() + 18 + i * 82, dock.top() + 16, 68, 68);
        fill(p, rounded(app, 18),
             ramp(app.topLeft(), app.bottomLeft(), {{0, apps[i].lighter(125)}, {1, apps[i]}}),
             Qt::transparent, 0);
    }
    // The sheen fades diagonally from the case's top left over the whole phone, screen included.
    gloss(p, case_shape, frame.topLeft(), frame.topLeft() + QPointF(220, 220), 70);
}

// A gold tie clip with a small diamond, across a burgundy striped tie.
void tie_clip(QPainter& p) {
    // The knot and blade overlap between y 110 and 118; the knot is painted after the blade, so it
    // covers the blade's top.
    const QPainterPath knot = shape({{222, 8}, {378, 8}, {350, 118}, {250, 118}});
    const QPainterPath blade = shape({{252, 110}, {348, 110}, {452, 540}, {300, 652}, {148, 540}});
    const QColor silk_edge("#d0707e");
    const auto silk = [&](const QPainterPath& part) {
        // The gradient runs across the tie's width, darker at both sides.
        fill(p, part,
             ramp(QPointF(150, 0), QPointF(450, 0),
                  {{0, QColor("#6e0f1f")}, {0.4, QColor("#ad2a40")}, {1, QColor("#5e0c1a")}}),
             silk_edge, 5);
        p.save();
        p.setClipPath(part);
        p.setPen(QPen(QColor(222, 180, 90, 190), 12));
        // Diagonal stripes at 45 degrees, 74 px apart along x. They start far enough left that
        // every part of the clipped shape is crossed.
        for (double d = -700; d < 700; d += 74)
            p.drawLine(QPointF(d, 0), QPointF(d + 660, 660));
        p.restore();
        // The outline is stroked again because the stripes cover the inner half of the edge that
        // `fill` drew.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(silk_edge, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(part);
    };
    silk(blade);
    silk(knot);

    // The clip bar runs across the tie, with the gold boss and the stone centred on it at (300,
    // 318).
    const QRectF bar(80, 292, 440, 52);
    fill(p, rounded(bar, 18), metal(bar.topLeft(), bar.bottomLeft(), GOLD_DARK, GOLD_LIGHT), GOLD_EDGE, 4);
    const QPointF gem(300, 318);
    fill(p, oval(gem, 42, 42), metal(gem - QPointF(42, 42), gem + QPointF(42, 42), GOLD_DARK, GOLD_LIGHT),
         GOLD_EDGE, 4);
    // A square turned on its corner, reaching 30 px from the centre to each point, with crossing
    // white lines as facets.
    const QPainterPath stone =
        shape({gem + QPointF(0, -30), gem + QPointF(30, 0), gem + QPointF(0, 30), gem + QPointF(-30, 0)});
    fill(p, stone,
         ramp(gem - QPointF(30, 30), gem + QPointF(30, 30),
              {{0, QColor("#ffffff")}, {0.5, QColor("#bfe6ff")}, {1, QColor("#6fb6e8")}}),
         QColor("#e9f6ff"), 3);
    p.setPen(QPen(QColor(255, 255, 255, 220), 3));
    p.drawLine(gem + QPointF(-30, 0), gem + QPointF(30, 0));
    p.drawLine(gem + QPointF(0, -30), gem + QPointF(0, 30));
}

} // namespace

std::span<const Photo> pocket_photos() {
    // The array is built once, on the first call, and the span views this static array, so the
    // span stays valid for the rest of the run. Captureless lambdas convert to Photo's plain
    // function pointer. Each canvas only needs to enclose its drawing, since `photo` crops to what
    // was painted.
    static const std::array<Photo, 7> photos{{
        {"DERI_CUZDAN", [] { return photo(680, 520, leather_wallet); }},
        {"YUZ_DOLAR", [] { return photo(720, 400, folded_banknote); }},
        {"AMERICAN_EXPRESS", [] { return photo(720, 470, metal_card); }},
        {"CASIO_SAAT", [] { return photo(680, 560, digital_watch); }},
        {"DOLMA_KALEM", [] { return photo(720, 320, fountain_pen); }},
        {"IPHONE_17", [] { return photo(480, 680, phone); }},
        {"KRAVAT_IGNESI", [] { return photo(600, 660, tie_clip); }},
    }};
    return photos;
}

} // namespace orvik::asset_painter
