/*
 * Draws a reference sheet of every card theme: a green backdrop, then, for each theme, a label and
 * three cards (ace of spades, king of hearts and a back), laid out four themes per row. Two rows
 * follow that show the devil and run themes at each level from 1 to 5. Each entry copies the base
 * context and sets its theme, its rarity from `rarity_of` and, in the level rows, its level, so
 * `base` itself is never changed.
 */
#include "scene/card_sheet.h"

#include "data/card_themes.h"

namespace orvik {

namespace {

constexpr double MARGIN = 24;
constexpr double CARD_STEP = 110; // a card plus room for its glow rings and shadow
// One theme's block is three card steps plus a 24-pixel gap: 354 pixels.
constexpr double THEME_STEP = 3 * CARD_STEP + 24;
// A row holds the 16-pixel label drop and a 135-pixel card, leaving 34 pixels before the next row.
constexpr double ROW_STEP = 185;
constexpr double LABEL_DROP = 16; // from a row's label down to its cards

const Card ACE_OF_SPADES{"A", "♠", "#111"};
const Card KING_OF_HEARTS{"K", "♥", "#e74c3c"};

void label(Canvas& canvas, double x, double y, const std::string& text) {
    ItemOptions options;
    options.text = text;
    options.fill = "#d8d0bb";
    options.font = {"Segoe UI", 9, true};
    options.anchor = Anchor::W;
    options.tags = {"card_sheet_label"};
    canvas.create_text(x, y, options);
}

} // namespace

void draw_card_sheet(const CardDrawContext& base,
                     const std::function<std::string(std::string_view)>& rarity_of) {
    Canvas& canvas = base.canvas;
    ItemOptions backdrop;
    backdrop.fill = "#0a3d19";
    backdrop.outline = "";
    // The backdrop has no outline and spans the sheet's full size, below every item drawn after
    // it.
    canvas.create_rectangle(0, 0, CARD_SHEET_WIDTH, CARD_SHEET_HEIGHT, backdrop);

    for (std::size_t i = 0; i < card_themes::CARD_THEMES.size(); ++i) {
        const std::string theme(card_themes::CARD_THEMES[i].id);
        CardDrawContext context = base;
        context.theme_id = theme;
        context.rarity = rarity_of(theme);
        // Theme i sits in column i % 4 and row i / 4: i 5 lands at x 24 + 354 = 378, y 24 + 185 =
        // 209.
        const double x = MARGIN + static_cast<double>(i % 4) * THEME_STEP;
        const double y = MARGIN + static_cast<double>(i / 4) * ROW_STEP;
        label(canvas, x, y, theme + "  (" + context.rarity + ")");
        // One tag per theme, so a theme's three cards share a tag apart from CARD_TAG.
        const std::string tag = "card_sheet_" + theme;
        draw_card_obj(context, x, y + LABEL_DROP, ACE_OF_SPADES, false, tag);
        draw_card_obj(context, x + CARD_STEP, y + LABEL_DROP, KING_OF_HEARTS, false, tag);
        draw_card_obj(context, x + 2 * CARD_STEP, y + LABEL_DROP, std::nullopt, true, tag);
    }

    const auto level_row = [&](std::string_view theme, double y, auto set_level) {
        for (int level = 1; level <= 5; ++level) {
            CardDrawContext context = base;
            context.theme_id = std::string(theme);
            context.rarity = rarity_of(theme);
            // set_level writes the level into the copied context before the ace face and the back
            // are drawn.
            set_level(context, level);
            // Each level takes two card steps plus 60, i.e. 280 pixels: level 3 starts at 24 + 2 *
            // 280 = 584.
            const double x = MARGIN + (level - 1) * (2 * CARD_STEP + 60);
            const std::string name = std::string(theme) + " LV " + std::to_string(level);
            label(canvas, x, y, name);
            const std::string tag = "card_sheet_" + std::string(theme) + "_" + std::to_string(level);
            draw_card_obj(context, x, y + LABEL_DROP, ACE_OF_SPADES, false, tag);
            draw_card_obj(context, x + CARD_STEP, y + LABEL_DROP, std::nullopt, true, tag);
        }
    };
    // The level rows sit at row slots 4 and 5, below four rows of four themes each.
    level_row(card_themes::DEVIL_CARD_THEME_ID, MARGIN + 4 * ROW_STEP,
              [](CardDrawContext& context, int level) { context.devil_level = level; });
    level_row(card_themes::RUN_THEME_ID, MARGIN + 5 * ROW_STEP,
              [](CardDrawContext& context, int level) { context.run_level = level; });
}

} // namespace orvik
