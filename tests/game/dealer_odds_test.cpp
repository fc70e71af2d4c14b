/*
 * Checks the dealer's final-total odds from DealerOdds against two references: the brute-force
 * walk over every drawing order in dealer_brute_force.h, and a fixed single-deck table. Shoes are
 * first built as counts by points for the brute force, then turned into ShoeCounts by taking cards
 * out of a full shoe, with rank index equal to points minus one. Both results are compared entry
 * by entry in the order 17 to 21, blackjack, bust, which is the order the DealerFinal entries are
 * read in here.
 */
#include "game/dealer_odds.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/dealer_brute_force.h"

namespace orvik::odds {
namespace {

using testing::RankCounts;

constexpr std::array<const char*, 7> KEYS = {"17", "18", "19", "20", "21", "blackjack", "bust"};

// Removes from a full shoe as many cards of each rank as `counts` lacks against a full shoe of the
// same size. For example, one deck with counts[10] == 14 removes two cards at index 9. A count at
// or above full removes nothing.
ShoeCounts shoe_of(const RankCounts& counts, int decks) {
    ShoeCounts shoe = ShoeCounts::full(decks);
    const RankCounts full = testing::full_shoe(decks);
    for (int points = 1; points <= 10; ++points)
        for (int taken = counts[points]; taken < full[points]; ++taken)
            shoe.remove(points - 1);
    return shoe;
}

// Every up-card of every shoe, alone and with player cards out of the shoe (given by points).
TEST(DealerOdds, EqualEveryOrderOfTheShoe) {
    // Each list is taken out on top of the up-card, so a ten up-card with the last list leaves 16
    // - 5 = 11 tens in one deck.
    const std::vector<std::vector<int>> taken_out = {
        {}, {10, 6}, {1, 1, 5}, {2, 3, 4, 2}, {10, 10, 10, 10, 9}};
    for (const int decks : {1, 4, 6, 8}) {
        // One DealerOdds answers all fifty shoes of a deck count (ten up-cards by five lists), so
        // its answers are checked across repeated calls.
        DealerOdds odds;
        for (int up = 1; up <= 10; ++up) {
            for (const std::vector<int>& cards : taken_out) {
                RankCounts counts = testing::full_shoe(decks);
                // The up-card leaves the shoe, and the brute force is then given it as the
                // dealer's first card.
                --counts[up];
                for (int points : cards)
                    --counts[points];
                const testing::Ends expected = testing::dealer_ends(counts, up);
                const DealerFinal final = odds.final_from(shoe_of(counts, decks), up - 1);
                double sum = 0;
                for (std::size_t i = 0; i < KEYS.size(); ++i) {
                    EXPECT_NEAR(final[i], expected.at(KEYS[i]), 1e-12)
                        << decks << " decks, up " << up << ", " << cards.size() << " cards out, " << KEYS[i];
                    sum += final[i];
                }
                // The seven ends cover every way the dealer finishes, so together they must make
                // one.
                EXPECT_NEAR(sum, 1.0, 1e-12);
            }
        }
    }
}

// The published single-deck table (the dealer stands on soft 17, before the peek), to its digits.
TEST(DealerOdds, MatchThePublishedSingleDeckTable) {
    // The rows run from ace to ten. Only the ace and ten rows have a blackjack chance, for example
    // 16 tens of 51 cards gives 0.313726 under an ace.
    const std::array<DealerFinal, RANK_COUNT> published = {{
        {0.126128, 0.131003, 0.129486, 0.131553, 0.0515646, 0.313726, 0.11654},
        {0.138976, 0.131762, 0.131815, 0.123948, 0.120526, 0, 0.352973},
        {0.130313, 0.130946, 0.123761, 0.123345, 0.116047, 0, 0.375588},
        {0.130973, 0.114163, 0.120679, 0.116286, 0.115096, 0, 0.402803},
        {0.119687, 0.123483, 0.116909, 0.104694, 0.106321, 0, 0.428905},
        {0.166948, 0.106454, 0.107192, 0.100705, 0.0978785, 0, 0.420823},
        {0.372345, 0.138583, 0.0773344, 0.0788967, 0.072987, 0, 0.259854},
        {0.130857, 0.362989, 0.129445, 0.0682898, 0.0697914, 0, 0.238627},
        {0.121886, 0.103921, 0.357391, 0.12225, 0.0611088, 0, 0.233442},
        {0.114418, 0.112879, 0.114662, 0.328879, 0.0364661, 0.0784314, 0.214264},
    }};
    DealerOdds odds;
    for (RankIndex up = 0; up < RANK_COUNT; ++up) {
        // Only the up-card leaves the one deck. The 6e-7 bound allows for the table's six
        // significant digits.
        const DealerFinal final = odds.final_from(ShoeCounts::full(1).without(up), up);
        for (std::size_t i = 0; i < KEYS.size(); ++i)
            EXPECT_NEAR(final[i], published[static_cast<std::size_t>(up)][i], 6e-7)
                << "up " << rank_text(up) << ", " << KEYS[i];
    }
}

} // namespace
} // namespace orvik::odds
