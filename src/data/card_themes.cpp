#include "data/card_themes.h"

#include <algorithm>

namespace orvik {

static_assert(CARD_THEMES.front().id == CLASSIC_THEME_ID);

namespace {

const CardTheme* find_entry(std::string_view theme_id) {
    const auto it = std::ranges::find(CARD_THEMES, theme_id, &CardTheme::id);
    return it != CARD_THEMES.end() ? &*it : nullptr;
}

} // namespace

std::optional<CardTheme> find_card_theme(std::string_view theme_id) {
    const CardTheme* entry = find_entry(theme_id);
    return entry ? std::optional<CardTheme>(*entry) : std::nullopt;
}

const CardTheme& card_theme_or_classic(std::string_view theme_id) {
    const CardTheme* entry = find_entry(theme_id);
    return entry ? *entry : CARD_THEMES.front();
}

std::optional<std::string_view> symbol_for_suit(std::span<const SuitSymbol> symbols, std::string_view suit) {
    const auto it = std::ranges::find(symbols, suit, &SuitSymbol::suit);
    if (it == symbols.end()) {
        return std::nullopt;
    }
    return it->symbol;
}

} // namespace orvik
