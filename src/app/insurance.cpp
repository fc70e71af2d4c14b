/*
 * Runs the insurance offer when the dealer shows an ace. offer_insurance posts the offer and waits
 * for the player. take_insurance or decline_insurance records the answer through hand_rules, then
 * both call resolve_dealer_blackjack_peek. That function settles the side bet, then either ends
 * the round on a dealer natural or hands the turn on. The round token passed along lets the peek
 * ignore a call meant for a round that has already been replaced.
 */
#include "app/insurance.h"

#include <algorithm>
#include <string>

#include "app/blackjack_velmora_master.h"
#include "app/coach_flow.h"
#include "app/round_flow.h"
#include "app/settlement.h"
#include "data/game_config.h"
#include "game/hand_rules.h"
#include "platform/text.h"
#include "scene/game_screen_ui.h"
#include "scene/panel_widgets.h"
#include "services/dealer_persona.h"

namespace orvik::insurance {

namespace {

using game_screen_ui::render_scene;
using game_screen_ui::update_labels;

// The stake shown in the offer and the stake taken on acceptance both come from this one call, so
// they match.
std::int64_t offered_stake(const BlackjackVelmoraMaster& game) {
    return hand_rules::insurance_offer(game.round.current_bet, game.round.balance);
}

bool offer_answerable(const BlackjackVelmoraMaster& game) {
    // Answers are ignored once the round is over, while cards are animating, or when the rules no
    // longer allow the insurance move.
    return !game.round.game_over && !game.round.animating &&
           hand_rules::is_legal(game.round, hand_rules::table_for(game.round.game_mode),
                                hand_rules::Move::TakeInsurance);
}

} // namespace

std::int64_t max_insurance_bet(const BlackjackVelmoraMaster& game) {
    // This is half the current bet by integer division and never below zero: a bet of 25 gives 12.
    return std::max<std::int64_t>(0, game.round.current_bet / 2);
}

bool insurance_affordable(const BlackjackVelmoraMaster& game) {
    // Affordability also needs a positive balance; the stake actually offered still comes from
    // insurance_offer.
    return max_insurance_bet(game) > 0 && game.round.balance > 0;
}

void offer_insurance(BlackjackVelmoraMaster& game) {
    game.round.insurance_message =
        "Krupiye As gösteriyor. Sigorta bahsi: " + text::dollars(offered_stake(game));
    dealer_persona::dealer_say(game.dealer, game.random, "insurance");
    update_labels(game.table);
    render_scene(game.table);
    round_flow::await_player(game);
}

void take_insurance(BlackjackVelmoraMaster& game) {
    if (!offer_answerable(game))
        return;
    const std::int64_t wager = offered_stake(game);
    // A stake of zero or less turns the acceptance into a decline, which runs its own checks,
    // judging and peek.
    if (wager <= 0) {
        decline_insurance(game);
        return;
    }
    // Judged before apply, as judge requires, because the move changes the state the advice is
    // read from.
    coach_flow::judge(game, hand_rules::Move::TakeInsurance);
    game.play_sound("chip");
    // The stake leaves the balance now; on a dealer natural, the peek returns insurance_returned
    // to the balance.
    game.round.balance -= wager;
    game.round.insurance_bet = wager;
    hand_rules::apply(game.round, hand_rules::table_for(game.round.game_mode),
                      hand_rules::Move::TakeInsurance);
    game.round.insurance_message = "Sigorta alındı: " + text::dollars(wager);
    update_labels(game.table);
    resolve_dealer_blackjack_peek(game, true, game.round.round_token);
}

void decline_insurance(BlackjackVelmoraMaster& game) {
    if (!offer_answerable(game))
        return;
    coach_flow::judge(game, hand_rules::Move::DeclineInsurance);
    game.round.insurance_bet = 0;
    hand_rules::apply(game.round, hand_rules::table_for(game.round.game_mode),
                      hand_rules::Move::DeclineInsurance);
    game.round.insurance_message = "Sigorta pas geçildi.";
    game.play_sound("click");
    update_labels(game.table);
    resolve_dealer_blackjack_peek(game, false, game.round.round_token);
}

void resolve_dealer_blackjack_peek(BlackjackVelmoraMaster& game, bool accepted, std::int64_t round_token) {
    // A peek scheduled for an earlier round is dropped.
    if (round_token != game.round.round_token)
        return;
    const hand_rules::Next next = hand_rules::peek(game.round);
    const bool dealer_natural = next == hand_rules::Next::DealerNatural;
    if (accepted) {
        if (dealer_natural) {
            // A payout happens only when insurance was taken and the dealer has a natural. A lost
            // bet was already taken from the balance on acceptance, so losing changes only the
            // message.
            const std::int64_t payout = hand_rules::insurance_returned(game.round.insurance_bet, true);
            game.round.balance += payout;
            game.round.insurance_message = "SİGORTA KAZANDI: +" + text::dollars(payout);
            game.play_sound("win");
        } else {
            game.round.insurance_message = "SİGORTA KAYBETTİ: -" + text::dollars(game.round.insurance_bet);
        }
    }
    panel_widgets::clear_insurance_widgets(game.table_widgets);
    update_labels(game.table);

    // A dealer natural ends the round whether or not insurance was taken, and settlement waits
    // DEALER_NATURAL_SETTLE_MS.
    if (dealer_natural) {
        game.round.game_over = true;
        render_scene(game.table, true);
        // The result text is worked out now and copied into the callback, so it reflects the hands
        // as they were at the peek.
        const std::string result(
            hand_rules::outcome_text(hand_rules::outcome_against_dealer_natural(game.round)));
        round_flow::hold_table(game, DEALER_NATURAL_SETTLE_MS,
                               [&game, result] { settlement::end_round(game, result); });
        return;
    }
    render_scene(game.table);
    // A player natural stands by itself after PLAYER_NATURAL_STAND_MS when the dealer has none;
    // otherwise the player's turn begins.
    if (next == hand_rules::Next::StandNatural)
        round_flow::hold_table(game, PLAYER_NATURAL_STAND_MS, [&game] { round_flow::stay(game); });
    else
        round_flow::await_player(game);
}

void clear_insurance(BlackjackVelmoraMaster& game) {
    // Resets the side bet, the pending flag, the message and the widgets together, and leaves the
    // balance untouched.
    game.round.insurance_bet = 0;
    game.round.insurance_pending = false;
    game.round.insurance_message.clear();
    panel_widgets::clear_insurance_widgets(game.table_widgets);
}

} // namespace orvik::insurance
