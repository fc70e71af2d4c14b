/*
 * Checks draw_card_obj, which draws one card on a Canvas as tagged items, and the picture-keeping
 * draw_card_row and draw_card_pile. In drawing order a card is its glow rings, a shadow and a
 * body, each a rounded rectangle of six items (four corner ovals and two crossing rectangles),
 * then the theme's decoration and face text. The fixture's draw clears the canvas before each
 * card, so item indices can be counted from the start. The CardPictures tests render whole
 * canvases and require pictures kept in StillPictures to match the same cards drawn item by item
 * within two levels per colour channel.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ranges>

#include <QImage>

#include <gtest/gtest.h>

#include "scene/card_renderer.h"
#include "scene/still_pictures.h"

namespace orvik {
namespace {

// The corner of every test card; keeping it off the origin means offsets taken from it catch items
// placed relative to the wrong point.
constexpr double X = 100;
constexpr double Y = 50;

// A Card holds rank, suit and ink colour; the colour gives the text colour of a plain card.
const Card ACE_OF_SPADES{"A", "♠", "#111"};
const Card KING_OF_HEARTS{"K", "♥", "#e74c3c"};

std::string describe(const Font& font) {
    // The size is truncated to a whole number and " bold" added when set, so expected fonts can be
    // compared as strings.
    return font.family + " " + std::to_string(static_cast<int>(font.size)) + (font.bold ? " bold" : "");
}

// One text item, positioned by its anchor point relative to the card's corner.
struct Text {
    std::string text;
    double a; // offsets from the card's corner
    double b;
    std::string colour;
    std::string font;
};

class CardRendererTest : public ::testing::Test {
protected:
    CardDrawContext context(const std::string& theme, const std::string& rarity = "SIRADAN") {
        // The context keeps the fixture's canvas; theme and rarity are set afterwards.
        CardDrawContext c{.canvas = canvas};
        c.theme_id = theme;
        c.rarity = rarity;
        return c;
    }

    std::vector<const CanvasItem*> draw(const CardDrawContext& c, bool hidden,
                                        const std::optional<Card>& card = ACE_OF_SPADES) {
        // Clearing the canvas first means items() holds only this card, in drawing order.
        canvas.delete_items("all");
        draw_card_obj(c, X, Y, card, hidden, "test_card");
        return canvas.items();
    }

    static std::vector<Text> texts(const std::vector<const CanvasItem*>& items) {
        std::vector<Text> result;
        for (const CanvasItem* item : items) {
            // Non-text items are skipped, so the result keeps the drawing order among text items
            // only.
            if (item->type == ItemType::Text) {
                result.push_back({item->options.text, item->coords[0] - X, item->coords[1] - Y, item->fill(),
                                  describe(item->options.font)});
            }
        }
        return result;
    }

    // The outline colours of the glow rings: the leading rounded rectangles without fill.
    static std::vector<std::string> rings(const std::vector<const CanvasItem*>& items) {
        std::vector<std::string> colours;
        // Glow rings come first, each a six-item rounded rectangle with no fill; the loop stops at
        // the first group whose first item is filled, which is the shadow. The i + 6 bound keeps
        // it from reading past the end.
        for (std::size_t i = 0; i + 6 <= items.size() && items[i]->fill().empty(); i += 6) {
            // Each ring's colour is read from its first corner.
            colours.push_back(items[i]->outline());
        }
        return colours;
    }

    Canvas canvas;
};

// Keeps the items of one type in their drawing order.
std::vector<const CanvasItem*> of_type(const std::vector<const CanvasItem*>& items, ItemType type) {
    std::vector<const CanvasItem*> result;
    std::ranges::copy_if(items, std::back_inserter(result),
                         [&](const CanvasItem* i) { return i->type == type; });
    return result;
}

// The expected ring count, and the colours of the shadow and of the body on the back and the face.
struct ThemeCase {
    std::string theme;
    std::size_t rings;
    std::string shadow;
    std::string back_fill;
    std::string face_fill;
    std::string border;
};

TEST_F(CardRendererTest, GlowShadowAndBodyColoursOfEveryTheme) {
    // "seytan" is matched to ŞEYTAN, but " retro " with blanks falls back to the classic colours,
    // so normalisation does not trim blanks.
    const ThemeCase cases[] = {
        {"KLASİK", 0, "#080808", "#2e7d32", "#ffffff", "#404040"},
        {"ALTIN", 0, "#080808", "#080706", "#fff4cf", "#d4af37"},
        {"ANTİK", 0, "#080808", "#6f3f1d", "#F3E5AB", "#b88732"},
        {"ELMAS", 3, "#080808", "#10243a", "#f7fdff", "#dff8ff"},
        {"LAS_VEGAS", 3, "#080808", "#080808", "#fff2c6", "#d4af37"},
        {"ŞEYTAN", 2, "#080808", "#130306", "#120406", "#ff5a1f"},
        {"RETRO", 4, "#000000", "#1a0033", "#050505", "#00e5ff"},
        {"NEON_NOIR", 2, "#02040a", "#070b12", "#101824", "#00d5ff"},
        {"KARANLIK_BAR", 2, "#080808", "#160f0a", "#2a1710", "#c58a45"},
        {"PARA", 0, "#080808", "#0b5d35", "#edf4dc", "#d4af37"},
        {"YARIS_CIKISI", 0, "#080808", "#f7f3e8", "#fbf7ea", "#2e8b57"},
        {"POLIMER", 0, "#080808", "#31566f", "#f3f6f8", "#a8b7c1"},
        {"TOZLU", 0, "#080808", "#6a5c4c", "#dfcba5", "#9a8156"},
        {"GEOMETRI", 0, "#080808", "#263238", "#f7f7ee", "#607d8b"},
        {"RUN_KARTI", 1, "#080808", "#081018", "#f6f0d6", "#d4af37"},
        {"SPQR", 0, "#080808", "#8B0000", "#FFF8DC", "#DAA520"},
        // Ids are normalised first; one still unknown draws with the classic colours.
        {"seytan", 2, "#080808", "#130306", "#120406", "#ff5a1f"},
        {" retro ", 0, "#080808", "#2e7d32", "#ffffff", "#404040"},
        {"UNBEKANNT", 0, "#080808", "#2e7d32", "#ffffff", "#404040"},
    };
    for (const ThemeCase& c : cases) {
        SCOPED_TRACE(c.theme);
        for (const bool hidden : {true, false}) {
            const auto items = draw(context(c.theme), hidden);
            // The ring count does not depend on the side shown.
            ASSERT_EQ(rings(items).size(), c.rings);
            // Rings take six items each, so the shadow group starts at six times their count and
            // the body right after it: ELMAS, with three rings, has its shadow at 18 and its body
            // at 24.
            const std::size_t shadow = 6 * c.rings;
            const std::size_t body = shadow + 6;
            ASSERT_GE(items.size(), body + 6);
            for (std::size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(items[shadow + i]->fill(), c.shadow);
                EXPECT_EQ(items[shadow + i]->outline(), "");
                // The body's fill tells back from face; the border and its width of 2 are the same
                // on both sides.
                EXPECT_EQ(items[body + i]->fill(), hidden ? c.back_fill : c.face_fill);
                EXPECT_EQ(items[body + i]->outline(), c.border);
                EXPECT_EQ(items[body + i]->options.width, 2);
            }
        }
    }
}

TEST_F(CardRendererTest, BodyIsARoundedRectOfFourCornersAndTwoCrossingRectangles) {
    const auto items = draw(context("KLASİK"), false);
    const std::size_t body = 6; // after the shadow
    // The corners are ovals 24 across, radius 12, on a 95 by 135 card: the right ones start at 95
    // - 24 = 71 and the lower ones at 135 - 24 = 111, while the two rectangles, inset by 12, fill
    // the cross between them.
    const std::vector<std::pair<ItemType, std::vector<double>>> expected = {
        {ItemType::Oval, {X, Y, X + 24, Y + 24}},
        {ItemType::Oval, {X + 71, Y, X + 95, Y + 24}},
        {ItemType::Oval, {X, Y + 111, X + 24, Y + 135}},
        {ItemType::Oval, {X + 71, Y + 111, X + 95, Y + 135}},
        {ItemType::Rectangle, {X + 12, Y, X + 83, Y + 135}},
        {ItemType::Rectangle, {X, Y + 12, X + 95, Y + 123}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(items[body + i]->type, expected[i].first) << i;
        EXPECT_EQ(items[body + i]->coords, expected[i].second) << i;
    }
    // The shadow is the same shape five pixels down and right.
    EXPECT_EQ(items[0]->coords, (std::vector<double>{X + 5, Y + 5, X + 29, Y + 29}));
}

TEST_F(CardRendererTest, EveryItemOfEveryThemeCarriesTheCallersTag) {
    for (const std::string theme :
         {"KLASİK", "ALTIN", "ANTİK", "ELMAS", "LAS_VEGAS", "ŞEYTAN", "RETRO", "NEON_NOIR", "KARANLIK_BAR",
          "PARA", "YARIS_CIKISI", "POLIMER", "TOZLU", "GEOMETRI", "RUN_KARTI", "SPQR"}) {
        CardDrawContext c = context(theme);
        // Supplying both back pictures and a shine phase turns on parts that are skipped when
        // absent, so those parts are checked too.
        c.card_back_pixel = QPixmap(95, 135);
        c.card_back_retro = QPixmap(95, 135);
        c.shine_phase = 6;
        for (const bool hidden : {true, false}) {
            const auto items = draw(c, hidden);
            ASSERT_FALSE(items.empty());
            // Counting the items that carry "test_card" against all items shows that none was left
            // without the caller's tag.
            EXPECT_EQ(canvas.items("test_card").size(), items.size()) << theme << hidden;
        }
    }
}

TEST_F(CardRendererTest, FaceTextOfAPlainCard) {
    const auto items = draw(context("KLASİK"), false, KING_OF_HEARTS);
    const auto found = texts(items);
    // A plain card has three texts: the rank at the top left, the suit in the middle and the rank
    // again at the bottom right.
    ASSERT_EQ(found.size(), 3u);
    const std::string rank_font = "Segoe UI 12 bold";
    const std::string symbol_font = "Segoe UI 48";
    EXPECT_EQ(found[0].text, "K");
    // Offsets are anchor points: (18, 27), (47, 75) and (77, 109) from the card's corner.
    EXPECT_EQ(std::pair(found[0].a, found[0].b), std::pair(18.0, 27.0));
    EXPECT_EQ(found[0].font, rank_font);
    EXPECT_EQ(found[1].text, "♥");
    EXPECT_EQ(std::pair(found[1].a, found[1].b), std::pair(47.0, 75.0));
    EXPECT_EQ(found[1].font, symbol_font);
    EXPECT_EQ(found[2].text, "K");
    EXPECT_EQ(std::pair(found[2].a, found[2].b), std::pair(77.0, 109.0));
    for (const Text& t : found) {
        // Under the classic theme every face text uses the card's own colour.
        EXPECT_EQ(t.colour, "#e74c3c");
    }
}

struct FontCase {
    std::string theme;
    std::string rarity;
    std::string symbol; // of the ace of spades
    std::string rank_font;
    std::string symbol_font;
};

TEST_F(CardRendererTest, FaceFontsByThemeAndRarity) {
    // Rarity matters to some themes: PARA at HOŞ keeps the classic fonts, while at ULTRA both
    // fonts change; SPQR gives the same fonts at both rarities tried. Several themes also swap the
    // spade for a symbol of their own.
    const FontCase cases[] = {
        {"KLASİK", "SIRADAN", "♠", "Segoe UI 12 bold", "Segoe UI 48"},
        {"PARA", "HOŞ", "$", "Segoe UI 12 bold", "Segoe UI 48"},
        {"PARA", "ULTRA", "$", "Georgia 12 bold", "Segoe UI 50 bold"},
        {"SPQR", "ULTRA", "⚜", "Times New Roman 13 bold", "Segoe UI Symbol 30 bold"},
        {"SPQR", "SIRADAN", "⚜", "Times New Roman 13 bold", "Segoe UI Symbol 30 bold"},
        {"ANTİK", "ENDER", "☀", "Palatino Linotype 12 bold", "Segoe UI Historic 38 bold"},
        {"NEON_NOIR", "ENDER", "♠", "Consolas 12 bold", "Consolas 38 bold"},
        {"RETRO", "ULTRA", "♠", "Consolas 12 bold", "Consolas 32 bold"},
        {"KARANLIK_BAR", "ULTRA", "♠", "Georgia 12 bold", "Segoe UI Symbol 30 bold"},
        {"ELMAS", "EPİK", "◇", "Cambria 12 bold", "Georgia 35 bold"},
        {"ALTIN", "ULTRA", "♠", "Georgia 12 bold", "Georgia 46 bold"},
        {"RUN_KARTI", "BULUNMAZ", "♠", "Georgia 12 bold", "Georgia 25 bold"},
        {"ŞEYTAN", "EPİK", "♠", "Georgia 12 bold", "Georgia 42 bold"},
        {"GEOMETRI", "EPİK", "▲", "Georgia 12 bold", "Georgia 42 bold"},
        {"ELMAS", "HOŞ", "◇", "Segoe UI 12 bold", "Segoe UI 48"},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.theme + " " + c.rarity);
        const auto found = texts(draw(context(c.theme, c.rarity), false, ACE_OF_SPADES));
        // Texts other than the rank and the expected symbol, such as theme labels, are ignored.
        for (const Text& t : found) {
            if (t.text == "A") {
                EXPECT_EQ(t.font, c.rank_font);
            } else if (t.text == c.symbol) {
                EXPECT_EQ(t.font, c.symbol_font);
            }
        }
        // Shaded themes draw the symbol twice; ALTIN rims it on four sides under its ink.
        const bool shaded = c.theme == "RETRO" || c.theme == "RUN_KARTI" || c.theme == "ELMAS";
        // ALTIN draws its symbol five times, four rims and the ink; RETRO, RUN_KARTI and ELMAS
        // draw it twice, shade and ink; the other themes draw it once.
        EXPECT_EQ(std::ranges::count(found, c.symbol, &Text::text), c.theme == "ALTIN" ? 5 : shaded ? 2 : 1);
    }
}

std::optional<Text> last_with_text(const std::vector<Text>& texts, const std::string& text) {
    // Searching the reversed view finds the text drawn last; the comparison against end uses the
    // same reversed view.
    const auto it = std::ranges::find(texts | std::views::reverse, text, &Text::text);
    if (it == (texts | std::views::reverse).end()) {
        return std::nullopt;
    }
    // Returns a copy, so the result stays valid after texts is gone.
    return *it;
}

struct InkCase {
    std::string theme;
    Card card;
    int run_level;
    std::string ink;
    std::string symbol;
    double symbol_b;
};

TEST_F(CardRendererTest, InkSymbolAndPlacementByTheme) {
    // Some themes replace the suit symbol, by suit or by card, and move it up or down, but its
    // horizontal offset is 47 in every case. RUN_KARTI's ink depends on run_level, so levels 2 and
    // 5 give different colours.
    const InkCase cases[] = {
        {"KLASİK", KING_OF_HEARTS, 1, "#e74c3c", "♥", 75},
        {"KLASİK", ACE_OF_SPADES, 1, "#2c3e50", "♠", 75},
        {"YARIS_CIKISI", KING_OF_HEARTS, 1, "#284438", "♥", 75},
        {"YARIS_CIKISI", ACE_OF_SPADES, 1, "#284438", "♠", 75},
        {"GEOMETRI", {"7", "♦", "#e74c3c"}, 1, "#263238", "⬢", 75},
        {"PARA", ACE_OF_SPADES, 1, "#114b2d", "$", 75},
        {"PARA", {"10", "♥", "#e74c3c"}, 1, "#0f8a4b", "♥", 75},
        {"ANTİK", {"Q", "♣", "#111"}, 1, "#5b3718", "☾", 75},
        {"ANTİK", KING_OF_HEARTS, 1, "#5b3718", "☥", 75},
        {"SPQR", {"J", "♦", "#e74c3c"}, 1, "#DAA520", "⚔", 69},
        {"ELMAS", KING_OF_HEARTS, 1, "#35aee2", "◆", 75},
        {"ELMAS", ACE_OF_SPADES, 1, "#1d5f8f", "◇", 75},
        {"ALTIN", KING_OF_HEARTS, 1, "#b8860b", "◆", 72},
        {"ALTIN", ACE_OF_SPADES, 1, "#2b2110", "♠", 72},
        {"NEON_NOIR", KING_OF_HEARTS, 1, "#ff2bd6", "♥", 75},
        {"RETRO", ACE_OF_SPADES, 1, "#00ffcc", "♠", 73},
        {"LAS_VEGAS", KING_OF_HEARTS, 1, "#c1121f", "♥", 75},
        {"ŞEYTAN", ACE_OF_SPADES, 1, "#f5c16c", "♠", 75},
        {"KARANLIK_BAR", ACE_OF_SPADES, 1, "#e2c28a", "♠", 54},
        {"POLIMER", KING_OF_HEARTS, 1, "#a33a3a", "♥", 75},
        {"TOZLU", ACE_OF_SPADES, 1, "#4f4639", "♠", 75},
        {"RUN_KARTI", KING_OF_HEARTS, 2, "#00bcd4", "♥", 99},
        {"RUN_KARTI", KING_OF_HEARTS, 5, "#d4af37", "♥", 99},
    };
    for (const InkCase& c : cases) {
        SCOPED_TRACE(c.theme + " " + c.card.rank + c.card.suit);
        CardDrawContext ctx = context(c.theme);
        // Only the RUN_KARTI cases use a level other than 1.
        ctx.run_level = c.run_level;
        const auto found = texts(draw(ctx, false, c.card));
        // The last text with the symbol is the one in ink, above any shade.
        const auto symbol = last_with_text(found, c.symbol);
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->colour, c.ink);
        EXPECT_EQ(symbol->a, 47);
        EXPECT_EQ(symbol->b, c.symbol_b);
        const auto rank = last_with_text(found, c.card.rank);
        ASSERT_TRUE(rank);
        // The rank shares the symbol's ink and sits at (77, 109) in every case.
        EXPECT_EQ(rank->colour, c.ink);
        EXPECT_EQ(std::pair(rank->a, rank->b), std::pair(77.0, 109.0));
    }
}

TEST_F(CardRendererTest, ShadedThemesLayTheShadeUnderEachText) {
    const auto found = texts(draw(context("RETRO", "ULTRA"), false, ACE_OF_SPADES));
    // Each shade is drawn just before its text: the rank shades sit one pixel right and down, and
    // the symbol's shade two pixels below its ink.
    const std::vector<std::tuple<std::string, double, double, std::string>> expected = {
        {"A", 19, 28, "#000000"}, {"A", 18, 27, "#00ffcc"},  {"♠", 47, 75, "#101020"},
        {"♠", 47, 73, "#00ffcc"}, {"A", 78, 110, "#000000"}, {"A", 77, 109, "#00ffcc"},
    };
    // The retro face design writes "RETRO" before the face text.
    ASSERT_EQ(found.size(), expected.size() + 1);
    EXPECT_EQ(found[0].text, "RETRO");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Text& t = found[i + 1];
        EXPECT_EQ(std::tuple(t.text, t.a, t.b, t.colour), expected[i]) << i;
    }
}

// For every theme, the back must not carry the card's rank or suit as text.
TEST_F(CardRendererTest, HiddenCardNeverShowsItsValue) {
    for (const std::string theme :
         {"KLASİK", "ALTIN", "ANTİK", "ELMAS", "LAS_VEGAS", "ŞEYTAN", "RETRO", "NEON_NOIR", "KARANLIK_BAR",
          "PARA", "YARIS_CIKISI", "POLIMER", "TOZLU", "GEOMETRI", "RUN_KARTI", "SPQR"}) {
        for (const Text& t : texts(draw(context(theme), true, KING_OF_HEARTS))) {
            EXPECT_NE(t.text, "K") << theme;
            EXPECT_NE(t.text, "♥") << theme;
        }
    }
}

TEST_F(CardRendererTest, FaceUpWithoutACardDrawsOnlyTheGlowAndShadow) {
    const auto items = draw(context("NEON_NOIR"), false, std::nullopt);
    // NEON_NOIR has two rings: 2 × 6 ring items plus the 6 of the shadow, and no body, since there
    // is no card to show.
    EXPECT_EQ(items.size(), 2 * 6 + 6u);
}

TEST_F(CardRendererTest, ClassicBackShowsThePictureOrThePlainBody) {
    CardDrawContext c = context("KLASİK");
    auto items = draw(c, true);
    // KLASİK has no rings, so 6 shadow items and 6 body items make all 12.
    ASSERT_EQ(items.size(), 12u); // shadow and body, nothing else
    EXPECT_EQ(items.back()->fill(), "#2e7d32");
    EXPECT_EQ(items.back()->outline(), "#404040");

    // With a back picture, the classic back adds a single image item on top.
    c.card_back_pixel = QPixmap(95, 135);
    items = draw(c, true);
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items.back()->type, ItemType::Image);
    // The picture is anchored by its centre at 47 and 67 from the corner, near the middle of the
    // 95 by 135 card.
    EXPECT_EQ(items.back()->coords, (std::vector<double>{X + 47, Y + 67}));
    EXPECT_EQ(items.back()->options.anchor, Anchor::Center);

    // The retro theme shows its own picture, never the classic one.
    c.theme_id = "RETRO";
    // RETRO ignores card_back_pixel, and card_back_retro is unset here, so no picture is drawn at
    // all.
    items = draw(c, true);
    EXPECT_TRUE(std::ranges::none_of(items, [](const CanvasItem* i) { return i->type == ItemType::Image; }));
}

TEST_F(CardRendererTest, DevilGlowRingsGrowWithTheDevilLevel) {
    const std::vector<std::string> all = {"#ff3300", "#ff8a00", "#ffcf66", "#ff1919", "#ffd166"};
    for (int level = 1; level <= 5; ++level) {
        CardDrawContext c = context("ŞEYTAN");
        c.devil_level = level;
        // The ring count is the level but never less than two, and each ring takes the next colour
        // of the list: levels 1 and 2 give the first two colours, level 5 all five.
        const auto expected = std::vector(all.begin(), all.begin() + std::max(2, level));
        EXPECT_EQ(rings(draw(c, true)), expected) << level;
    }
    // The devil level means nothing to other themes.
    CardDrawContext classic = context("KLASİK");
    classic.devil_level = 5;
    // Devil level 5 on KLASİK still adds no ring.
    EXPECT_TRUE(rings(draw(classic, false)).empty());
}

TEST_F(CardRendererTest, DevilMarksFollowTheDevilLevel) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        CardDrawContext c = context("ŞEYTAN", "EPİK");
        c.devil_level = level;
        const auto back = texts(draw(c, true));
        EXPECT_TRUE(std::ranges::any_of(back, [&](const Text& t) {
            // The back shows "LV" and the level, anchored at (47, 108).
            return t.text == "LV " + std::to_string(level) && t.a == 47 && t.b == 108;
        }));

        const auto face = draw(c, false);
        const bool extra_oval = std::ranges::any_of(face, [](const CanvasItem* i) {
            // An oval outlined #ff3300, whose left edge lies 34 from the corner, appears from
            // level 3 on.
            return i->type == ItemType::Oval && i->outline() == "#ff3300" && i->coords[0] == X + 34;
        });
        EXPECT_EQ(extra_oval, level >= 3);
        const bool small_666 = std::ranges::any_of(texts(face), [](const Text& t) {
            // The small "666" appears only at level 5, 103 below the corner.
            return t.text == "666" && t.font == "Georgia 9 bold" && t.b == 103;
        });
        EXPECT_EQ(small_666, level == 5);
    }
}

TEST_F(CardRendererTest, RunCardLevelIsClampedAndShownByRingsLabelAndDots) {
    // Levels below 1 become 1 and levels above 5 become 5, including 2^40, far above the range.
    const std::pair<std::int64_t, int> levels[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2},
                                                   {4, 4},  {5, 5}, {7, 5}, {1LL << 40, 5}};
    const std::string colours[] = {"#00d084", "#00bcd4", "#3498db", "#9b59b6", "#f1c40f"};
    for (const auto& [given, level] : levels) {
        SCOPED_TRACE(given);
        CardDrawContext c = context("RUN_KARTI", "EPİK");
        c.run_level = given;
        const auto items = draw(c, true);
        // The level picks its colour from the list at index level - 1.
        const std::string& colour = colours[level - 1];
        // Level 1 draws one ring and every other level two, all in the level's colour.
        EXPECT_EQ(rings(items), std::vector<std::string>(level == 1 ? 1 : 2, colour));
        // The first ring's corner oval spans -1 to +25, which is 26 across, radius 13: one pixel
        // outside the body's radius of 12.
        EXPECT_EQ(items[0]->coords, (std::vector<double>{X - 1, Y - 1, X + 25, Y + 25})); // radius 13
        const auto found = texts(items);
        EXPECT_TRUE(std::ranges::any_of(found, [&](const Text& t) {
            return t.text == "LV " + std::to_string(level) && t.colour == colour;
        }));
        // Dots are recognised by fill #fff4be and a top edge 29 below the card's corner; there is
        // one per level.
        const auto dots = std::ranges::count_if(items, [](const CanvasItem* i) {
            return i->type == ItemType::Oval && i->fill() == "#fff4be" && i->coords[1] == Y + 29;
        });
        EXPECT_EQ(dots, level);
    }
}

TEST_F(CardRendererTest, LasVegasPulseAndBandFollowTheNeonPhase) {
    struct PhaseCase {
        double phase;
        std::string pulse; // the inner frame on the back
        std::string glow;  // the band on the face
        std::string neon;
        double band;
    };
    // The band lies at 42 + (phase mod 24) / 23 × 50 from the top: 42 at phase 0 and 92 at 23,
    // while 36 wraps to 12 and 24.5 to 0.5. The neon line lies 3 below the glow line, and the face
    // glow is #fff7b0 whenever the back's pulse is, otherwise #d4af37.
    const PhaseCase cases[] = {
        {0, "#f7d35f", "#d4af37", "#ff2dff", 42},
        {12, "#fff7b0", "#fff7b0", "#00d9ff", 42 + 12.0 / 23 * 50},
        {36, "#b8860b", "#d4af37", "#ff2dff", 42 + 12.0 / 23 * 50},
        {23, "#f7d35f", "#d4af37", "#ff2dff", 92},
        {4.5, "#fff7b0", "#fff7b0", "#ff2dff", 42 + 4.5 / 23 * 50},
        {24.5, "#f7d35f", "#d4af37", "#00d9ff", 42 + 0.5 / 23 * 50},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.phase);
        CardDrawContext ctx = context("LAS_VEGAS", "BULUNMAZ");
        ctx.neon_phase = c.phase;
        const auto back = draw(ctx, true);
        // Rings (3), shadow, body, the dark panel, then the two frames of radius 11.
        const std::size_t pulse_frame = 3 * 6 + 6 + 6 + 6 + 6;
        // Index 42 skips 18 ring, 6 shadow, 6 body and 6 panel items plus the 6 items of the first
        // frame, landing on the second frame's first corner.
        EXPECT_EQ(back[pulse_frame]->outline(), c.pulse);
        // Its corner oval spans 22 pixels, matching radius 11, at (7, 9) from the card's corner.
        EXPECT_EQ(back[pulse_frame]->coords, (std::vector<double>{X + 7, Y + 9, X + 29, Y + 31}));

        const auto face = draw(ctx, false);
        const auto band = of_type(face, ItemType::Line);
        // The face has exactly two lines: the glow band, then the neon line.
        ASSERT_EQ(band.size(), 2u);
        EXPECT_EQ(band[0]->fill(), c.glow);
        EXPECT_NEAR(band[0]->coords[1], Y + c.band, 1e-9);
        EXPECT_EQ(band[1]->fill(), c.neon);
        EXPECT_NEAR(band[1]->coords[1], Y + c.band + 3, 1e-9);
    }
}

// Shine strands are the lines drawn with 50% gray stipple.
std::vector<const CanvasItem*> shine_lines(const std::vector<const CanvasItem*>& items) {
    std::vector<const CanvasItem*> result;
    std::ranges::copy_if(of_type(items, ItemType::Line), std::back_inserter(result),
                         [](const CanvasItem* i) { return i->options.stipple == Stipple::Gray50; });
    return result;
}

TEST_F(CardRendererTest, DevilShineCrossesTheCardInFourteenOfSixtyFourSteps) {
    CardDrawContext c = context("ŞEYTAN", "EPİK");
    for (const double phase : {14.0, 20.0, 63.9}) {
        c.shine_phase = phase;
        // Steps 14 to 63.9 of each 64-step sweep draw no strand on the back.
        EXPECT_TRUE(shine_lines(draw(c, true)).empty()) << phase;
    }
    // At step 0 the streak has not entered the back's panel yet.
    c.shine_phase = 0;
    EXPECT_TRUE(shine_lines(draw(c, true)).empty());

    // At step 13 (and again 64 steps later) the centre strand, 5 wide, is the line y = x + 59
    // of the panel from (+18, +23) to (+77, +102): from its left edge to its bottom edge.
    for (const double phase : {13.0, 77.0}) {
        c.shine_phase = phase;
        const auto lines = shine_lines(draw(c, true));
        const auto centre =
            std::ranges::find(lines, 5.0, [](const CanvasItem* i) { return i->options.width; });
        ASSERT_NE(centre, lines.end()) << phase;
        EXPECT_EQ((*centre)->fill(), "#ffd166");
        // In card offsets the strand runs from (18, 82) to (38, 102), which is panel point (0, 59)
        // to (20, 79); 79 is the panel's height, 102 - 23.
        EXPECT_EQ((*centre)->coords, (std::vector<double>{X + 18, Y + 23 + 59, X + 18 + 20, Y + 102}));
    }

    c.shine_phase = 6.5; // fractional phases from the preview window
    const auto lines = shine_lines(draw(c, false));
    // On the face a fractional phase still draws all three strands.
    ASSERT_EQ(lines.size(), 3u);
    for (const CanvasItem* line : lines) {
        // Every strand runs at 45 degrees, down to the right.
        EXPECT_NEAR(line->coords[3] - line->coords[1], line->coords[2] - line->coords[0], 1e-9);
    }
}

TEST_F(CardRendererTest, DevilFlamesSitOnTheBaseLine) {
    const auto flames = of_type(draw(context("ŞEYTAN", "EPİK"), true), ItemType::Polygon);
    // The ŞEYTAN back at EPİK draws nine polygons: five flames along the base, then four smaller
    // ones in #ffd166.
    ASSERT_EQ(flames.size(), 9u);
    const std::string colours[] = {"#ff8a00", "#ff3300", "#ffb000", "#ff4a12", "#ff9f1a"};
    for (int i = 0; i < 5; ++i) {
        // Flame i starts 23.75 + 9.5 i from the left and rises from the base at 112 to a peak at
        // 38% of its 9.5 width, ending at 76%; odd flames peak 4 lower. For i = 1: left edge at
        // 33.25 and peak at (36.86, 98).
        const double fx = X + 23.75 + i * 9.5;
        const double peak = Y + 94 + (i % 2 == 1 ? 4 : 0);
        EXPECT_EQ(flames[i]->fill(), colours[i]);
        EXPECT_EQ(flames[i]->outline(), "");
        const std::vector<double> expected{fx, Y + 112, fx + 0.38 * 9.5, peak, fx + 0.76 * 9.5, Y + 112};
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(flames[i]->coords[k], expected[k], 1e-9) << i << " " << k;
        }
    }
    for (int i = 5; i < 9; ++i) {
        EXPECT_EQ(flames[i]->fill(), "#ffd166");
        // The inner flames peak at 104, lower than the outer peaks at 94 and 98.
        EXPECT_NEAR(flames[i]->coords[3], Y + 104, 1e-9);
    }
}

// A table-coloured canvas with a card drawn on it at a corner that is not on whole pixels,
// either item by item or as its picture.
struct CardOnTable {
    // A null pictures pointer draws item by item; otherwise pictures are kept in the given
    // StillPictures.
    explicit CardOnTable(StillPictures* pictures) {
        // 260 by 220 leaves room around the 95 by 135 card at (60.5, 40.25) for the glow rings and
        // the shadow.
        canvas.resize(260, 220);
        context.pictures = pictures;
    }

    QImage draw(const std::string& theme, bool hidden, double neon_phase = 0, double shine_phase = 0) {
        canvas.delete_items("all");
        context.theme_id = theme;
        context.neon_phase = neon_phase;
        context.shine_phase = shine_phase;
        // The fractional corner puts edges between pixels, so a picture must still blend to the
        // same colours as the items.
        draw_card_obj(context, 60.5, 40.25, KING_OF_HEARTS, hidden, "c");
        return canvas.render_to_image();
    }

    // Cards are drawn on a table colour, so blending against the cloth is part of every
    // comparison.
    Canvas canvas{nullptr, "#0b5d32"};
    // Members are built in declaration order, so canvas exists before context takes it.
    CardDrawContext context{.canvas = canvas};
};

int largest_difference(const QImage& a, const QImage& b, const std::function<bool(int)>& skip_column = {}) {
    // Returns the largest difference in any colour channel, alpha left out, over all pixels; b is
    // read at a's coordinates, so both images must be the same size.
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Columns for which skip_column holds are left out of the comparison.
            if (skip_column && skip_column(x))
                continue;
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

TEST(CardPictures, APictureLooksAsTheCardDrawnItemByItem) {
    StillPictures kept;
    // by_items has no picture store, so it draws item by item; as_picture keeps its pictures in
    // kept.
    CardOnTable by_items(nullptr);
    CardOnTable as_picture(&kept);
    // Among them the widest glow (RETRO), the moving parts (LAS_VEGAS, ŞEYTAN mid-shine) and
    // text on the faces of every kind.
    for (const std::string theme : {"KLASİK", "RETRO", "LAS_VEGAS", "ŞEYTAN", "ELMAS", "RUN_KARTI"}) {
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(theme + (hidden ? " back" : " face"));
            // Neon phase 12 and shine phase 6 put the moving parts partway through their cycles.
            const QImage expected = by_items.draw(theme, hidden, 12, 6);
            const QImage picture = as_picture.draw(theme, hidden, 12, 6);
            // Edges blended once into the picture and once more onto the cloth may round apart.
            EXPECT_LE(largest_difference(expected, picture), 2);
            // The first item tagged "c" is the kept picture.
            EXPECT_EQ(as_picture.canvas.items(Target("c")).front()->type, ItemType::Image);
        }
    }
}

TEST(CardPictures, OnePicturePerStillLookWithTheMovingPartsDrawnOverIt) {
    StillPictures kept;
    CardOnTable table(&kept);
    const auto picture_key = [&] {
        // The kept picture is recognised by its image's cacheKey, which stays the same while the
        // same image is reused.
        return table.canvas.items(Target("c")).front()->options.image.cacheKey();
    };

    table.draw("LAS_VEGAS", false, 0);
    const auto face = picture_key();
    // The picture carries a tag naming the card it shows.
    EXPECT_TRUE(table.canvas.items().front()->has_tag("face:K♥"));
    // The band is the last item tagged "c", drawn over the picture.
    const auto band_at = [&] { return table.canvas.coords(table.canvas.items(Target("c")).back()->id); };
    const auto band_before = band_at();
    table.draw("LAS_VEGAS", false, 12);
    EXPECT_EQ(picture_key(), face); // the band moves over the same picture
    EXPECT_NE(band_at(), band_before);

    // The back's lights take three colours, each a picture of its own.
    table.draw("LAS_VEGAS", true, 0);
    const auto back = picture_key();
    EXPECT_TRUE(table.canvas.items().front()->has_tag("back"));
    // Phase 1 reuses the phase-0 back picture; phase 36 gives another one.
    table.draw("LAS_VEGAS", true, 1);
    EXPECT_EQ(picture_key(), back);
    table.draw("LAS_VEGAS", true, 36);
    EXPECT_NE(picture_key(), back);

    // Nothing of the face itself may be drawn over the cloth once it is kept.
    table.draw("ŞEYTAN", false, 0, 30);
    // At shine phase 30 the ŞEYTAN face is drawn as its single picture and nothing else.
    EXPECT_EQ(table.canvas.items(Target("c")).size(), 1u);
}

// A theme at one moment of its moving effects, and the context that draws it on `canvas`.
struct Moment {
    std::string theme;
    int devil_level;
    double neon_phase;
    double shine_phase;

    CardDrawContext on(Canvas& canvas) const {
        // C++20 designated initializers must follow the members' declaration order; the phases are
        // assigned afterwards.
        CardDrawContext context{.canvas = canvas, .theme_id = theme, .devil_level = devil_level};
        context.neon_phase = neon_phase;
        context.shine_phase = shine_phase;
        return context;
    }
    std::string name() const {
        // The name labels the trace; to_string writes the phases with six decimals.
        return theme + " " + std::to_string(neon_phase) + " " + std::to_string(shine_phase);
    }
};

// A row of overlapping cards kept as one picture looks as its cards drawn one by one: the moving
// parts of a covered card stop where the next card lies over them.
TEST(CardPictures, ARowLooksAsItsCardsDrawnOneByOne) {
    // Four different cards, so each face tag on the picture can be checked.
    const Hand row{Card{"2", "♠", "black"}, Card{"9", "♦", "red"}, KING_OF_HEARTS, Card{"A", "♣", "black"}};
    constexpr double SPACING = 38;
    StillPictures kept;
    Canvas canvas(nullptr, "#0b5d32");
    canvas.resize(360, 220);
    // The band at the top and the bottom of its run, the shine early and late in its sweep.
    for (const Moment& moment : {Moment{"LAS_VEGAS", 1, 0, 0}, Moment{"LAS_VEGAS", 1, 23, 0},
                                 Moment{"ŞEYTAN", 5, 0, 3}, Moment{"ŞEYTAN", 2, 0, 11}}) {
        SCOPED_TRACE(moment.name());
        CardDrawContext context = moment.on(canvas);
        canvas.delete_items("all");
        for (std::size_t i = 0; i < row.size(); ++i)
            draw_card_obj(context, 40.5 + static_cast<double>(i) * SPACING, 40.25, row[i], false, "c");
        // The row drawn card by card without a picture store is the reference.
        const QImage expected = canvas.render_to_image();

        canvas.delete_items("all");
        context.pictures = &kept;
        // The same row is drawn through draw_card_row with pictures kept.
        draw_card_row(context, 40.5, 40.25, SPACING, row, "c");
        // Where a card's moving parts stop, the next card's rings, which are blended into its
        // picture, cover them a shade differently; nowhere else may the two differ.
        const auto ring_columns = [&](int x) {
            for (std::size_t i = 1; i < row.size(); ++i) {
                const double edge = 40.5 + static_cast<double>(i) * SPACING;
                // For the second card the edge is 78.5, so columns 72 to 79 are skipped.
                if (x >= edge - 7 && x <= edge + 1)
                    return true;
            }
            return false;
        };
        EXPECT_LE(largest_difference(expected, canvas.render_to_image(), ring_columns), 2);
        const auto pictures = canvas.items(Target("c"));
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures.front()->type, ItemType::Image);
        // One picture holds the whole row and carries the face tag of each of its cards.
        for (const std::string face : {"face:2♠", "face:9♦", "face:K♥", "face:A♣"})
            EXPECT_TRUE(pictures.front()->has_tag(face)) << face;
    }
}

// A pile of backs kept as one picture looks as its cards drawn one by one, the top card's moving
// parts over it: each card hides those of the card below.
TEST(CardPictures, APileLooksAsItsCardsDrawnOneByOne) {
    constexpr int COUNT = 5;
    // Each card lies 2 left of and 2 below the one under it.
    const QPointF step(-2, 2);
    StillPictures kept;
    Canvas canvas(nullptr, "#0b5d32");
    canvas.resize(200, 220);
    // The back's lights in two of their colours, the shine mid-sweep, the widest glow.
    for (const Moment& moment :
         {Moment{"KLASİK", 1, 0, 0}, Moment{"LAS_VEGAS", 1, 0, 0}, Moment{"LAS_VEGAS", 1, 36, 0},
          Moment{"ŞEYTAN", 3, 0, 6}, Moment{"RETRO", 1, 0, 0}}) {
        SCOPED_TRACE(moment.name());
        CardDrawContext context = moment.on(canvas);
        canvas.delete_items("all");
        for (int i = 0; i < COUNT; ++i)
            draw_card_obj(context, 60.5 + i * step.x(), 40.25 + i * step.y(), std::nullopt, true, "c");
        const QImage expected = canvas.render_to_image();

        canvas.delete_items("all");
        context.pictures = &kept;
        // draw_card_pile draws the same pile from one kept picture, with the top card's moving
        // parts over it.
        draw_card_pile(context, 60.5, 40.25, step, COUNT, "c");
        EXPECT_LE(largest_difference(expected, canvas.render_to_image()), 2);
        const auto items = canvas.items(Target("c"));
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front()->type, ItemType::Image);
        EXPECT_TRUE(items.front()->has_tag("back"));
        // Only one item is tagged "back", so the whole pile is a single picture.
        EXPECT_EQ(canvas.items(Target("back")).size(), 1u);
    }
}

} // namespace
} // namespace orvik
