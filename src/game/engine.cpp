#include "game/engine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "data/constants.h"

namespace orvik {

namespace {

constexpr std::array<std::string_view, 13> RANKS = {"2", "3",  "4", "5", "6", "7", "8",
                                                    "9", "10", "J", "Q", "K", "A"};

struct Suit {
    std::string_view symbol;
    std::string_view ink;
};

constexpr std::array<Suit, 4> SUITS = {{
    {"♥", "#e74c3c"},
    {"♦", "#e74c3c"},
    {"♣", "#111"},
    {"♠", "#111"},
}};

} // namespace

Hand BlackjackEngine::create_deck() const {
    Hand shoe;
    if (deck_count > 0)
        shoe.reserve(static_cast<std::size_t>(deck_count) * SUITS.size() * RANKS.size());
    for (int deck = 0; deck < deck_count; ++deck)
        for (const Suit& suit : SUITS)
            for (std::string_view rank : RANKS)
                shoe.push_back(Card{std::string(rank), std::string(suit.symbol), std::string(suit.ink)});
    random_.shuffle(shoe);
    return shoe;
}

std::optional<Card> BlackjackEngine::make_card(std::string_view rank, std::string_view suit) {
    const auto known_suit = std::ranges::find(SUITS, suit, &Suit::symbol);
    if (known_suit == SUITS.end() || std::ranges::find(RANKS, rank) == RANKS.end())
        return std::nullopt;
    return Card{std::string(rank), std::string(suit), std::string(known_suit->ink)};
}

int BlackjackEngine::rank_value(std::string_view rank) {
    if (rank == "J" || rank == "Q" || rank == "K")
        return 10;
    if (rank == "A")
        return 11;
    // A rank that is not a number adds nothing rather than stopping the game.
    int value = 0;
    std::from_chars(rank.data(), rank.data() + rank.size(), value);
    return value;
}

int BlackjackEngine::calc_score(const Hand& hand) {
    int total = 0;
    int aces = 0;
    for (const Card& card : hand) {
        total += rank_value(card.rank);
        if (card.rank == "A")
            ++aces;
    }
    while (total > 21 && aces > 0) {
        total -= 10;
        --aces;
    }
    return total;
}

std::string BlackjackEngine::determine_winner(int p_score, int d_score) {
    if (p_score > 21)
        return "LOSE";
    if (d_score > 21)
        return "WIN";
    if (p_score > d_score)
        return "WIN";
    if (p_score < d_score)
        return "LOSE";
    return "PUSH";
}

std::int64_t BlackjackEngine::hand_return(std::string_view result, std::int64_t stake, bool natural) {
    if (result == "PUSH")
        return stake;
    if (result != "WIN")
        return 0;
    const double multiplier = natural ? constants::BLACKJACK_MULTIPLIER : constants::NORMAL_WIN_MULTIPLIER;
    return static_cast<std::int64_t>(static_cast<double>(stake) * multiplier);
}

std::int64_t BlackjackEngine::insurance_offer(std::int64_t bet, std::int64_t balance) {
    return std::max<std::int64_t>(0, std::min(bet / 2, balance));
}

std::int64_t BlackjackEngine::calculate_career_points(std::int64_t bet, bool is_blackjack) {
    // Rates of 0.12, 0.08 and 0.04 per unit are summed in hundredths of a point so the cut to a
    // whole number sees the exact sum, not a binary fraction just below it.
    bet = std::max<std::int64_t>(bet, 0);
    const std::int64_t low = std::min<std::int64_t>(bet, 500);
    const std::int64_t middle = std::clamp<std::int64_t>(bet - 500, 0, 1500);
    const std::int64_t high = std::max<std::int64_t>(bet - 2000, 0);
    // 0.04 per unit is one whole point per 25 units; taking those out first keeps a huge bet
    // from overflowing the hundredths.
    const std::int64_t hundredths = 800 + low * 12 + middle * 8 + (high % 25) * 4;
    std::int64_t base = hundredths / 100 + high / 25;
    if (is_blackjack)
        base = base * 3 / 2;
    return std::max<std::int64_t>(base, 1);
}

} // namespace orvik
