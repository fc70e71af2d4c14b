/*
 * Draws the whole card sheet once, then checks that every card theme, and each of levels 1 to 5 of
 * the devil and run themes, has a tagged box that lies inside the sheet and overlaps no other box.
 */
#include <gtest/gtest.h>

#include "data/card_themes.h"
#include "data/lookup.h"
#include "data/themes.h"
#include "scene/card_sheet.h"

namespace orvik {
namespace {

// Themes with no shop record get the rarity "SIRADAN", so the sheet can draw every theme.
std::string catalogue_rarity(std::string_view theme_id) {
    const auto item = lookup::record(themes::SHOP_ITEMS, theme_id);
    return std::string(item ? item->rarity : "SIRADAN");
}

TEST(CardSheet, EveryThemeAndLevelGetsItsOwnPlaceOnTheSheet) {
    Canvas canvas;
    canvas.resize(CARD_SHEET_WIDTH, CARD_SHEET_HEIGHT);
    draw_card_sheet(CardDrawContext{.canvas = canvas}, catalogue_rarity);

    std::vector<std::string> tags;
    for (const auto& theme : card_themes::CARD_THEMES) {
        tags.push_back("card_sheet_" + std::string(theme.id));
    }
    for (int level = 1; level <= 5; ++level) {
        tags.push_back("card_sheet_" + std::string(card_themes::DEVIL_CARD_THEME_ID) + "_" +
                       std::to_string(level));
        tags.push_back("card_sheet_" + std::string(card_themes::RUN_THEME_ID) + "_" + std::to_string(level));
    }
    const QRectF sheet(0, 0, CARD_SHEET_WIDTH, CARD_SHEET_HEIGHT);
    std::vector<QRectF> boxes;
    for (const std::string& tag : tags) {
        const auto box = canvas.bbox(tag);
        ASSERT_TRUE(box) << tag;
        EXPECT_TRUE(sheet.contains(*box)) << tag;
        // Each box is checked only against the boxes before it, so every pair is compared once.
        for (const QRectF& other : boxes) {
            EXPECT_FALSE(box->intersects(other)) << tag;
        }
        boxes.push_back(*box);
    }
}

} // namespace
} // namespace orvik
