#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QPixmap>
#include <QPointF>

#include "data/card.h"
#include "platform/canvas.h"

namespace orvik {

class StillPictures;

// What a card drawing reads from the game at each draw.
struct CardDrawContext {
    Canvas& canvas;
    // The settings entry "theme"; normalised before use.
    std::string theme_id = "KLASİK";
    // The theme's rarity (get_item_rarity); decides the face fonts.
    std::string rarity = "SIRADAN";
    // get_devil_card_level(); read only for the devil theme.
    int devil_level = 1;
    // The stats entry "run_card_level"; clamped to 1..5 here.
    std::int64_t run_level = 1;
    double neon_phase = 0;  // EffectTimers::vegas_neon
    double shine_phase = 0; // EffectTimers::devil_shine
    // Card-back pictures of the classic and retro themes, absent when the file is missing.
    std::optional<QPixmap> card_back_pixel{};
    std::optional<QPixmap> card_back_retro{};
    // Where the still part of each card is kept as one picture; without it every part is an
    // item of its own (a card that flies or turns over, whose items are moved and squeezed).
    StillPictures* pictures = nullptr;
};

// What the cards at rest on the table carry, unless drawn with a tag of their own.
inline const std::string CARD_TAG = "card";

// Draws one 95 x 135 card with its top-left corner at (x, y) as a group of canvas items that all
// carry `tag`: with `context.pictures`, a picture and the parts that follow the effect phases.
// `hidden` draws the back and ignores `card`; a face-up card without a value draws only the glow
// and the shadow.
void draw_card_obj(const CardDrawContext& context, double x, double y, const std::optional<Card>& card,
                   bool hidden, const std::string& tag = CARD_TAG);

// Face-up cards lying still in a row, `spacing` apart from (x, y), each as draw_card_obj draws it:
// with `context.pictures`, their still parts, which overlap, are kept as one picture that carries
// every card's picture tag.
void draw_card_row(const CardDrawContext& context, double x, double y, double spacing, const Hand& cards,
                   const std::string& tag = CARD_TAG);

// `count` face-down cards piled from (x, y) on, each `step` from the one below, as draw_card_obj
// draws them: with `context.pictures`, one picture of them all that carries the back's picture tag
// once. Each card hides the moving parts of the one below, which a step of a few pixels does.
void draw_card_pile(const CardDrawContext& context, double x, double y, QPointF step, int count,
                    const std::string& tag = CARD_TAG);

// The second tag of a card's picture, naming what it shows as its texts would: "face:A♠" or
// "back", none for a card without a value.
std::string card_picture_tag(const std::optional<Card>& card, bool hidden);

} // namespace orvik
