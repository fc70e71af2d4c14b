#include "game/table_hand.h"

#include "game/round_state.h"

namespace orvik {

bool hand_in_play(const RoundState& round) {
    return !round.game_over;
}

std::int64_t stakes_on_table(const RoundState& round) {
    // The settled cards of a split stay on the table while the next bet is placed: that bet is
    // staked once. A split hand's second stake is there from the split to the settlement, the
    // dealer's turn included.
    const bool dealt = !round.game_over || round.animating;
    return round.current_bet * (dealt && round.is_split ? 2 : 1);
}

std::int64_t money_at_table(const RoundState& round) {
    return round.balance + stakes_on_table(round);
}

KeptTable kept_table(const RoundState& round) {
    if (!hand_in_play(round))
        return {round.balance + round.current_bet, std::nullopt};
    return {round.balance, TableHand{.bet = round.current_bet,
                                     .insurance_bet = round.insurance_bet,
                                     .insurance_pending = round.insurance_pending,
                                     .insurance_message = round.insurance_message,
                                     .player_hands = round.player_hands,
                                     .active_hand_index = round.active_hand_index,
                                     .dealer_hand = round.dealer_hand,
                                     .deck = round.deck,
                                     .hints = round.hints}};
}

void put_hand_on_table(RoundState& round, const TableHand& hand) {
    round.current_bet = hand.bet;
    round.insurance_bet = hand.insurance_bet;
    round.insurance_pending = hand.insurance_pending;
    round.insurance_message = hand.insurance_message;
    round.player_hands = hand.player_hands;
    round.active_hand_index = hand.active_hand_index;
    round.dealer_hand = hand.dealer_hand;
    round.deck = hand.deck;
    round.hints = hand.hints;
    round.is_split = hand.player_hands.size() > 1;
    round.round_used_split = round.is_split;
    round.round_used_double = false;
    round.dealer_revealed = false;
    round.game_over = false;
    round.animating = false;
    round.awaiting_new_bet = false;
}

} // namespace orvik
