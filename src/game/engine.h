#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/card.h"
#include "platform/random.h"

namespace orvik {

// The card rules: building the shoe, scoring hands, comparing totals and the career points of a
// won hand. Knows nothing of bets in play, modes or the screen.
class BlackjackEngine {
public:
    explicit BlackjackEngine(Random& random, int deck_count = 6) : deck_count(deck_count), random_(random) {}

    // Decks in a new shoe; the controller keeps it equal to the settings' deck count.
    int deck_count;

    // A fresh, uniformly shuffled shoe of deck_count × 52 cards; callers deal from its end.
    Hand create_deck() const;

    // The card of a rank ("2".."10", "J", "Q", "K", "A") and a suit symbol, in the suit's ink; nothing
    // for a rank or suit that no shoe holds.
    static std::optional<Card> make_card(std::string_view rank, std::string_view suit);

    // A card's face value: J, Q and K count 10, an ace 11, a number itself (anything else 0).
    static int rank_value(std::string_view rank);

    // Best total: each ace counts 11 unless that busts the hand, then 1, one ace at a time.
    static int calc_score(const Hand& hand);

    // "WIN", "LOSE" or "PUSH" for the player. Only totals count: a player bust loses even
    // against a dealer bust, and a natural ties any other 21.
    static std::string determine_winner(int p_score, int d_score);

    // What a settled hand gives back, its stake included: for "WIN" 2.5 times the stake for a
    // natural (cut to whole dollars) and twice it otherwise, the stake for "PUSH", nothing else.
    static std::int64_t hand_return(std::string_view result, std::int64_t stake, bool natural);

    // The insurance stake on offer: half the bet, as far as the balance covers it, never negative.
    static std::int64_t insurance_offer(std::int64_t bet, std::int64_t balance);

    // Career points of a won hand, at least 1; a negative bet counts as 0.
    static std::int64_t calculate_career_points(std::int64_t bet, bool is_blackjack);

private:
    Random& random_;
};

} // namespace orvik
