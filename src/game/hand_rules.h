#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/card.h"

// The rules of one hand of blackjack as plain values: what the player may do, what each move
// does to the hands and the shoe, whose turn follows, the dealer's play, the peek and what every
// outcome pays. Nothing here knows a screen, a timer or a balance: the round, race and tutorial
// flows ask it and then animate what it decided; the odds and the simulator play the same rules.
namespace orvik::hand_rules {

// The classic table (classic, run and the tutorial's hands) or the race table: no split,
// surrender, insurance or peek, and a natural outranks any other 21.
enum class Table { Classic, Race };
Table table_for(std::string_view game_mode);

enum class Move { Hit, Stand, Double, Split, Surrender, TakeInsurance, DeclineInsurance };
// "hit", "stand", "double", "split", "surrender", "insurance", "no_insurance".
std::string_view move_key(Move move);
std::optional<Move> move_from_key(std::string_view key);

// How one player hand ends against the dealer; its text is the settlement's ("WIN" …).
enum class Outcome { Win, Lose, Push, Bust, Surrender };
std::string_view outcome_text(Outcome outcome);

// What the hand waits for after a deal, a move or the peek.
enum class Next {
    PlayerTurn,     // the active hand waits for the player
    InsuranceOffer, // the dealer shows an ace: take or decline insurance, then the peek
    Peek,           // the dealer checks the hole card under the ace
    SplitCard,      // the first split hand takes its automatic second card
    NextHand,       // the second split hand is now the active one
    StandNatural,   // the player's natural stands by itself
    Opponents,      // race: the opponents play, then the dealer
    DealerTurn,     // the dealer turns the hole card and draws to 17
    DealerNatural,  // the peek found the dealer's natural: the hand is decided
    Settle,         // decided without the dealer: a bust or a surrender
};

inline constexpr int DEALER_STANDS_ON = 17;
inline constexpr int DEAL_CARDS = 4;

// A hand from the deal to the dealer's last card: every card, where it is, and how far the hand
// has come. Cards come from the end of `deck`, so the cards still to come are part of the value.
struct HandState {
    Hand deck;
    std::vector<Hand> player_hands{Hand{}};
    Hand dealer_hand;
    int active_hand_index = 0;
    bool is_split = false;
    // The insurance offer is up and unanswered.
    bool insurance_pending = false;
    // The hole card is face up.
    bool dealer_revealed = true;
    bool round_used_double = false;
    bool round_used_split = false;
    // A move made whose card is still to come: the move is final, the card not yet drawn.
    std::optional<Move> decision;

    bool operator==(const HandState&) const = default;
};

int total(const Hand& hand);
// Two cards making 21.
bool is_natural(const Hand& hand);
// Two cards of one rank, or any two of J, Q and K.
bool is_pair(const Hand& hand);
bool is_ten_value(std::string_view rank);
// An ace still counts 11 in the best total.
bool is_soft(const Hand& hand);

// The deal: player, dealer, player, dealer face down.
enum class Seat { Player, Dealer };
Seat deal_seat(int step);
bool dealt_face_down(int step);
// The shoe's next card, which the next draw takes; the shoe must not be empty.
const Card& next_card(const HandState& state);
Card draw(HandState& state);
// Takes the shoe's next card to the seat of deal step `step` (0 to 3).
void deal_card(HandState& state, int step);
// Once the four cards are out: the insurance offer under an ace when the player can pay for it,
// else the peek at once; a natural stands; otherwise the player's turn.
Next after_deal(HandState& state, Table table, bool insurance_affordable);
// Under an ace, once insurance is answered: a dealer natural is turned over and decides the
// hand; else a player's natural stands, or the player's turn begins.
Next peek(HandState& state);

// The moves the player may make now, money aside (the flows check the balance). Only the
// insurance answers while the offer is up; a split hand is neither doubled nor surrendered, and
// takes a card before anything else while it holds one.
std::vector<Move> legal_moves(const HandState& state, Table table);
// The active hand is a split hand holding one card: only a hit is legal.
bool needs_card_first(const HandState& state);
bool is_legal(const HandState& state, Table table, Move move);

// Makes a hit or a double final before its card comes: the decision is kept, and a double's
// second stake counts from now.
void decide(HandState& state, Move move);
// Plays a legal move at once: a hit or double takes the shoe's next card, a stand passes the
// turn, a split parts the pair, a surrender decides the hand, an insurance answer leads to the
// peek. Returns what the hand waits for next.
Next apply(HandState& state, Table table, Move move);

// The dealer's side: draws below 17, stands on every 17.
bool dealer_draws(const Hand& dealer);
// Takes the shoe's next card to the dealer.
void deal_dealer_card(HandState& state);

// Only totals count: a bust loses even against a dealer bust, and a natural ties any other 21.
Outcome compare_totals(int player_total, int dealer_total);
// A hand against the dealer's finished hand; the race ranks naturals above other 21s and calls
// a hand over 21 a bust.
Outcome outcome(const Hand& hand, const Hand& dealer, Table table);
Outcome outcome(const HandState& state, Table table, std::size_t index);
// After the peek found the dealer's natural: a player's natural pushes, anything else loses.
Outcome outcome_against_dealer_natural(const HandState& state);
// Whether a won hand `index` is paid as a natural (3:2): never a split hand.
bool paid_as_natural(const HandState& state, Table table, std::size_t index);

// A race opponent's seat plays from the same shoe: a seat at 21 or over has nothing left to do;
// a hit or a double takes the shoe's next card. True when the move ended the seat's turn.
bool seat_done(const Hand& hand);
bool apply_seat_move(HandState& state, Hand& hand, Move move);

// What comes back to the balance for a hand's stake: the stake and the winnings, half the stake
// for a surrender, nothing for a loss.
std::int64_t returned(Outcome outcome, std::int64_t stake, bool natural);
// Insurance: half the bet as far as the balance covers it; it returns three times its stake
// against a dealer natural.
std::int64_t insurance_offer(std::int64_t bet, std::int64_t balance);
std::int64_t insurance_returned(std::int64_t insurance_bet, bool dealer_natural);

} // namespace orvik::hand_rules
