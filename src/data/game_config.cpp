/*
 * Filters the chip ladder by player level and turns rarity and theme texts, including ones damaged
 * by re-encoding, into current ids. Every lookup is a linear scan of the header's ordered tables,
 * so the first matching entry wins.
 */
#include "data/game_config.h"

#include "data/lookup.h"
#include "platform/text.h"

namespace orvik::game_config {

// Keeps LEVEL_CHIPS order. Level 3 gives the five chips needing level 2 or less (10 to 1000);
// level 0 or below gives an empty list.
std::vector<Chip> chips_for_level(int level) {
    std::vector<Chip> chips;
    for (const Chip& chip : LEVEL_CHIPS) {
        if (chip.required_level <= level) {
            chips.push_back(chip);
        }
    }
    return chips;
}

std::optional<std::string_view> rarity_color(std::string_view rarity_id) {
    if (auto rarity = lookup::record(RARITIES, rarity_id)) {
        return rarity->color;
    }
    return std::nullopt;
}

std::optional<std::string_view> rarity_label(std::string_view rarity_id) {
    if (auto rarity = lookup::record(RARITIES, rarity_id)) {
        return rarity->label;
    }
    return std::nullopt;
}

// The result always views the static tables, never the local `key`, so it outlives the call.
// Aliases are tried before RARITIES so that damaged spellings such as "HOS" become "HOŞ", and
// anything unmatched falls back to the first, lowest rarity.
std::string_view normalize_rarity(std::optional<std::string_view> rarity) {
    const std::string_view given = rarity.value_or("");
    const std::string key = text::upper(text::trim(given.empty() ? "SIRADAN" : given));
    if (auto repaired = lookup::value(RARITY_ALIASES, key)) {
        return *repaired;
    }
    if (auto known = lookup::record(RARITIES, key)) {
        return known->id;
    }
    return RARITIES.front().id;
}

// The alias table is tried with the text as given, then upper-cased. So "Neon Noir" misses first,
// then matches "NEON NOIR" and becomes "NEON_NOIR".
std::string normalize_theme_id(std::optional<std::string_view> theme_id) {
    std::string trimmed = theme_id ? text::trim(*theme_id) : "";
    if (trimmed.empty()) {
        return "KLASİK";
    }
    if (auto repaired = lookup::value(THEME_ALIASES, trimmed)) {
        return std::string(*repaired);
    }
    if (auto repaired = lookup::value(THEME_ALIASES, text::upper(trimmed))) {
        return std::string(*repaired);
    }
    return trimmed;
}

} // namespace orvik::game_config
