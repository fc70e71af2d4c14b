/*
 * Looks up card themes by id in the fixed theme table, falling back to the classic theme, and
 * finds a suit's replacement symbol.
 */
#include "data/card_themes.h"

#include <algorithm>

#include "data/lookup.h"

namespace orvik::card_themes {

// The fallback in card_theme_or_classic returns the first entry, so the table must open with the
// classic theme.
static_assert(CARD_THEMES.front().id == CLASSIC_THEME_ID);

std::optional<CardTheme> find_card_theme(std::string_view theme_id) {
    return lookup::record(CARD_THEMES, theme_id);
}

const CardTheme& card_theme_or_classic(std::string_view theme_id) {
    const auto it = std::ranges::find(CARD_THEMES, theme_id, &CardTheme::id);
    return it != CARD_THEMES.end() ? *it : CARD_THEMES.front();
}

// An empty span finds nothing, so the suit itself is shown.
std::optional<std::string_view> symbol_for_suit(std::span<const SuitSymbol> symbols, std::string_view suit) {
    const auto it = std::ranges::find(symbols, suit, &SuitSymbol::suit);
    if (it == symbols.end()) {
        return std::nullopt;
    }
    return it->symbol;
}

} // namespace orvik::card_themes
