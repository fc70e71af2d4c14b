#include "game/simulator.h"

#include <chrono>
#include <cmath>

#include "game/engine.h"
#include "game/hand_rules.h"

namespace orvik::simulator {

using hand_rules::Move;
using hand_rules::Next;

namespace {

constexpr std::int64_t PROGRESS_EVERY = 1 << 20;

odds::RankIndex rank_of(const Card& card) {
    return *odds::rank_index(card.rank);
}

odds::PlayerHand points(const Hand& hand) {
    odds::PlayerHand points;
    for (const Card& card : hand)
        points = points.with(rank_of(card));
    return points;
}

// One hand after another from one set of cards: before each draw a card of those still in the
// shoe, each as likely, comes to its end, where the rules draw from. That deals every hand as a
// fully shuffled new shoe would, for the cost of the cards it uses.
class HandPlayer {
public:
    HandPlayer(odds::BestPlay& play, Random& random) : play_(play), random_(random) {
        state_.deck = BlackjackEngine(random, play.decks()).create_deck();
    }

    // Plays a hand and returns what it gives back beyond its stakes, in stakes.
    double play_hand(Results& results);

private:
    void shuffle_next() {
        Hand& deck = state_.deck;
        const auto pick =
            static_cast<std::size_t>(random_.randint(0, static_cast<std::int64_t>(deck.size()) - 1));
        std::swap(deck[pick], deck.back());
    }

    Next take(Move move) {
        if (move == Move::Hit || move == Move::Double)
            shuffle_next();
        last_move_ = move;
        return hand_rules::apply(state_, hand_rules::Table::Classic, move);
    }

    Move decide() const;
    std::int64_t settle(Next end) const;
    // The cards go back into the shoe and the table is cleared.
    void clear();

    odds::BestPlay& play_;
    Random& random_;
    hand_rules::HandState state_;
    Move last_move_ = Move::Stand;
};

Move HandPlayer::decide() const {
    const odds::RankIndex up = rank_of(state_.dealer_hand.front());
    const Hand& hand = state_.player_hands[static_cast<std::size_t>(state_.active_hand_index)];
    if (!state_.is_split && hand.size() == 2)
        return play_.first_move(rank_of(hand[0]), rank_of(hand[1]), hand_rules::is_pair(hand), up);
    odds::ShoeCounts shoe = play_.full_shoe().without(up);
    for (const Card& card : hand)
        shoe.remove(rank_of(card));
    // The second hand is played as the split's value assumes: without the first hand's draws.
    if (state_.is_split)
        shoe.remove(
            rank_of(state_.player_hands[static_cast<std::size_t>(1 - state_.active_hand_index)].front()));
    return play_.later_move(shoe, up, points(hand), state_.is_split);
}

std::int64_t HandPlayer::settle(Next end) const {
    if (end == Next::DealerNatural)
        return hand_rules::returned(hand_rules::outcome_against_dealer_natural(state_), STAKE, false);
    if (end == Next::Settle && last_move_ == Move::Surrender)
        return hand_rules::returned(hand_rules::Outcome::Surrender, STAKE, false);
    const std::int64_t stake = state_.round_used_double ? 2 * STAKE : STAKE;
    std::int64_t back = 0;
    for (std::size_t i = 0; i < state_.player_hands.size(); ++i)
        back += hand_rules::returned(hand_rules::outcome(state_, hand_rules::Table::Classic, i), stake,
                                     hand_rules::paid_as_natural(state_, hand_rules::Table::Classic, i));
    return back;
}

double HandPlayer::play_hand(Results& results) {
    for (int step = 0; step < hand_rules::DEAL_CARDS; ++step) {
        shuffle_next();
        hand_rules::deal_card(state_, step);
    }
    Next next = hand_rules::after_deal(state_, hand_rules::Table::Classic, true);
    if (next == Next::InsuranceOffer)
        next = take(Move::DeclineInsurance);
    for (bool turn = true; turn;) {
        switch (next) {
        case Next::PlayerTurn:
            next = take(decide());
            break;
        // A split hand with one card takes a card before it can stand.
        case Next::SplitCard:
        case Next::NextHand:
            next = take(Move::Hit);
            break;
        case Next::StandNatural:
            next = take(Move::Stand);
            break;
        case Next::Peek:
            next = hand_rules::peek(state_);
            break;
        default:
            turn = false;
        }
    }
    // The dealer plays out the hand for the bust figure even when the player's hand is decided.
    if (next != Next::DealerNatural) {
        while (hand_rules::dealer_draws(state_.dealer_hand)) {
            shuffle_next();
            hand_rules::deal_dealer_card(state_);
        }
    }
    const auto up = static_cast<std::size_t>(rank_of(state_.dealer_hand.front()));
    ++results.up_cards[up];
    if (hand_rules::total(state_.dealer_hand) > 21)
        ++results.dealer_busts[up];
    const std::int64_t staked =
        STAKE * static_cast<std::int64_t>(state_.player_hands.size()) * (state_.round_used_double ? 2 : 1);
    const double net = static_cast<double>(settle(next) - staked) / STAKE;
    clear();
    return net;
}

void HandPlayer::clear() {
    Hand deck = std::move(state_.deck);
    for (Hand& hand : state_.player_hands)
        for (Card& card : hand)
            deck.push_back(std::move(card));
    for (Card& card : state_.dealer_hand)
        deck.push_back(std::move(card));
    // Assigned from a fresh state, the hands keep their memory from one hand to the next.
    static const hand_rules::HandState FRESH;
    state_ = FRESH;
    state_.deck = std::move(deck);
}

} // namespace

Results simulate(odds::BestPlay& play, std::int64_t hands, Random& random, const Progress& progress) {
    Results results;
    HandPlayer table(play, random);
    double sum = 0;
    double squares = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t hand = 1; hand <= hands; ++hand) {
        const double net = table.play_hand(results);
        sum += net;
        squares += net * net;
        if (progress && hand % PROGRESS_EVERY == 0)
            progress(hand);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto count = static_cast<double>(hands);
    results.hands = hands;
    results.return_per_hand = sum / count;
    const double variance = hands > 1 ? (squares - sum * sum / count) / (count - 1) : 0.0;
    results.standard_error = std::sqrt(std::max(0.0, variance) / count);
    results.hands_per_second = seconds > 0 ? count / seconds : 0.0;
    return results;
}

} // namespace orvik::simulator
