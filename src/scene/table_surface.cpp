/*
 * Paints the table's ground: a textured cloth picture, or vector cloth shapes when no texture can
 * be made. It adds ember and glow effects for the devil card theme or the "CEHENNEM MASASI" table.
 * draw_ground is the entry point. It asks StillPictures for a picture cached under the table
 * theme, devil-card state, devil level and size, draws the texture and effects onto a blank canvas
 * when that picture has to be made, and places the result at the top-left corner.
 * draw_table_texture turns to draw_table_fallback when the texture builder returns nothing or
 * throws.
 */
#include "scene/table_surface.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <QString>

#include "data/game_config.h"
#include "images/table_cloth.h"
#include "images/table_texture.h"
#include "platform/diagnostics.h"
#include "scene/still_pictures.h"

namespace orvik::table_surface {

namespace {

constexpr std::string_view TEXTURE_TAG = "table_texture";
constexpr std::string_view SKIN_FX_TAG = "skin_fx";

// The canvas cannot blend, so a see-through stroke is stippled to roughly its coverage.
Stipple stipple_for_alpha(int alpha) {
    // Thresholds on a 0 to 255 alpha: alpha 60 gives Gray25, 200 gives Gray50, and only 255 draws
    // solid.
    if (alpha <= 35) {
        return Stipple::Gray12;
    }
    if (alpha <= 70) {
        return Stipple::Gray25;
    }
    if (alpha < 255) {
        return Stipple::Gray50;
    }
    return Stipple::None;
}

void draw_shape(Canvas& canvas, const table_cloth::Shape& shape) {
    using table_cloth::ShapeKind;
    ItemOptions options;
    options.width = shape.width;
    // Each shape kind becomes a single canvas item; the stroke width applies to every kind.
    switch (shape.kind) {
    case ShapeKind::Line:
        options.fill = std::string(shape.outline);
        options.stipple = stipple_for_alpha(shape.alpha);
        canvas.create_line({shape.x1, shape.y1, shape.x2, shape.y2}, options);
        return;
    case ShapeKind::Rectangle:
    case ShapeKind::Ellipse:
        options.fill = std::string(shape.fill);
        options.outline = std::string(shape.outline);
        // Outlines alone stay solid.
        options.stipple = shape.filled() ? stipple_for_alpha(shape.alpha) : Stipple::None;
        if (shape.kind == ShapeKind::Rectangle) {
            canvas.create_rectangle(shape.x1, shape.y1, shape.x2, shape.y2, options);
        } else {
            canvas.create_oval(shape.x1, shape.y1, shape.x2, shape.y2, options);
        }
        return;
    case ShapeKind::Arc:
        // Same numbers, but the canvas counts angles counter-clockwise: the arc runs along the
        // lower part of its ellipse.
        options.outline = std::string(shape.outline);
        options.style = ArcStyle::Arc;
        options.start = shape.start;
        // The extent is derived from the two angles: a start of 200 and an end of 340 give an
        // extent of 140 degrees.
        options.extent = shape.end - shape.start;
        canvas.create_arc(shape.x1, shape.y1, shape.x2, shape.y2, options);
        return;
    }
}

} // namespace

// The pixmap is returned when the texture was placed; nullopt means the fallback shapes were drawn
// instead.
std::optional<QPixmap> draw_table_texture(const SurfaceContext& context) {
    try {
        std::optional<QPixmap> texture = table_texture::create_table_texture_image(
            context.vm, context.table_theme, context.width, context.height);
        if (texture) {
            ItemOptions options;
            options.anchor = Anchor::NW;
            options.image = *texture;
            options.tags = {std::string(TEXTURE_TAG)};
            context.canvas.create_image(0, 0, std::move(options));
            return texture;
        }
    } catch (const std::exception& e) {
        // The exception is logged and swallowed, and drawing goes on with the fallback below.
        log_line("[HATA] Masa doku cache hatasi: " + std::string(e.what()));
    }
    // This line is reached both when the builder returned nothing and when it threw.
    draw_table_fallback(context.canvas, context.table_theme, context.width, context.height);
    return std::nullopt;
}

void draw_table_fallback(Canvas& canvas, std::string_view table_theme, int w, int h) {
    for (const table_cloth::Shape& shape :
         table_cloth::cloth_shapes(table_cloth::cloth_theme_id(table_theme), w, h)) {
        draw_shape(canvas, shape);
    }
}

void draw_ground(const SurfaceContext& context, StillPictures& pictures) {
    Canvas& canvas = context.canvas;
    // The card theme is normalised here, so any spelling that normalize_theme_id maps to the devil
    // theme counts.
    const bool devil_cards = game_config::normalize_theme_id(context.card_theme) == "ŞEYTAN";
    // The devil level enters the key only with devil cards, so a level change under another card
    // theme reuses the same picture. The size is part of the key, so a resize draws the ground
    // anew, for example under "ground|<table theme>|0|0|800x600".
    QString key =
        QStringLiteral("ground|") +
        QString::fromUtf8(context.table_theme.data(), static_cast<qsizetype>(context.table_theme.size())) +
        u'|' + QString::number(devil_cards) + u'|' + QString::number(devil_cards ? context.devil_level : 0) +
        u'|' + QString::number(context.width) + u'x' + QString::number(context.height);
    ItemOptions ground;
    ground.image = pictures.picture(
        std::move(key), QRectF(0, 0, context.width, context.height), canvas.pixel_ratio(),
        [&](Canvas& blank) {
            // The context differs only in its canvas: the same settings are drawn onto the blank
            // canvas that becomes the cached picture.
            const SurfaceContext on_blank{.canvas = blank,
                                          .vm = context.vm,
                                          .table_theme = context.table_theme,
                                          .card_theme = context.card_theme,
                                          .devil_level = context.devil_level,
                                          .width = context.width,
                                          .height = context.height};
            draw_table_texture(on_blank);
            draw_skin_special_effects(on_blank);
        },
        canvas.background());
    ground.anchor = Anchor::NW;
    ground.tags = {std::string(TEXTURE_TAG)};
    canvas.create_image(0, 0, std::move(ground));
}

void draw_skin_special_effects(const SurfaceContext& context) {
    const bool devil_cards = game_config::normalize_theme_id(context.card_theme) == "ŞEYTAN";
    // Effects are drawn only for devil cards or this table theme.
    if (!devil_cards && context.table_theme != "CEHENNEM MASASI") {
        return;
    }
    // Without devil cards, this table draws at level 1.
    const int level = devil_cards ? context.devil_level : 1;
    // Both sizes are clamped to 1, so the modulo below never divides by zero on a canvas with no
    // size yet.
    const int w = std::max(1, context.width), h = std::max(1, context.height);
    const std::vector<std::string> tags{std::string(SKIN_FX_TAG)};

    // The number of embers grows by 4 per level: level 1 gives 12 and level 3 gives 20.
    const int embers = 8 + 4 * level;
    for (int i = 0; i < embers; ++i) {
        // Fixed strides taken modulo the size put every ember in the same place on each draw. On
        // an 800 by 600 canvas, ember 0 sits at (41, 89) and ember 1 at (124, 136); radii cycle
        // through 1, 2 and 3, and every fourth ember is drawn yellow.
        const double x = (83 * i + 41) % w, y = (47 * i + 89) % h;
        const double r = 1 + i % 3;
        ItemOptions options;
        options.fill = i % 4 == 0 ? "#ffcf66" : "#ff5a1f";
        options.outline = "";
        options.stipple = Stipple::Gray50;
        options.tags = tags;
        context.canvas.create_oval(x - r, y - r, x + r, y + r, options);
    }
    // The cradle arcs belong to devil cards only.
    if (!devil_cards) {
        return;
    }

    // A glowing cradle under the player's cards.
    const double cx = context.width / 2.0, py = context.height - 238.0;
    ItemOptions cradle;
    cradle.style = ArcStyle::Arc;
    cradle.start = 205;
    cradle.extent = 130;
    cradle.outline = "#ff5a1f";
    // The cradle is 2 wide at level 1 and reaches 4 from level 3 on.
    cradle.width = 1 + std::min(3, level);
    cradle.tags = tags;
    context.canvas.create_arc(cx - 128, py - 36, cx + 128, py + 118, cradle);
    // From level 4, a wider and lighter outer arc is added around the cradle.
    if (level >= 4) {
        ItemOptions outer = cradle;
        outer.start = 210;
        outer.extent = 120;
        outer.outline = "#ffb000";
        outer.width = 2;
        context.canvas.create_arc(cx - 154, py - 52, cx + 154, py + 134, outer);
    }
}

} // namespace orvik::table_surface
