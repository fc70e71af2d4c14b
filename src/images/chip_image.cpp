/*
 * Draws a casino chip in three layers. A blurred drop shadow goes on the canvas, the chip body
 * goes on its own layer, and the body is composited over the shadow. Every shade comes from one
 * parsed base colour through chip_colours. composite_blurred puts a soft ellipse onto a target,
 * and draw_label writes the outlined value in the centre. All geometry is in supersampled pixels
 * (size × k), so fixed offsets are multiplied by k.
 */
#include "images/chip_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "images/colors.h"
#include "images/image_draw.h"
#include "images/raster.h"

namespace orvik {

namespace {

struct ChipColours {
    Rgb base, deep, mid_dark, mid_light, edge_light, insert, insert_shadow, ink;
    QColor label_outline;
    Rgb gold;
};

ChipColours chip_colours(std::string_view colour) {
    ChipColours c;
    c.base = _rgb(colour, "#16a085");
    c.deep = _blend(c.base, BLACK, 0.58);
    c.mid_dark = _blend(c.base, BLACK, 0.3);
    c.mid_light = _blend(c.base, WHITE, 0.24);
    c.edge_light = _blend(c.base, WHITE, 0.5);
    // The insert colour contrasts with the base. For the default #16a085 the sum is
    // 22+160+133=315, below 520, so the inserts are near-white.
    c.insert = c.base.sum() < 520 ? Rgb{238, 238, 224} : Rgb{35, 35, 35};
    c.insert_shadow = _blend(c.insert, BLACK, 0.28);
    // Below 430 the value is inked white with a dark outline. The default base (315) takes this
    // branch.
    const bool light_ink = c.base.sum() < 430;
    c.ink = light_ink ? WHITE : Rgb{18, 18, 18};
    c.label_outline = light_ink ? BLACK.with_alpha(230) : WHITE.with_alpha(190);
    c.gold = _rgb("#d8b24a");
    return c;
}

// A shape drawn on its own layer, blurred and laid over `base`.
void composite_blurred(QImage& base, const Box& box, const QColor& colour, double blur) {
    // The layer matches the base's size because composite walks the base's rows and reads the
    // layer at the same coordinates.
    QImage layer = transparent_image(base.width(), base.height());
    ImageDraw(layer).ellipse(box, Style::filled(colour));
    composite(base, raster::gaussian_blur(layer, blur));
}

void draw_label(QImage& body, int value, int size, double c, const ChipColours& colours, const QFont& face) {
    const int k = CHIP_SUPERSAMPLING;
    // The font size is the logical size times the factor, at least 8, then times k. At size 60 and
    // value 500 that is 60×0.19=11.4, truncated to 11, then 44 px. Four-digit values use the
    // smaller factor.
    const double factor = value >= 1000 ? 0.15 : 0.19;
    QFont font = face;
    font.setPixelSize(std::max(8, static_cast<int>(size * factor)) * k);
    const QString label = QStringLiteral("$%1").arg(value);
    const QRectF ink_box = text_bbox(label, font);
    const QPointF origin(c - ink_box.width() / 2, c - ink_box.height() / 2 - k);
    const GlyphMask glyphs = glyph_mask(origin, label, font);
    ImageDraw draw(body);
    // The outline is the same mask stamped at six offsets of k before the ink goes on top.
    for (const QPoint shift :
         {QPoint(-k, 0), QPoint(k, 0), QPoint(0, -k), QPoint(0, k), QPoint(-k, -k), QPoint(k, k)}) {
        draw.text(glyphs, shift, colours.label_outline);
    }
    draw.text(glyphs, QPoint(0, 0), colours.ink.with_alpha());
}

} // namespace

QImage draw_chip_image(int value, std::string_view colour, int size, const QFont& label_face) {
    const int k = CHIP_SUPERSAMPLING;
    const int W = size * k;
    const double c = W / 2.0;
    const ChipColours col = chip_colours(colour);

    QImage canvas = transparent_image(W, W);
    // The shadow box is inset more at the top-left than at the bottom-right, so the shadow falls
    // down and to the right.
    composite_blurred(canvas, {9.0 * k, 11.0 * k, W - 5.0 * k, W - 3.0 * k}, BLACK.with_alpha(165), 3 * k);

    QImage body = transparent_image(W, W);
    ImageDraw draw(body);
    // The margin is 8% of W, never below 3k. At size 60, W=240 gives 19.
    const double m = std::max(3 * k, static_cast<int>(W * 0.08));
    const Box outer{m, m, W - m - k, W - m - k};
    const double R = outer.width() / 2;

    // Radial gradient from the deep rim to the light centre, as shrinking discs.
    for (int i = static_cast<int>(R); i > 0; i -= 2 * k) {
        draw.ellipse(Box::circle(c, c, i),
                     Style::filled(_blend(col.edge_light, col.deep, i / R).with_alpha()));
    }
    draw.ellipse(outer, Style::outlined(QColor(20, 20, 20, 230), 2.0 * k));
    draw.ellipse(outer.inset(std::max<double>(k, 0.07 * R)),
                 Style::outlined(col.edge_light.with_alpha(215), 1.0 * k));

    // Edge inserts: the lower, darker slices stay visible as an edge around the upper ones.
    const double lower_inset = std::max<double>(2 * k, 0.12 * R);
    // The upper slices are inset at least k further, so a band of the darker lower slices stays
    // visible.
    const double upper_inset = std::max(lower_inset + k, 0.2 * R);
    for (const auto& [inset, rgb] :
         {std::pair{lower_inset, col.insert_shadow}, std::pair{upper_inset, col.insert}}) {
        // Eight 14° slices, one every 45°. The darker pass is drawn first and the lighter pass
        // goes on top.
        for (int a = 0; a < 360; a += 45) {
            draw.pieslice(outer.inset(inset), a - 7, a + 7, Style::filled(rgb.with_alpha()));
        }
    }

    const QColor gold_ring = col.gold.with_alpha(230);
    draw.ellipse(outer.inset(0.38 * R), Style{col.mid_dark.with_alpha(), gold_ring, 1.0 * k});
    draw.ellipse(outer.inset(0.52 * R),
                 Style{col.base.with_alpha(), col.edge_light.with_alpha(210), 1.0 * k});
    draw.ellipse(Box::circle(c, c, std::max(13.0 * k, 0.24 * W)),
                 Style{col.mid_dark.with_alpha(), col.gold.with_alpha(240), 2.0 * k});
    draw.ellipse(Box::circle(c, c, std::max(9.0 * k, 0.17 * W)),
                 Style{col.mid_light.with_alpha(), WHITE.with_alpha(160), 1.0 * k});

    const double stud = std::max(1.2 * k, 0.025 * W);
    // The studs start at 22° so they sit between the inserts, on a circle of 0.56 R.
    for (int a = 22; a < 360; a += 45) {
        const double rad = a * std::numbers::pi / 180.0;
        draw.ellipse(Box::circle(c + 0.56 * R * std::cos(rad), c + 0.56 * R * std::sin(rad), stud),
                     Style{col.gold.with_alpha(235), BLACK.with_alpha(120), 1});
    }

    // A faint blurred highlight goes on the upper part and a shade on the lower part.
    composite_blurred(body, {outer.x0 + 0.22 * R, outer.y0 + 0.12 * R, outer.x1 - 0.28 * R, c + 0.1 * R},
                      WHITE.with_alpha(48), 3 * k);
    composite_blurred(body, {outer.x0 + 5 * k, c - 2 * k, outer.x1 - 4 * k, outer.y1 - 2 * k},
                      BLACK.with_alpha(38), 4 * k);
    // The label is drawn last so no ring or shading covers it.
    draw_label(body, value, size, c, col, label_face);

    composite(canvas, body);
    return canvas;
}

} // namespace orvik
