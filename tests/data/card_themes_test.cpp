/*
 * Shows that find_card_theme matches ids exactly, so lower-case 'klasik' is absent, while
 * card_theme_or_classic returns the KLASİK entry for that id and for an empty one.
 */
#include <gtest/gtest.h>

#include "data/card_themes.h"

namespace orvik::card_themes {
namespace {

TEST(CardThemes, LookupIsExactAndFallsBackToTheClassicEntry) {
    EXPECT_FALSE(find_card_theme("klasik").has_value());
    EXPECT_EQ(card_theme_or_classic("klasik").id, "KLASİK");
    EXPECT_EQ(card_theme_or_classic("").bg, "#2e7d32");
    ASSERT_TRUE(find_card_theme("SPQR").has_value());
    EXPECT_EQ(find_card_theme("SPQR")->back, "#FFF8DC");
    EXPECT_EQ(card_theme_or_classic("GEOMETRI").symbols_color, "#263238");
}

} // namespace
} // namespace orvik::card_themes
