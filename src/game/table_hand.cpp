/*
 * Turns the live RoundState into a KeptTable snapshot and back, both for setting a hand aside and
 * for saving it. `kept_table` prefers the snapshot recorded at the player's last decision.
 * Otherwise it folds an undealt bet back into the balance, or copies the hand in play.
 * `put_on_table` reverses this and re-arms `decided` whenever a decision is still owed.
 */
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
    // With a bet of 50 and a split hand, this gives 100 while the hand plays or the dealer's cards
    // still fly. Once the round is over and nothing is animating, it gives 50.
    return round.current_bet * (dealt && round.is_split ? 2 : 1);
}

std::int64_t money_at_table(const RoundState& round) {
    return round.balance + stakes_on_table(round);
}

namespace {

TableHand hand_on_table(const RoundState& round, std::optional<hand_rules::Move> decision = std::nullopt) {
    return TableHand{.bet = round.current_bet,
                     .insurance_bet = round.insurance_bet,
                     .insurance_pending = round.insurance_pending,
                     .insurance_message = round.insurance_message,
                     .player_hands = round.player_hands,
                     .active_hand_index = round.active_hand_index,
                     .dealer_hand = round.dealer_hand,
                     .deck = round.deck,
                     .decision = decision,
                     .hints = round.hints};
}

} // namespace

bool decision_pending(const TableHand& hand) {
    return hand.decision || hand.dealer_hand.empty();
}

hand_rules::HandState rules_state(const TableHand& hand) {
    const bool split = hand.player_hands.size() > 1;
    // The snapshot is only ever taken before the hole card turns and before any double, so both
    // flags start false. A split is inferred from there being more than one player hand.
    return {.deck = hand.deck,
            .player_hands = hand.player_hands,
            .dealer_hand = hand.dealer_hand,
            .active_hand_index = hand.active_hand_index,
            .is_split = split,
            .insurance_pending = hand.insurance_pending,
            .dealer_revealed = false,
            .round_used_double = false,
            .round_used_split = split,
            .decision = std::nullopt};
}

KeptTable kept_table(const RoundState& round) {
    // The table as it stood at the decision is kept as is, not the state partway through playing
    // that decision.
    if (round.decided)
        return *round.decided;
    if (!hand_in_play(round))
        return {round.balance + round.current_bet, std::nullopt};
    return {round.balance, hand_on_table(round)};
}

KeptTable table_at_decision(const RoundState& round, std::optional<hand_rules::Move> decision) {
    return {round.balance, hand_on_table(round, decision)};
}

void put_on_table(RoundState& round, const KeptTable& kept) {
    round.balance = kept.balance;
    // Cleared first, so a kept table with no hand leaves no stale decision behind.
    round.decided.reset();
    if (!kept.hand)
        return;
    const TableHand& hand = *kept.hand;
    // Overwrites only the rules part of the round. Money and flags are set one by one below.
    static_cast<hand_rules::HandState&>(round) = rules_state(hand);
    round.current_bet = hand.bet;
    round.insurance_bet = hand.insurance_bet;
    round.insurance_message = hand.insurance_message;
    round.hints = hand.hints;
    round.game_over = false;
    round.animating = false;
    round.awaiting_new_bet = false;
    // From here on, `kept_table` returns this same snapshot until the decision is played, so a
    // save made meanwhile still holds the decision.
    if (decision_pending(hand))
        round.decided = kept;
}

} // namespace orvik
