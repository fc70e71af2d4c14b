#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Game modes, the chip ladder, rarities, the repair tables for ids from older saves and the
// shop's unlock requirements.
namespace orvik::game_config {

inline constexpr std::string_view GAME_MODE_CLASSIC = "CLASSIC";
inline constexpr std::string_view GAME_MODE_RUN = "RUN";
inline constexpr std::string_view GAME_MODE_RACE = "RACE";
inline constexpr std::string_view GAME_MODE_TUTORIAL = "TUTORIAL";

struct Chip {
    std::int64_t value;
    std::string_view color;
    int required_level;

    constexpr bool operator==(const Chip&) const = default;
};

// In rail order.
inline constexpr std::array<Chip, 7> LEVEL_CHIPS{{
    {10, "#c0392b", 1},
    {50, "#2980b9", 1},
    {100, "#2c3e50", 1},
    {500, "gold", 1},
    {1000, "#16a085", 2},
    {2500, "#8e44ad", 4},
    {5000, "#f39c12", 6},
}};

// The chips a player of `level` may bet with, in rail order.
std::vector<Chip> chips_for_level(int level);

struct Rarity {
    std::string_view id;
    std::string_view color;
    std::string_view label;
};

// Lowest first: this order ranks rarities everywhere in the game.
inline constexpr std::array<Rarity, 6> RARITIES{{
    {"SIRADAN", "#f2f2f2", "Sıradan"},
    {"HOŞ", "#2ecc71", "Hoş"},
    {"ENDER", "#3498db", "Ender"},
    {"ULTRA", "#ff4fd8", "Ultra"},
    {"EPİK", "#ff3b1f", "Epik"},
    {"BULUNMAZ", "#d4af37", "Bulunmaz"},
}};

// RARITY_COLORS and RARITY_LABELS: exact lookups by rarity id.
std::optional<std::string_view> rarity_color(std::string_view rarity_id);
std::optional<std::string_view> rarity_label(std::string_view rarity_id);

using Alias = std::pair<std::string_view, std::string_view>;

// Besides plain variants, the keys hold current names as they arrive after faulty
// re-encoding: Windows-1254 bytes read as Windows-1252 ("Ş" -> "Þ"), UTF-8 bytes read as
// Windows-1254 once or twice ("Ş" -> U+00C5 U+009E -> U+00C3 U+2026 U+00C2 U+009E). The
// undefined Windows-1254 byte 0x9E survives as the control character U+009E.
inline constexpr std::array<Alias, 14> RARITY_ALIASES{{
    {"SIRADAN", "SIRADAN"},
    {"ENDER", "ENDER"},
    {"ULTRA", "ULTRA"},
    {"BULUNMAZ", "BULUNMAZ"},
    {"HOŞ", "HOŞ"},
    {"EPİK", "EPİK"},
    {"HOS", "HOŞ"},
    {"EPIK", "EPİK"},
    {"HO\u00DE", "HOŞ"},
    {"EP\u00DDK", "EPİK"},
    {"HO\u00C5\u009E", "HOŞ"},
    {"EP\u00C4\u00B0K", "EPİK"},
    {"HO\u00C3\u2026\u00C2\u009E", "HOŞ"},
    {"EP\u00C3\u201E\u00C2\u00B0K", "EPİK"},
}};

inline constexpr std::array<Alias, 22> THEME_ALIASES{{
    {"KLASIK", "KLASİK"},
    {"KLAS\u00C4\u00B0K", "KLASİK"},
    {"ANTIK", "ANTİK"},
    {"ANT\u00C4\u00B0K", "ANTİK"},
    {"TÜRK BAYRAGI", "NEON_NOIR"},
    {"TÜRK_BAYRAGI", "NEON_NOIR"},
    {"T\u00C3\u0153RK BAYRAGI", "NEON_NOIR"},
    {"T\u00C3\u0153RK_BAYRAGI", "NEON_NOIR"},
    {"TURK BAYRAGI", "NEON_NOIR"},
    {"TURK_BAYRAGI", "NEON_NOIR"},
    {"NEON NOIR", "NEON_NOIR"},
    {"RUN KARTI", "RUN_KARTI"},
    {"YARIŞ ÇIKIŞI", "YARIS_CIKISI"},
    {"YARIŞ_CIKIŞI", "YARIS_CIKISI"},
    {"YARI\u00C5\u009E \u00C3\u2021IKI\u00C5\u009EI", "YARIS_CIKISI"},
    {"YARI\u00C5\u009E_CIKI\u00C5\u009EI", "YARIS_CIKISI"},
    {"YARIS CIKISI", "YARIS_CIKISI"},
    {"YARIS_CIKISI", "YARIS_CIKISI"},
    {"LAS VEGAS", "LAS_VEGAS"},
    {"SEYTAN", "ŞEYTAN"},
    {"ŞEYTAN", "ŞEYTAN"},
    {"\u00C5\u009EEYTAN", "ŞEYTAN"},
}};

// A rarity id from RARITIES: absent, empty and unknown texts count as "SIRADAN".
std::string_view normalize_rarity(std::optional<std::string_view> rarity);

// The current id of a card or table theme; without a repair entry the trimmed text with its
// case unchanged. Absent, empty or blank means the default card theme "KLASİK".
std::string normalize_theme_id(std::optional<std::string_view> theme_id);

// The player level an item needs before it can be bought; items not listed need level 1.
inline constexpr std::array<std::pair<std::string_view, int>, 23> SHOP_LEVEL_REQUIREMENTS{{
    {"RETRO", 5},
    {"ELMAS", 6},
    {"LAS_VEGAS", 6},
    {"ŞEYTAN", 6},
    {"SPQR", 5},
    {"PARA", 3},
    {"KARANLIK_BAR", 5},
    {"KIZIL KADIFE", 3},
    {"SIYAH MERMER", 5},
    {"GECE MAVISI", 4},
    {"KAHVE MASASI", 2},
    {"CEHENNEM MASASI", 6},
    {"KARANLIK BAR MASASI", 5},
    {"MOROTESI MASA", 6},
    {"ALTIN_ZIPPO", 5},
    {"KRAVAT_IGNESI", 5},
    {"TABANCA_MERMISI", 5},
    {"AMERICAN_EXPRESS", 5},
    {"BMW_ANAHTAR", 6},
    {"IPHONE_17", 6},
    {"SEYTAN_TESBIHI", 6},
    {"PLASTIK_CAKMAK", 1},
    {"PLATIN_CASINO_ANAHTARI", 6},
}};

// The prestige an item needs before it can be bought; items not listed need none.
inline constexpr std::array<std::pair<std::string_view, int>, 9> SHOP_PRESTIGE_REQUIREMENTS{{
    {"ELMAS", 1},
    {"ŞEYTAN", 1},
    {"CEHENNEM MASASI", 1},
    {"MOROTESI MASA", 1},
    {"BMW_ANAHTAR", 1},
    {"IPHONE_17", 1},
    {"SEYTAN_TESBIHI", 1},
    {"LAS_VEGAS", 2},
    {"PLATIN_CASINO_ANAHTARI", 2},
}};

} // namespace orvik::game_config
