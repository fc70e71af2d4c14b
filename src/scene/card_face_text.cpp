/*
 * Chooses the ink, suit symbol and two fonts for a card's face text from its theme and rarity,
 * then draws the rank in two corners and the symbol in the middle. face_style resolves the ink
 * through a fixed order: the THEME_INKS table, then single-theme branches, then the entry's own
 * symbol colour, then a classic fallback. It then swaps in theme-specific symbols and takes the
 * fonts from text_fonts. draw_face_text lays the text out in one of four ways: shaded themes from
 * SHADED_TEXTS, ALTIN's four-way rim, SPQR with its label, or the plain layout.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "scene/card_look.h"

namespace orvik::card_drawing {

namespace {

using card_themes::symbol_for_suit;

// Everything draw_face_text needs besides positions; face_style builds a fresh one for each card
// drawn.
struct FaceStyle {
    std::string ink;
    std::string symbol;
    Font rank_font;
    Font symbol_font;
};

struct ThemeFonts {
    std::string_view theme;
    Font rank;
    Font symbol;
};

// card.color is compared with this exact string, so the fallback ink is red only for cards whose
// colour string matches it exactly.
constexpr std::string_view CLASSIC_RED = "#e74c3c";

// Own font pairs of the themes sold above the two lowest rarities.
const std::array<ThemeFonts, 9> THEME_FONTS{{
    {"ANTİK", {"Palatino Linotype", 12, true}, {"Segoe UI Historic", 38, true}},
    {"NEON_NOIR", {"Consolas", 12, true}, {"Consolas", 38, true}},
    {"RETRO", {"Consolas", 12, true}, {"Consolas", 32, true}},
    {"LAS_VEGAS", {"Georgia", 12, true}, {"Georgia", 42, true}},
    {"ŞEYTAN", {"Georgia", 12, true}, {"Georgia", 42, true}},
    {"KARANLIK_BAR", {"Georgia", 12, true}, {"Segoe UI Symbol", 30, true}},
    {"ELMAS", {"Cambria", 12, true}, {"Georgia", 35, true}},
    {"ALTIN", {"Georgia", 12, true}, {"Georgia", 46, true}},
    {"RUN_KARTI", {"Georgia", 12, true}, {"Georgia", 25, true}},
}};

// Ink of red and black suits for the themes with their own two inks.
struct ThemeInks {
    std::string_view theme;
    std::string_view red;
    std::string_view black;
};

// Searched before every single-theme branch in face_style, so a theme listed here never reaches
// those branches; ANTİK, for instance, gets the same ink for both suit colours.
constexpr std::array<ThemeInks, 9> THEME_INKS{{
    {"NEON_NOIR", "#ff2bd6", "#00d5ff"},
    {"RETRO", "#ff00ff", "#00ffcc"},
    {"LAS_VEGAS", "#c1121f", "#111111"},
    {"ŞEYTAN", "#ff2a1a", "#f5c16c"},
    {"KARANLIK_BAR", "#c56f3a", "#e2c28a"},
    {"ANTİK", "#5b3718", "#5b3718"},
    {"PARA", "#0f8a4b", "#114b2d"},
    {"POLIMER", "#a33a3a", "#2f3d48"},
    {"TOZLU", "#7d3c34", "#4f4639"},
}};

// Themes that lay a shade under each face text, the ranks' shade one pixel down and right.
struct ShadedText {
    std::string_view theme;
    std::string_view shade;
    std::string_view symbol_shade;
    double symbol_shade_a;
    double symbol_shade_b;
    double symbol_b;
};

// symbol_shade_a and symbol_shade_b place the symbol's shade absolutely, and symbol_b is the
// symbol's own height at x 47. RETRO puts its shade at (47, 75) under a symbol at (47, 73);
// RUN_KARTI puts it at (48, 100) under (47, 99).
constexpr std::array<ShadedText, 2> SHADED_TEXTS{{
    {"RETRO", "#000000", "#101020", 47, 75, 73},
    {"RUN_KARTI", "#000000", "#000000", 48, 100, 99},
}};
// ALTIN's gold ranks on cream read at table size only with a rim all round, in its own dark ink.
constexpr std::string_view ALTIN_RIM = "#2b2110";
// Used by both the rim pass and the ink pass, so the rim stays centred on the symbol.
constexpr double ALTIN_SYMBOL_B = 72;

// Indexed by run_level - 1 in face_style: level 1 takes the first ink and level 5 the last.
constexpr std::array<std::string_view, 5> RUN_INKS{"#00d084", "#00bcd4", "#3498db", "#9b59b6", "#d4af37"};

// Exact string comparison; any other rarity counts as above plain.
bool is_plain_rarity(std::string_view rarity) {
    return rarity == "SIRADAN" || rarity == "HOŞ";
}

// Order of precedence: SPQR returns its own pair whatever its rarity. A plain rarity beats the
// theme table. A theme that is neither plain nor in the table keeps the Georgia 12/42 default. For
// example, PARA above the plain rarities is not in THEME_FONTS, so it starts as Georgia 12/42, and
// the step below then sets its symbol font to Segoe UI 50.
std::pair<Font, Font> text_fonts(const CardLook& look) {
    if (look.is("SPQR")) {
        return {{"Times New Roman", 13, true}, {"Segoe UI Symbol", 30, true}};
    }
    const std::string& rarity = look.context.rarity;
    std::pair<Font, Font> fonts{{"Georgia", 12, true}, {"Georgia", 42, true}};
    if (is_plain_rarity(rarity)) {
        fonts = {{"Segoe UI", 12, true}, {"Segoe UI", 48, false}};
    } else if (const auto own = std::ranges::find(THEME_FONTS, look.theme, &ThemeFonts::theme);
               own != THEME_FONTS.end()) {
        fonts = {own->rank, own->symbol};
    }
    // Placed after the lookup so it overrides whatever the table or default set.
    if (look.is("PARA") && !is_plain_rarity(rarity)) {
        fonts.second = {"Segoe UI", 50, true};
    }
    return fonts;
}

FaceStyle face_style(const CardLook& look, const Card& card) {
    // Hearts and diamonds take the red ink of a pair; every other suit takes the black one.
    const bool red = card.suit == "♥" || card.suit == "♦";
    // The entry's own symbol for the suit comes first; without one, the suit character itself is
    // drawn.
    std::string symbol(symbol_for_suit(look.entry.symbols, card.suit).value_or(card.suit));
    std::string ink;
    if (const auto inks = std::ranges::find(THEME_INKS, look.theme, &ThemeInks::theme);
        inks != THEME_INKS.end()) {
        ink = red ? inks->red : inks->black;
    } else if (look.is("SPQR")) {
        ink = "#DAA520";
    } else if (look.is("ELMAS")) {
        ink = red ? "#35aee2" : "#1d5f8f";
    } else if (look.is("ALTIN")) {
        ink = red ? "#b8860b" : "#2b2110";
    } else if (look.is(RUN_THEME_ID)) {
        // Run-card themes take one ink per level rather than per suit colour.
        ink = RUN_INKS[look.run_level - 1];
    } else if (!look.entry.symbols_color.empty()) {
        ink = look.entry.symbols_color;
    } else {
        // Themes with no own ink keep the card's red only when it equals CLASSIC_RED; everything
        // else gets the dark default.
        ink = card.color == CLASSIC_RED ? CLASSIC_RED : "#2c3e50";
    }

    // Runs after the ink is chosen and replaces the entry's symbol for these themes regardless of
    // what it held.
    if (look.is("ANTİK")) {
        symbol = symbol_for_suit(card_themes::ANTIK_SYMBOLS, card.suit).value_or(card.suit);
    } else if (look.is("SPQR")) {
        symbol = symbol_for_suit(card_themes::SPQR_SYMBOLS, card.suit).value_or(card.suit);
    } else if (look.is("ELMAS")) {
        symbol = red ? "◆" : "◇";
    } else if (look.is("ALTIN")) {
        symbol = red ? "◆" : "♠";
    } else if (look.is("PARA") && card.rank == "A") {
        symbol = "$";
    }
    auto [rank_font, symbol_font] = text_fonts(look);
    return {ink, symbol, rank_font, symbol_font};
}

} // namespace

void draw_face_text(const CardPen& pen, const CardLook& look, const Card& card) {
    const FaceStyle style = face_style(look, card);
    const auto rank = [&](double a, double b, std::string_view colour) {
        pen.text(a, b, card.rank, colour, style.rank_font);
    };
    const auto symbol = [&](double a, double b, std::string_view colour) {
        pen.text(a, b, style.symbol, colour, style.symbol_font);
    };

    // Every layout draws the rank at the top left near (18, 27) and at the bottom right near (77,
    // 109); they differ in what goes under or around the text.
    if (const auto shaded = std::ranges::find(SHADED_TEXTS, look.theme, &ShadedText::theme);
        shaded != SHADED_TEXTS.end()) {
        // Each shade is drawn first, one pixel down and right, so the ink drawn next ends on top
        // of it.
        rank(19, 28, shaded->shade);
        rank(18, 27, style.ink);
        symbol(shaded->symbol_shade_a, shaded->symbol_shade_b, shaded->symbol_shade);
        symbol(47, shaded->symbol_b, style.ink);
        rank(78, 110, shaded->shade);
        rank(77, 109, style.ink);
    } else if (look.is("ALTIN")) {
        // One rim pass per offset (one pixel left, right, up and down) before the ink pass, so the
        // ink covers the centre and leaves a one-pixel outline.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            rank(18 + dx, 27 + dy, ALTIN_RIM);
            symbol(47 + dx, ALTIN_SYMBOL_B + dy, ALTIN_RIM);
            rank(77 + dx, 109 + dy, ALTIN_RIM);
        }
        rank(18, 27, style.ink);
        symbol(47, ALTIN_SYMBOL_B, style.ink);
        rank(77, 109, style.ink);
    } else if (look.is("SPQR")) {
        rank(18, 27, style.ink);
        rank(77, 109, style.ink);
        symbol(47, 69, style.ink);
        // A small label under the symbol, in the same ink.
        pen.text(47, 94, "SPQR", style.ink, {"Georgia", 8, true});
    } else {
        rank(18, 27, style.ink);
        if (look.is("ELMAS")) {
            // A white copy of the symbol two units right and two units down, drawn before the ink
            // symbol so it shows as a highlight behind it.
            symbol(49, 77, "#ffffff");
        }
        // KARANLIK_BAR's symbol sits at 54 instead of 75, above the lines face_karanlik_bar draws
        // at heights 72 and 78 and its "BAR" label at 94.
        symbol(47, look.is("KARANLIK_BAR") ? 54 : 75, style.ink);
        rank(77, 109, style.ink);
    }
}

} // namespace orvik::card_drawing
