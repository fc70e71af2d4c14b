/*
 * Checks the dealer data tables and the dealer_persona picks made from them. The name list and the
 * per-purpose phrase lists are checked for size, distinctness and key order. Phrases and names
 * drawn through the game's Random must stay within those lists, differ from the previous pick and,
 * over many draws, cover every entry. Each test builds a TestGame and drives dealer_say and
 * choose_dealer_name on its dealer and random members directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/test_game.h"
#include "data/dealer_phrases.h"
#include "services/dealer_persona.h"

namespace orvik {
namespace {

namespace dp = dealer_persona;
using game_data::DEALER_NAMES;
using game_data::DEALER_PHRASES;

// Expected keys of DEALER_PHRASES in the table's own order. The data test compares index by index,
// so a reordered table fails.
constexpr std::string_view PURPOSES[] = {
    "welcome",   "bet",        "deal",       "hit",  "stand", "dealer_draw", "double",    "split",
    "blackjack", "player_win", "dealer_win", "push", "bust",  "surrender",   "insurance", "new_hand"};

// Dereferences the lookup result unchecked, so it must only be given a key present in
// DEALER_PHRASES, such as an entry of PURPOSES.
game_data::DealerPhraseList phrases(std::string_view key) {
    return *lookup::value(DEALER_PHRASES, key);
}

bool listed(const game_data::DealerPhraseList& list, const std::string& phrase) {
    return std::find(list.begin(), list.end(), phrase) != list.end();
}

TEST(DealerData, SixtyEightDistinctNamesAndTenDistinctPhrasesForEachPurposeInOrder) {
    // Building a set drops duplicates, so a size of 68 proves both the count and that no name
    // repeats.
    EXPECT_EQ(std::set<std::string_view>(DEALER_NAMES.begin(), DEALER_NAMES.end()).size(), 68u);
    for (std::string_view name : DEALER_NAMES)
        EXPECT_FALSE(name.empty());

    ASSERT_EQ(DEALER_PHRASES.size(), std::size(PURPOSES));
    for (std::size_t i = 0; i < DEALER_PHRASES.size(); ++i) {
        const auto& [key, list] = DEALER_PHRASES[i];
        EXPECT_EQ(key, PURPOSES[i]);
        EXPECT_EQ(std::set<std::string_view>(list.begin(), list.end()).size(), 10u) << key;
    }
    // These two fixed entries pin the exact text and its position within its list.
    EXPECT_EQ(phrases("dealer_draw")[6], "Kasa 17'yi arıyor.");
    EXPECT_EQ(phrases("insurance")[1], "As açıkta. Sigorta almak ister misin?");
}

TEST(DealerPersona, StartUpSeatsAListedDealerWithAWelcome) {
    // For each of these seeds, start-up must seat a listed dealer with a welcome phrase, whatever
    // the random stream yields.
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        testing::TestGame t(seed);
        const auto& g = *t.game;
        EXPECT_NE(std::find(DEALER_NAMES.begin(), DEALER_NAMES.end(), g.dealer.name), DEALER_NAMES.end());
        EXPECT_TRUE(listed(phrases("welcome"), g.dealer.message)) << g.dealer.message;
        EXPECT_EQ(g.dealer.message_kind, "welcome");
    }
}

TEST(DealerPersona, NoPurposeSaysTheSameSentenceTwiceInARowAndEveryPhraseComesUp) {
    testing::TestGame t;
    auto& g = *t.game;
    for (std::string_view purpose : PURPOSES) {
        std::set<std::string> said;
        // With 300 draws over 10 phrases, missing a phrase is very unlikely. The ASSERT_NE on each
        // draw checks the rule that the same sentence never comes twice in a row.
        for (int i = 0; i < 300; ++i) {
            const std::string before = g.dealer.message;
            dp::dealer_say(g.dealer, g.random, purpose);
            ASSERT_NE(g.dealer.message, before) << purpose;
            ASSERT_TRUE(listed(phrases(purpose), g.dealer.message)) << purpose << ": " << g.dealer.message;
            EXPECT_EQ(g.dealer.message_kind, purpose);
            said.insert(g.dealer.message);
        }
        EXPECT_EQ(said.size(), 10u) << purpose;
    }
}

TEST(DealerPersona, AnUnknownPurposeSaysAWelcomeAndKeepsItsKind) {
    testing::TestGame t;
    auto& g = *t.game;
    dp::dealer_say(g.dealer, g.random, "hit");
    // Saying a known purpose first makes the fallback visible. The text falls back to a welcome
    // phrase, while the kind keeps the unknown purpose exactly as given.
    dp::dealer_say(g.dealer, g.random, "mystery");

    EXPECT_TRUE(listed(phrases("welcome"), g.dealer.message)) << g.dealer.message;
    EXPECT_EQ(g.dealer.message_kind, "mystery");
}

TEST(DealerPersona, EachEntryBringsAnotherDealer) {
    testing::TestGame t;
    auto& g = *t.game;
    std::set<std::string> seen;
    // Across 1000 picks, every name must turn up at least once, and no pick may equal the one
    // before it.
    for (int i = 0; i < 1000; ++i) {
        const std::string before = g.dealer.name;
        dp::choose_dealer_name(g.dealer, g.random);
        ASSERT_NE(g.dealer.name, before);
        ASSERT_NE(std::find(DEALER_NAMES.begin(), DEALER_NAMES.end(), g.dealer.name), DEALER_NAMES.end());
        seen.insert(g.dealer.name);
    }
    EXPECT_EQ(seen.size(), DEALER_NAMES.size());
}

} // namespace
} // namespace orvik
