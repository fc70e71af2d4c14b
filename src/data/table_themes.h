#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvik {

// Cloth and accent colour of a table theme. The table surface and the table previews share it.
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

// The colours of an id exactly as listed; absent for any other id.
constexpr std::optional<TableThemeColors> find_table_theme_colors(std::string_view id) {
    for (const TableThemeColors& entry : TABLE_THEME_COLORS) {
        if (entry.id == id) {
            return entry;
        }
    }
    return std::nullopt;
}

// The colours of an id, the standard ones for an id the table does not know.
constexpr TableThemeColors table_theme_colors(std::string_view id) {
    return find_table_theme_colors(id).value_or(TABLE_THEME_COLORS.front());
}

} // namespace orvik
