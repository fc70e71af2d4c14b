#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/lookup.h"

// Cloth and accent colours of the table themes, shared by the table surface and the table
// previews.
namespace orvik::table_themes {

struct TableThemeColors {
    std::string_view id;
    std::string_view cloth;
    std::string_view accent;
};

inline constexpr std::array<TableThemeColors, 9> TABLE_THEME_COLORS{{
    {"STANDART", "#0a3d19", "#00ff66"},
    {"KIZIL KADIFE", "#5c1a1a", "#ffb3a7"},
    {"GECE MAVISI", "#001a33", "#7fd7ff"},
    {"SIYAH MERMER", "#1a1a1a", "#d4af37"},
    {"KAHVE MASASI", "#5b3820", "#c58a45"},
    {"ESKI MUSAMBA", "#21462d", "#b8d96f"},
    {"CEHENNEM MASASI", "#1a0503", "#ff5a1f"},
    {"KARANLIK BAR MASASI", "#1b100b", "#c58a45"},
    {"MOROTESI MASA", "#120522", "#ff4fd8"},
}};

// The colours listed for exactly this id, or absent.
constexpr std::optional<TableThemeColors> find_colors(std::string_view id) {
    return lookup::record(TABLE_THEME_COLORS, id);
}

// The colours of an id; an id the table does not know gets the standard cloth.
constexpr TableThemeColors colors(std::string_view id) {
    return find_colors(id).value_or(TABLE_THEME_COLORS.front());
}

} // namespace orvik::table_themes
