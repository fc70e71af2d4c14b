/*
 * Plays one hand of blackjack as steps on a HandState, with each step returning a Next that names
 * what the caller must do next. The caller deals the opening cards with deal_card, calls
 * after_deal, possibly peek, then repeated apply calls on legal moves, dealer_draws with
 * deal_dealer_card, and outcome with returned to settle. Cards always come off the back of
 * state.deck. Race tables skip insurance, split and surrender, and they hand every finished hand
 * to the opponents.
 */
#include "game/hand_rules.h"

#include <algorithm>

#include "data/constants.h"
#include "data/game_config.h"
#include "game/engine.h"

namespace orvik::hand_rules {

namespace {

// The caller keeps active_hand_index inside player_hands; nothing here checks it.
Hand& active_hand(HandState& state) {
    return state.player_hands[static_cast<std::size_t>(state.active_hand_index)];
}

const Hand& active_hand(const HandState& state) {
    return state.player_hands[static_cast<std::size_t>(state.active_hand_index)];
}

// The dealer's first card, dealt on step 1, is the one this reads.
bool dealer_shows_ace(const HandState& state) {
    return !state.dealer_hand.empty() && state.dealer_hand.front().rank == "A";
}

// The active hand is done, by a stand or by going over 21.
Next end_active_hand(HandState& state, Table table) {
    // Measured before the index moves, so this is the hand that just ended.
    const bool bust = total(active_hand(state)) > 21;
    if (table == Table::Race)
        return Next::Opponents;
    // After the first split hand, play moves to the second, which holds one card until
    // needs_card_first forces a hit.
    if (state.is_split && state.active_hand_index == 0) {
        state.active_hand_index = 1;
        return Next::NextHand;
    }
    // A lone hand over 21 loses whatever the dealer holds; split hands wait for the dealer.
    if (bust && !state.is_split)
        return Next::Settle;
    return Next::DealerTurn;
}

// Only going over 21 ends the hand on its own; a total of exactly 21 still waits for the player to
// stand.
Next after_card(HandState& state, Table table) {
    return total(active_hand(state)) > 21 ? end_active_hand(state, table) : Next::PlayerTurn;
}

} // namespace

// Every mode other than race plays the classic table.
Table table_for(std::string_view game_mode) {
    return game_mode == game_config::GAME_MODE_RACE ? Table::Race : Table::Classic;
}

std::string_view move_key(Move move) {
    switch (move) {
    case Move::Hit:
        return "hit";
    case Move::Stand:
        return "stand";
    case Move::Double:
        return "double";
    case Move::Split:
        return "split";
    case Move::Surrender:
        return "surrender";
    case Move::TakeInsurance:
        return "insurance";
    case Move::DeclineInsurance:
        return "no_insurance";
    }
    return "";
}

// Looks up move_key for each of the seven moves; an unknown key gives nothing.
std::optional<Move> move_from_key(std::string_view key) {
    for (const Move move : {Move::Hit, Move::Stand, Move::Double, Move::Split, Move::Surrender,
                            Move::TakeInsurance, Move::DeclineInsurance})
        if (move_key(move) == key)
            return move;
    return std::nullopt;
}

std::string_view outcome_text(Outcome outcome) {
    switch (outcome) {
    case Outcome::Win:
        return "WIN";
    case Outcome::Lose:
        return "LOSE";
    case Outcome::Push:
        return "PUSH";
    case Outcome::Bust:
        return "BUST";
    case Outcome::Surrender:
        return "SURRENDER";
    }
    return "";
}

int total(const Hand& hand) {
    return BlackjackEngine::calc_score(hand);
}

// A split hand of ace and ten also passes here; paid_as_natural decides whether it pays as one.
bool is_natural(const Hand& hand) {
    return hand.size() == 2 && total(hand) == 21;
}

bool is_ten_value(std::string_view rank) {
    return rank == "10" || rank == "J" || rank == "Q" || rank == "K";
}

// Ten-value cards pair only with the same rank or face with face: J,Q is a pair, 10,K is not.
bool is_pair(const Hand& hand) {
    const auto face = [](const std::string& rank) { return rank == "J" || rank == "Q" || rank == "K"; };
    return hand.size() == 2 && (hand[0].rank == hand[1].rank || (face(hand[0].rank) && face(hand[1].rank)));
}

// A,6 has hard 7, and 7+10 = 17 fits, so it is soft. A,6,9 has hard 16, and 26 does not fit, so it
// is hard.
bool is_soft(const Hand& hand) {
    int hard = 0;
    bool ace = false;
    for (const Card& card : hand) {
        hard += card.rank == "A" ? 1 : BlackjackEngine::rank_value(card.rank);
        ace = ace || card.rank == "A";
    }
    return ace && hard + 10 <= 21;
}

// Deal steps alternate: 0 and 2 go to the player, 1 and 3 to the dealer.
Seat deal_seat(int step) {
    return step % 2 == 0 ? Seat::Player : Seat::Dealer;
}

bool dealt_face_down(int step) {
    return step == DEAL_CARDS - 1;
}

// Both this and draw expect a non-empty deck.
const Card& next_card(const HandState& state) {
    return state.deck.back();
}

Card draw(HandState& state) {
    Card card = std::move(state.deck.back());
    state.deck.pop_back();
    return card;
}

void deal_card(HandState& state, int step) {
    (deal_seat(step) == Seat::Player ? state.player_hands.front() : state.dealer_hand).push_back(draw(state));
}

// Only an ace showing leads to the offer or the peek; any other dealer card goes straight to the
// player's natural check.
Next after_deal(HandState& state, Table table, bool insurance_affordable) {
    if (table == Table::Classic && dealer_shows_ace(state)) {
        if (!insurance_affordable)
            return Next::Peek;
        state.insurance_pending = true;
        return Next::InsuranceOffer;
    }
    return is_natural(state.player_hands.front()) ? Next::StandNatural : Next::PlayerTurn;
}

Next peek(HandState& state) {
    if (is_natural(state.dealer_hand)) {
        state.dealer_revealed = true;
        return Next::DealerNatural;
    }
    return is_natural(state.player_hands.front()) ? Next::StandNatural : Next::PlayerTurn;
}

bool needs_card_first(const HandState& state) {
    // A split hand is played from two cards: its lone card is never stood on.
    return state.is_split && !state.insurance_pending && active_hand(state).size() < 2;
}

// While the offer is up, only its two answers are legal. Double needs two cards on an unsplit
// hand, split needs a single hand, and surrender needs a classic unsplit table.
std::vector<Move> legal_moves(const HandState& state, Table table) {
    if (state.insurance_pending)
        return {Move::TakeInsurance, Move::DeclineInsurance};
    const Hand& hand = active_hand(state);
    if (needs_card_first(state))
        return {Move::Hit};
    std::vector<Move> moves{Move::Hit, Move::Stand};
    if (hand.size() == 2 && !state.is_split)
        moves.push_back(Move::Double);
    if (table == Table::Classic && state.player_hands.size() == 1 && is_pair(hand))
        moves.push_back(Move::Split);
    if (table == Table::Classic && !state.is_split)
        moves.push_back(Move::Surrender);
    return moves;
}

bool is_legal(const HandState& state, Table table, Move move) {
    const std::vector<Move> moves = legal_moves(state, table);
    return std::ranges::find(moves, move) != moves.end();
}

// Records the chosen move without drawing; apply clears it. The double flag is set here already,
// so it holds from the choice on.
void decide(HandState& state, Move move) {
    state.decision = move;
    if (move == Move::Double)
        state.round_used_double = true;
}

Next apply(HandState& state, Table table, Move move) {
    state.decision.reset();
    switch (move) {
    case Move::Hit:
        active_hand(state).push_back(draw(state));
        return after_card(state, table);
    case Move::Stand:
        return end_active_hand(state, table);
    // A double draws exactly one card and ends the hand, whatever the total.
    case Move::Double:
        state.round_used_double = true;
        active_hand(state).push_back(draw(state));
        return end_active_hand(state, table);
    case Move::Split: {
        Hand& first = state.player_hands.front();
        // The second hand takes the pair's last card, so each hand keeps one card and the caller
        // deals to them after SplitCard.
        Hand second{first.back()};
        first.pop_back();
        state.player_hands.push_back(std::move(second));
        state.is_split = true;
        state.round_used_split = true;
        return Next::SplitCard;
    }
    // Surrender skips the dealer's turn.
    case Move::Surrender:
        return Next::Settle;
    case Move::TakeInsurance:
    // Both answers lead to the peek; the insurance stake is the caller's business.
    case Move::DeclineInsurance:
        state.insurance_pending = false;
        return Next::Peek;
    }
    return Next::PlayerTurn;
}

bool dealer_draws(const Hand& dealer) {
    return total(dealer) < DEALER_STANDS_ON;
}

void deal_dealer_card(HandState& state) {
    state.dealer_hand.push_back(draw(state));
}

Outcome outcome(const HandState& state, Table table, std::size_t index) {
    return outcome(state.player_hands[index], state.dealer_hand, table);
}

// On race tables a bust reads as Bust, a natural beats a dealer's three-card 21, and a dealer
// natural beats a player 21 that is not a natural. Classic tables compare totals only.
Outcome outcome(const Hand& hand, const Hand& dealer, Table table) {
    const int player_total = total(hand);
    if (table == Table::Race) {
        if (player_total > 21)
            return Outcome::Bust;
        if (is_natural(hand) && !is_natural(dealer))
            return Outcome::Win;
        if (is_natural(dealer) && player_total == 21 && !is_natural(hand))
            return Outcome::Lose;
    }
    return compare_totals(player_total, total(dealer));
}

Outcome compare_totals(int player_total, int dealer_total) {
    // Player bust is tested first, so 22 against a dealer 23 loses; 18 against 22 wins.
    if (player_total > 21)
        return Outcome::Lose;
    if (dealer_total > 21 || player_total > dealer_total)
        return Outcome::Win;
    return player_total < dealer_total ? Outcome::Lose : Outcome::Push;
}

// Only the first hand exists when the dealer peeks a natural.
Outcome outcome_against_dealer_natural(const HandState& state) {
    return is_natural(state.player_hands.front()) ? Outcome::Push : Outcome::Lose;
}

// On classic tables a split hand's two-card 21 pays as an ordinary win.
bool paid_as_natural(const HandState& state, Table table, std::size_t index) {
    return (table == Table::Race || !state.is_split) && is_natural(state.player_hands[index]);
}

bool seat_done(const Hand& hand) {
    return total(hand) >= 21;
}

// Answers whether the seat's turn is over: a hit continues it, and a double draws once and ends
// it.
bool apply_seat_move(HandState& state, Hand& hand, Move move) {
    if (move == Move::Hit || move == Move::Double)
        hand.push_back(draw(state));
    return move != Move::Hit;
}

// The result includes the stake. A win is cut toward zero, and a surrender halves the stake by
// integer division, so 25 gives back 12.
std::int64_t returned(Outcome outcome, std::int64_t stake, bool natural) {
    switch (outcome) {
    case Outcome::Win: {
        const double multiplier =
            natural ? constants::BLACKJACK_MULTIPLIER : constants::NORMAL_WIN_MULTIPLIER;
        return static_cast<std::int64_t>(static_cast<double>(stake) * multiplier);
    }
    case Outcome::Push:
        return stake;
    case Outcome::Surrender:
        return stake / 2;
    case Outcome::Lose:
    case Outcome::Bust:
        return 0;
    }
    return 0;
}

// Bet 25 with balance 10 gives 10; a negative balance gives 0.
std::int64_t insurance_offer(std::int64_t bet, std::int64_t balance) {
    return std::max<std::int64_t>(0, std::min(bet / 2, balance));
}

// The return includes the stake: 10 insured against a dealer natural gives back 30.
std::int64_t insurance_returned(std::int64_t insurance_bet, bool dealer_natural) {
    return dealer_natural ? insurance_bet * 3 : 0;
}

} // namespace orvik::hand_rules
