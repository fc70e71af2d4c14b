#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/card.h"
#include "game/hand_rules.h"

namespace orvik {

class BlackjackVelmoraMaster;

// One hand at the table, from the chips to the dealer's last card; the settlement takes it from
// there. Every player action checks its own phase and silently does nothing outside it.
//
// A split hand can be neither doubled nor surrendered: both split hands are staked and paid on
// the one `current_bet`, so a double would stake or pay the other hand too, and a surrender
// would give up both stakes for half of one. Both are refused silently, as out of phase.
namespace round_flow {

// The first split hand gets its second card this long after the split.
inline constexpr int SPLIT_AUTO_HIT_MS = 500;
// The dealer's pause after turning the hole card, and after each card drawn.
inline constexpr int DEALER_REVEAL_PAUSE_MS = 160;
inline constexpr int DEALER_DRAW_PAUSE_MS = 600;

// A chip button: a positive value bets one chip, a negative one takes one back.
void add_bet(BlackjackVelmoraMaster& game, std::int64_t value, const std::string& color);
// "SIFIRLA": the whole bet back to the balance.
void clear_all_bet(BlackjackVelmoraMaster& game);
// "DAĞIT": a fresh shoe, a new round token and the four deal cards.
void start_round(BlackjackVelmoraMaster& game);
// Deals card `step` (0 to 3) of the hand with `token` (the current round when absent); step 4
// offers insurance or stands a natural.
void deal_cycle(BlackjackVelmoraMaster& game, int step, std::optional<std::int64_t> token = std::nullopt);
void hit(BlackjackVelmoraMaster& game);
void stay(BlackjackVelmoraMaster& game);
void player_double(BlackjackVelmoraMaster& game);
void player_split(BlackjackVelmoraMaster& game);
// "PES ET": the hand is given up for half its stake.
void surrender(BlackjackVelmoraMaster& game);
// The dealer turns the hole card and draws to 17, then the hand is settled.
void dealer_logic(BlackjackVelmoraMaster& game);
// Runs what the held table waits for at once, without flights or pauses, and everything that
// follows it, until the hand waits for the player (the player's turn or the insurance offer) or
// is settled. Leaving the table half-way would otherwise leave a hand half-dealt, a double
// without its card, a split hand without its second card, a natural unstood or a decided hand
// unpaid.
void complete_pending_steps(BlackjackVelmoraMaster& game);
// Ends the card animation on the table at once and drops what the table waited for; the table
// is no longer held.
void cancel_card_animations(BlackjackVelmoraMaster& game);
// One empty player hand, no dealer cards, no split, double or insurance: where a deal starts.
void reset_hands(BlackjackVelmoraMaster& game);
// No stake, no cards, no split and no insurance on the table; the dealer's side counts as shown.
void clear_hands(BlackjackVelmoraMaster& game);
// "YENİ EL": clears the settled table for the next bet.
void prepare_next_hand(BlackjackVelmoraMaster& game);

// The hand waits for the player: it is saved as it stands, so that a game ended now in any way,
// even by closing the window, starts again with this hand on the table instead of undoing it.
void await_player(BlackjackVelmoraMaster& game);
// The player's press of `move`, with every check the button has.
void play(BlackjackVelmoraMaster& game, hand_rules::Move move);
// A decision is final once made: the table as it stands, with the decision (none: the deal), is
// saved before anything of it moves, and every save keeps it until the hand waits for the player
// again or is settled. A race's or a lesson's hand is not kept, so not saved.
void commit_decision(BlackjackVelmoraMaster& game, std::optional<hand_rules::Move> decision);
// A table put back with a decision pending (a save from the middle of a decision): the decision is
// made again on the table it was made on, which plays it on from the same shoe exactly as the
// game would have played it; before the player can press anything.
void resume_decision(BlackjackVelmoraMaster& game);

// Landing steps of the card flights: each plays its card's part of the rules (the deal, a hit,
// a double, the dealer's draw) as the card lands, and does nothing once `token` is no longer the
// round's.
void after_deal(BlackjackVelmoraMaster& game, int step, std::int64_t token);
void after_hit(BlackjackVelmoraMaster& game, std::int64_t token);
void after_double(BlackjackVelmoraMaster& game, std::int64_t token);
void after_dealer_card(BlackjackVelmoraMaster& game, std::int64_t token);

// An emptied shoe is replaced by a fresh one before a card is drawn.
void keep_shoe_filled(BlackjackVelmoraMaster& game);
// The shoe's next card, which the card in flight shows until it lands and is drawn.
const Card& next_card(BlackjackVelmoraMaster& game);
// The card flies to (x, y) and the table is held until it lands; `land` runs then, unless the
// round has changed meanwhile.
void fly_card(BlackjackVelmoraMaster& game, const Card& card, double x, double y, bool hid,
              std::function<void()> land);

// Holds the table for `ms` (every action waits, as during a card flight), then runs `step`,
// unless the round has changed meanwhile; at once while pending steps are being completed.
void hold_table(BlackjackVelmoraMaster& game, int ms, std::function<void()> step);

} // namespace round_flow
} // namespace orvik
