/*
 * Draws cards onto the canvas in a resolved theme look, either as separate canvas items or, when a
 * StillPictures store is given, as one cached picture plus the parts that follow the effect phases
 * as live items on top. look_of builds a look from the context (normalised theme, table entry,
 * clamped levels). look_key and card_key turn every input that changes the still pixels into a
 * string, and that string selects or makes the picture. draw_card_obj handles one card, while
 * draw_card_row and draw_card_pile fold overlapping cards into one picture and then draw each
 * card's moving parts. look_key and normalized_theme keep their last result in statics that every
 * call shares.
 */
#include "scene/card_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <span>

#include "data/constants.h"
#include "data/game_config.h"
#include "scene/card_look.h"
#include "scene/still_pictures.h"

namespace orvik {

using card_drawing::CardLook;
using card_themes::DEVIL_CARD_THEME_ID;
using card_themes::RUN_THEME_ID;

namespace {

constexpr double CARD_W = constants::CARD_SIZE.width;
constexpr double CARD_H = constants::CARD_SIZE.height;
// Corner radius of the card body and of its shadow.
constexpr double BODY_RADIUS = 12;
// Room round a card's picture for its glow rings (the widest reach 7 px out) and its shadow.
constexpr double PICTURE_MARGIN = 9;

// Ring colours per theme, innermost first: colours[k] is drawn k + 1 pixels outside the card.
constexpr std::array<std::string_view, 2> NEON_NOIR_RINGS{"#00d5ff", "#ff2bd6"};
constexpr std::array<std::string_view, 3> LAS_VEGAS_RINGS{"#ff2dff", "#00d9ff", "#f7d35f"};
constexpr std::array<std::string_view, 5> DEVIL_RINGS{"#ff3300", "#ff8a00", "#ffcf66", "#ff1919", "#ffd166"};
constexpr std::array<std::string_view, 2> KARANLIK_BAR_RINGS{"#3a1f12", "#c58a45"};
constexpr std::array<std::string_view, 3> ELMAS_RINGS{"#e8fbff", "#b3ecff", "#81d4fa"};

// Concentric one-pixel outlines, ring i (from 1) i pixels outside the card.
void draw_rings(const CardPen& pen, std::span<const std::string_view> colours, double radius) {
    for (std::size_t k = 0; k < colours.size(); ++k) {
        // Ring i grows the box by i on each side, so by 2i in width: with CARD_W 95, ring 1 spans
        // -1 to 96.
        const double i = static_cast<double>(k + 1);
        pen.round_rect(-i, -i, CARD_W + 2 * i, CARD_H + 2 * i, radius, "", colours[k], 1);
    }
}

void draw_glow_rings(const CardPen& pen, const CardLook& look) {
    if (look.is("NEON_NOIR")) {
        draw_rings(pen, NEON_NOIR_RINGS, 14);
    } else if (look.is("LAS_VEGAS")) {
        draw_rings(pen, LAS_VEGAS_RINGS, 14);
    } else if (look.is(DEVIL_CARD_THEME_ID)) {
        // The devil card gets at least two rings and one per level above that: levels 1 and 2 give
        // two, level 5 gives all five; look_of keeps the level at or below 5.
        const auto count = static_cast<std::size_t>(std::max(2, look.devil_level));
        draw_rings(pen, std::span(DEVIL_RINGS).first(count), 14);
    } else if (look.is("KARANLIK_BAR")) {
        draw_rings(pen, KARANLIK_BAR_RINGS, 14);
    } else if (look.is("ELMAS")) {
        draw_rings(pen, ELMAS_RINGS, 14);
    } else if (look.is(RUN_THEME_ID)) {
        // min(3, level + 1) - 1 gives one ring at level 1 and two from level 2 on, both in the run
        // colour.
        const int count = std::min(3, look.run_level + 1) - 1;
        const std::array<std::string_view, 2> colours{look.run_color(), look.run_color()};
        draw_rings(pen, std::span(colours).first(static_cast<std::size_t>(count)), 13);
    } else if (look.is("RETRO")) {
        // Retro draws three cyan outlines 2, 4 and 6 pixels out, then a wider one 2 pixels out;
        // ring_reach counts it as 6.
        for (int i = 1; i <= 3; ++i) {
            pen.round_rect(-2 * i, -2 * i, CARD_W + 4 * i, CARD_H + 4 * i, 15, "", "#00e5ff", 1);
        }
        pen.round_rect(-2, -2, 99, 139, 12, "", "#00ffff", 2);
    }
}

// How far draw_glow_rings reaches out of the card's sides.
double ring_reach(const CardLook& look) {
    // Must give the same reach as draw_glow_rings case by case, because draw_card_row uses it to
    // find where the next card's outermost ring begins.
    if (look.is("NEON_NOIR"))
        return static_cast<double>(NEON_NOIR_RINGS.size());
    if (look.is("LAS_VEGAS"))
        return static_cast<double>(LAS_VEGAS_RINGS.size());
    if (look.is(DEVIL_CARD_THEME_ID))
        return std::max(2, look.devil_level);
    if (look.is("KARANLIK_BAR"))
        return static_cast<double>(KARANLIK_BAR_RINGS.size());
    if (look.is("ELMAS"))
        return static_cast<double>(ELMAS_RINGS.size());
    if (look.is(RUN_THEME_ID))
        return std::min(3, look.run_level + 1) - 1;
    if (look.is("RETRO"))
        return 6;
    return 0;
}

void draw_outer_effects(const CardPen& pen, const CardLook& look) {
    draw_glow_rings(pen, look);
    const std::string_view shadow = look.is("RETRO")       ? "#000000"
                                    : look.is("NEON_NOIR") ? "#02040a"
                                                           : "#080808";
    // The shadow is a filled card-sized rectangle offset 5 px right and down; the body drawn after
    // it in draw_still_parts leaves only its right and bottom 5 px uncovered.
    pen.round_rect(5, 5, CARD_W, CARD_H, BODY_RADIUS, shadow, "", 1);
}

// The face colour; the antique theme's face is lighter than its table entry.
std::string_view face_color(const CardLook& look) {
    return look.is("ANTİK") ? "#F3E5AB" : look.entry.back;
}

void draw_still_parts(const CardPen& pen, const CardLook& look, const std::optional<Card>& card,
                      bool hidden) {
    draw_outer_effects(pen, look);
    if (hidden) {
        // A back takes the entry's bg colour and a face its face colour; both use the entry's
        // border at width 2.
        pen.round_rect(0, 0, CARD_W, CARD_H, BODY_RADIUS, look.entry.bg, look.entry.border, 2);
        card_drawing::draw_back_design(pen, look);
    } else if (card) {
        pen.round_rect(0, 0, CARD_W, CARD_H, BODY_RADIUS, face_color(look), look.entry.border, 2);
        card_drawing::draw_face_design(pen, look);
        card_drawing::draw_face_text(pen, look, *card);
    }
}

// Everything of the theme that decides a card's still pixels. A redraw draws every card of the
// table in one look, so the last key is kept for the next card.
const QString& look_key(const CardLook& look) {
    const CardDrawContext& c = look.context;
    // Back pictures enter the key through their cache keys, with 0 when absent, so a different
    // picture changes the key.
    const auto back_key = [](const std::optional<QPixmap>& back) { return back ? back->cacheKey() : 0; };
    struct Made {
        std::string theme, rarity;
        int devil_level = 0, run_level = 0;
        qint64 pixel = 0, retro = 0;
        QString key;
    };
    // The key text is reused while every field matches and is rebuilt when any field differs.
    static Made last;
    const qint64 pixel = back_key(c.card_back_pixel);
    const qint64 retro = back_key(c.card_back_retro);
    // An empty key marks the first call, before any key was built.
    if (last.key.isEmpty() || last.theme != look.theme || last.rarity != c.rarity ||
        last.devil_level != look.devil_level || last.run_level != look.run_level || last.pixel != pixel ||
        last.retro != retro) {
        const QChar bar = u'|';
        // Fields are joined with '|' after the prefix card|, e.g. card|T|R|3|1|0|0 for theme T,
        // rarity R, devil level 3, run level 1 and no back pictures.
        last = {look.theme,
                c.rarity,
                look.devil_level,
                look.run_level,
                pixel,
                retro,
                QStringLiteral("card|") + QString::fromStdString(look.theme) + bar +
                    QString::fromStdString(c.rarity) + bar + QString::number(look.devil_level) + bar +
                    QString::number(look.run_level) + bar + QString::number(pixel) + bar +
                    QString::number(retro)};
    }
    return last.key;
}

// What the card itself adds to its look's key.
QString card_key(const CardLook& look, const std::optional<Card>& card, bool hidden) {
    if (hidden) {
        // The one part of a back that changes with a phase takes only three colours.
        const bool lights = look.is("LAS_VEGAS");
        const std::string_view light = lights ? card_drawing::vegas_back_light(look.context.neon_phase) : "";
        return QStringLiteral("|back") +
               QString::fromUtf8(light.data(), static_cast<qsizetype>(light.size()));
    }
    // A face keys on its rank, suit and colour text, e.g. |A♠#111; a face-up card without a value
    // gives |none.
    return QString::fromStdString(card ? "|" + card->rank + card->suit + card->color : "|none");
}

// A key's exact text for a coordinate, without formatting the number.
QString exact(double value) {
    // The double's 64 bits in hex, so two values share a key text only when they are equal bit for
    // bit: 0.5 gives 3fe0000000000000.
    return QString::number(std::bit_cast<quint64>(value), 16);
}

// A picture of what `draw` lays at a corner (x, y) on a blank canvas, cards covering `reach` from
// there; the picture is whole pixels, so what lies within a pixel of the corner goes into the key.
void place_picture(const CardDrawContext& context, QString key, double x, double y, QSizeF reach,
                   std::vector<std::string> tags, const std::function<void(Canvas&, QPointF)>& draw) {
    // x 120.25 splits into corner 120 and fraction 0.25; the fraction goes into the key because it
    // shifts the drawing inside the picture.
    const QPointF corner(std::floor(x), std::floor(y));
    const QPointF within(x - corner.x(), y - corner.y());
    key += QStringLiteral("|") + exact(within.x()) + u',' + exact(within.y());
    // The cards' reach plus the margin on both sides and one pixel for the fraction: a single 95 x
    // 135 card gives 114 x 154.
    const QRectF area(0, 0, reach.width() + 2 * PICTURE_MARGIN + 1, reach.height() + 2 * PICTURE_MARGIN + 1);
    ItemOptions picture;
    picture.image =
        context.pictures->picture(std::move(key), area, context.canvas.pixel_ratio(), [&](Canvas& canvas) {
            draw(canvas, within + QPointF(PICTURE_MARGIN, PICTURE_MARGIN));
        });
    picture.anchor = Anchor::NW;
    picture.tags = std::move(tags);
    // Placed at the corner minus the margin with NW anchor, so the drawing's offset inside the
    // picture (margin plus fraction) puts the card back exactly at (x, y).
    context.canvas.create_image(corner.x() - PICTURE_MARGIN, corner.y() - PICTURE_MARGIN, std::move(picture));
}

// The theme id as the settings hold it, normalised; kept from one card to the next, as a redraw
// draws them all in one theme.
const std::string& normalized_theme(const std::string& theme_id) {
    static std::string last_id;
    static std::string last_theme;
    // The check for an empty normalised form makes the first call compute it.
    if (last_theme.empty() || theme_id != last_id) {
        last_theme = game_config::normalize_theme_id(theme_id);
        last_id = theme_id;
    }
    return last_theme;
}

CardLook look_of(const CardDrawContext& context) {
    const std::string& theme = normalized_theme(context.theme_id);
    return CardLook{
        .theme = theme,
        .entry = card_themes::card_theme_or_classic(theme),
        .devil_level = theme == DEVIL_CARD_THEME_ID ? std::clamp(context.devil_level, 1, 5) : 1,
        .run_level = static_cast<int>(std::clamp<std::int64_t>(context.run_level, 1, 5)),
        .context = context,
    };
}

std::vector<std::string> picture_tags(const std::string& tag, const std::optional<Card>& card, bool hidden) {
    // The caller's tag plus the card's picture tag, which is left out when card_picture_tag gives
    // none.
    std::vector<std::string> tags{tag};
    if (std::string what = card_picture_tag(card, hidden); !what.empty())
        tags.push_back(std::move(what));
    return tags;
}

} // namespace

void draw_card_obj(const CardDrawContext& context, double x, double y, const std::optional<Card>& card,
                   bool hidden, const std::string& tag) {
    const CardLook look = look_of(context);
    // With a store, the still parts become one picture keyed by look and card; without one, every
    // still part is its own item at (x, y).
    if (context.pictures)
        place_picture(context, look_key(look) + card_key(look, card, hidden), x, y, QSizeF(CARD_W, CARD_H),
                      picture_tags(tag, card, hidden), [&](Canvas& canvas, QPointF at) {
                          draw_still_parts(CardPen(canvas, at.x(), at.y(), tag), look, card, hidden);
                      });
    else
        draw_still_parts(CardPen(context.canvas, x, y, tag), look, card, hidden);
    // Moving parts are drawn after the still parts, as live items, and only for a back or a face
    // with a value.
    if (hidden || card)
        card_drawing::draw_moving_parts(CardPen(context.canvas, x, y, tag), look, hidden);
}

void draw_card_row(const CardDrawContext& context, double x, double y, double spacing, const Hand& cards,
                   const std::string& tag) {
    // Without a store or without cards, each card is drawn on its own; the empty check also keeps
    // cards.size() - 1 below from being taken on zero.
    if (!context.pictures || cards.empty()) {
        for (std::size_t i = 0; i < cards.size(); ++i)
            draw_card_obj(context, x + static_cast<double>(i) * spacing, y, cards[i], false, tag);
        return;
    }
    const CardLook look = look_of(context);
    // The spacing's exact bits and each card's key make rows that differ in any card or in spacing
    // get pictures of their own.
    QString key = look_key(look) + QStringLiteral("|row") + exact(spacing);
    std::vector<std::string> tags{tag};
    for (const Card& card : cards) {
        key += card_key(look, card, false);
        // Every card of a row has a value, so each adds its face tag to the one picture.
        tags.push_back(card_picture_tag(card, false));
    }
    // Three cards 30 apart reach 60 past the first card, so the picture covers 95 + 60 = 155
    // pixels across.
    const double reach = static_cast<double>(cards.size() - 1) * spacing;
    place_picture(context, std::move(key), x, y, QSizeF(CARD_W + reach, CARD_H), std::move(tags),
                  [&](Canvas& canvas, QPointF at) {
                      // Cards are drawn left to right, so each one lies over part of the one
                      // before it.
                      for (std::size_t i = 0; i < cards.size(); ++i)
                          draw_still_parts(
                              CardPen(canvas, at.x() + static_cast<double>(i) * spacing, at.y(), tag), look,
                              cards[i], false);
                  });
    // Each card but the last shows its moving parts only up to where the next one's outermost
    // ring, a one-pixel outline, begins.
    const double covered_from = spacing - ring_reach(look) - 0.5;
    // With spacing 30 and Neon Noir's two rings, covered_from is 30 - 2 - 0.5 = 27.5; the last
    // card draws its moving parts at full width.
    for (std::size_t i = 0; i < cards.size(); ++i)
        card_drawing::draw_moving_parts(CardPen(context.canvas, x + static_cast<double>(i) * spacing, y, tag),
                                        look, false, i + 1 < cards.size() ? covered_from : CARD_W);
}

void draw_card_pile(const CardDrawContext& context, double x, double y, QPointF step, int count,
                    const std::string& tag) {
    // Same fallback as the row; a count of zero or less draws nothing.
    if (!context.pictures || count <= 0) {
        for (int i = 0; i < count; ++i)
            draw_card_obj(context, x + i * step.x(), y + i * step.y(), std::nullopt, true, tag);
        return;
    }
    const CardLook look = look_of(context);
    const QPointF first(x, y);
    // top is the last card's corner, and corner is the top-left of the box around every card: step
    // (-2, -3) over 4 cards puts top at (x - 6, y - 9), which becomes the corner.
    const QPointF top = first + step * (count - 1);
    const QPointF corner(std::min(first.x(), top.x()), std::min(first.y(), top.y()));
    // Every card of a pile is the same back, so count, step and the back's key make up the whole
    // key.
    QString key = look_key(look) + QStringLiteral("|pile") + QString::number(count) + u'|' + exact(step.x()) +
                  u',' + exact(step.y()) + card_key(look, std::nullopt, true);
    const QSizeF reach(CARD_W + std::abs(top.x() - first.x()), CARD_H + std::abs(top.y() - first.y()));
    place_picture(context, std::move(key), corner.x(), corner.y(), reach,
                  picture_tags(tag, std::nullopt, true), [&](Canvas& canvas, QPointF at) {
                      for (int i = 0; i < count; ++i) {
                          // Each card's place relative to the box corner, shifted by the drawing
                          // offset `at`.
                          const QPointF card = at + first - corner + step * i;
                          draw_still_parts(CardPen(canvas, card.x(), card.y(), tag), look, std::nullopt,
                                           true);
                      }
                  });
    // Only the top card's moving parts are drawn, at that card's own corner.
    card_drawing::draw_moving_parts(CardPen(context.canvas, top.x(), top.y(), tag), look, true);
}

std::string card_picture_tag(const std::optional<Card>& card, bool hidden) {
    // The hidden check comes first, so a hidden card never gets a face tag, even when it has a
    // value.
    if (hidden)
        return "back";
    return card ? "face:" + card->rank + card->suit : "";
}

} // namespace orvik
