#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The card themes' colours and face symbols, and the numbers of the two cards that grow with the
// player: the devil card and the run card.
namespace orvik::card_themes {

// A face symbol that replaces a suit on the cards of some themes.
struct SuitSymbol {
    std::string_view suit;
    std::string_view symbol;
};

// One card theme's colours. The names are historical: `back` is the colour of the card FACE and
// `bg` the colour of the card BACK.
struct CardTheme {
    std::string_view id;
    std::string_view bg;
    std::string_view back;
    std::string_view border;
    std::string_view symbols_color;      // empty: the theme has none
    std::span<const SuitSymbol> symbols; // empty: the suit itself is shown
};

inline constexpr std::string_view CLASSIC_THEME_ID = "KLASİK";
inline constexpr std::string_view RUN_THEME_ID = "RUN_KARTI";
inline constexpr std::string_view DEVIL_CARD_THEME_ID = "ŞEYTAN";

inline constexpr std::array<SuitSymbol, 4> GEOMETRI_SYMBOLS{{
    {"♠", "▲"},
    {"♣", "●"},
    {"♥", "■"},
    {"♦", "⬢"},
}};

inline constexpr std::array<SuitSymbol, 4> ANTIK_SYMBOLS{{
    {"♥", "☥"},
    {"♦", "◈"},
    {"♠", "☀"},
    {"♣", "☾"},
}};

inline constexpr std::array<SuitSymbol, 4> SPQR_SYMBOLS{{
    {"♠", "⚜"},
    {"♣", "✦"},
    {"♥", "⚖"},
    {"♦", "⚔"},
}};

inline constexpr std::array<CardTheme, 16> CARD_THEMES{{
    {"KLASİK", "#2e7d32", "#ffffff", "#404040", "", {}},
    {"ALTIN", "#080706", "#fff4cf", "#d4af37", "", {}},
    {"ANTİK", "#6f3f1d", "#ead7a4", "#b88732", "", {}},
    {"ELMAS", "#10243a", "#f7fdff", "#dff8ff", "", {}},
    {"LAS_VEGAS", "#080808", "#fff2c6", "#d4af37", "", {}},
    {"ŞEYTAN", "#130306", "#120406", "#ff5a1f", "", {}},
    {"RETRO", "#1a0033", "#050505", "#00e5ff", "", {}},
    {"NEON_NOIR", "#070b12", "#101824", "#00d5ff", "", {}},
    {"KARANLIK_BAR", "#160f0a", "#2a1710", "#c58a45", "", {}},
    {"PARA", "#0b5d35", "#edf4dc", "#d4af37", "", {}},
    {"YARIS_CIKISI", "#f7f3e8", "#fbf7ea", "#2e8b57", "#284438", {}},
    {"POLIMER", "#31566f", "#f3f6f8", "#a8b7c1", "", {}},
    {"TOZLU", "#6a5c4c", "#dfcba5", "#9a8156", "", {}},
    {"GEOMETRI", "#263238", "#f7f7ee", "#607d8b", "#263238", GEOMETRI_SYMBOLS},
    {"RUN_KARTI", "#081018", "#f6f0d6", "#d4af37", "", {}},
    {"SPQR", "#8B0000", "#FFF8DC", "#DAA520", "", {}},
}};

// (required amount, level) pairs, lowest first.
struct LevelThreshold {
    std::int64_t required;
    int level;
};

// Successful runs needed for each run-card level.
inline constexpr std::array<LevelThreshold, 5> RUN_THEME_THRESHOLDS{{
    {1, 1},
    {10, 2},
    {50, 3},
    {100, 4},
    {500, 5},
}};

// Dollars won with the devil card equipped, for each devil-card level.
inline constexpr std::array<LevelThreshold, 5> DEVIL_CARD_LEVEL_THRESHOLDS{{
    {0, 1},
    {2500, 2},
    {10000, 3},
    {25000, 4},
    {60000, 5},
}};

// The entry of an already normalised theme id, if the table has one.
std::optional<CardTheme> find_card_theme(std::string_view theme_id);

// The entry of an already normalised theme id; ids without one draw as the classic theme.
const CardTheme& card_theme_or_classic(std::string_view theme_id);

// The symbol a map gives for a suit, if it has one.
std::optional<std::string_view> symbol_for_suit(std::span<const SuitSymbol> symbols, std::string_view suit);

} // namespace orvik::card_themes
