/*
 * Checks the config helpers that repair stored ids and pick colours: normalize_rarity and
 * normalize_theme_id against tables of raw inputs, the order and exact lookups of RARITIES, the
 * chips offered at each level, and the button colour schemes. Each case prints its input, or
 * '(absent)' for nullopt, so a failing row is named.
 */
#include "data/constants.h"
#include "data/game_config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvik {
namespace {

using game_config::normalize_rarity;
using game_config::normalize_theme_id;

TEST(NormalizeRarity, RepairsCaseWhiteSpaceAndOldEncodings) {
    struct Case {
        std::optional<std::string_view> input;
        std::string_view expected;
    };
    // Absent or blank input falls back to SIRADAN; other text is trimmed and upper-cased, an
    // unknown rarity such as 'efsane' also becomes SIRADAN, and each escaped row is a re-encoded
    // spelling that must map to the same id as its plain form.
    const Case cases[] = {
        {std::nullopt, "SIRADAN"},
        {"", "SIRADAN"},
        {"   ", "SIRADAN"},
        {"  ultra \n", "ULTRA"},
        {"bulunmaz", "BULUNMAZ"},
        {"efsane", "SIRADAN"},
        {"epik", "EPİK"},
        {"EPİK", "EPİK"},
        {"hoş", "HOŞ"},
        {"hos", "HOŞ"},
        {"ep\u00FDk", "EPİK"},
        {"HO\u00C5\u009E", "HOŞ"},
        {"ep\u00C4\u00B0k", "EPİK"},
        {"HO\u00C3\u2026\u00C2\u009E", "HOŞ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalize_rarity(c.input), c.expected) << c.input.value_or("(absent)");
    }
}

TEST(NormalizeThemeId, RepairsKnownFormsAndOtherwiseOnlyTrims) {
    struct Case {
        std::optional<std::string_view> input;
        std::string_view expected;
    };
    // Unlike rarities, an unknown theme id is only trimmed and keeps its case, so ' retro '
    // becomes 'retro', while absent or blank input gives KLASİK.
    const Case cases[] = {
        {std::nullopt, "KLASİK"},
        {"", "KLASİK"},
        {"klasik", "KLASİK"},
        {"KLASİK", "KLASİK"},
        {"KLAS\u00C4\u00B0K", "KLASİK"},
        {"Türk Bayragı", "NEON_NOIR"},
        {" neon noir ", "NEON_NOIR"},
        {"şeytan", "ŞEYTAN"},
        {"\u00C5\u009EEYTAN", "ŞEYTAN"},
        {"yarış çıkışı", "YARIS_CIKISI"},
        {"Las Vegas", "LAS_VEGAS"},
        {" retro ", "retro"},
        {"KIZIL KADIFE", "KIZIL KADIFE"},
        // Blanks alone are no id: read as "", they wrote back a theme list that loaded differently.
        {"  ", "KLASİK"},
        {" \t\n", "KLASİK"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalize_theme_id(c.input), c.expected) << c.input.value_or("(absent)");
    }
}

TEST(Rarities, AreOrderedLowestFirstWithColoursAndLabels) {
    std::vector<std::string_view> ids;
    for (const auto& rarity : game_config::RARITIES) {
        ids.push_back(rarity.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string_view>{"SIRADAN", "HOŞ", "ENDER", "ULTRA", "EPİK", "BULUNMAZ"}));
    EXPECT_EQ(game_config::rarity_color("EPİK"), "#ff3b1f");
    EXPECT_EQ(game_config::rarity_label("HOŞ"), "Hoş");
    // The lookups are exact; callers normalise first.
    EXPECT_EQ(game_config::rarity_color("EPIK"), std::nullopt);
    EXPECT_EQ(game_config::rarity_label("ultra"), std::nullopt);
}

TEST(ChipLadder, OffersEachChipFromItsRequiredLevel) {
    auto values = [](int level) {
        std::vector<std::int64_t> out;
        for (const auto& chip : game_config::chips_for_level(level)) {
            out.push_back(chip.value);
        }
        return out;
    };
    // The tested levels only ever grow the list: level 0 has no chips, level 1 has four, level 2
    // adds 1000, level 4 adds 2500 and level 6 adds 5000.
    EXPECT_EQ(values(0), (std::vector<std::int64_t>{}));
    EXPECT_EQ(values(1), (std::vector<std::int64_t>{10, 50, 100, 500}));
    EXPECT_EQ(values(2), (std::vector<std::int64_t>{10, 50, 100, 500, 1000}));
    EXPECT_EQ(values(4), (std::vector<std::int64_t>{10, 50, 100, 500, 1000, 2500}));
    EXPECT_EQ(values(6), (std::vector<std::int64_t>{10, 50, 100, 500, 1000, 2500, 5000}));
    EXPECT_EQ(game_config::chips_for_level(6).back().color, "#f39c12");
}

TEST(ButtonColors, UseTheSchemeOfTheColourAsWrittenElseTheDarkDefault) {
    // The static_assert proves that button_colors can run at compile time.
    static_assert(constants::button_colors("gold").led == "#ffdd00");
    EXPECT_EQ(constants::button_colors("#555"),
              (constants::ButtonColors{"#1a1a1a", "#999999", "#ffffff", "#cccccc"}));
    EXPECT_EQ(constants::button_colors("#444").dark, "#121212");
    // The lookup keys on the colour exactly as written: '#444' has a scheme of its own, but
    // '#444444' falls back to the default.
    EXPECT_EQ(constants::button_colors("#444444"), constants::DEFAULT_BUTTON_COLORS);
    EXPECT_EQ(constants::button_colors("purple"),
              (constants::ButtonColors{"#1a1a1a", "#ffffff", "#ffffff", "#ffffff"}));
}

} // namespace
} // namespace orvik
