/*
 * Turns hand odds into ranked move advice for the coach and formats it for the player. spot_of
 * copies only what the player may see of a table. The advise overloads list each move that has a
 * value, best first. The remaining helpers decide whether coaching applies, whether a spot is a
 * real decision and whether a move is near the best, and write the labels, percentages and hint
 * line.
 */
#include "game/coach.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "data/game_config.h"

namespace orvik::coach {

using hand_rules::Move;

namespace {

// These moves put a second stake on the table, so they are dropped when the player cannot pay the
// bet again.
bool needs_second_stake(Move move) {
    return move == Move::Double || move == Move::Split;
}

} // namespace

Spot spot_of(const hand_rules::HandState& table, int decks) {
    Spot spot;
    spot.hand.player_hands = table.player_hands;
    spot.hand.active_hand_index = table.active_hand_index;
    spot.hand.is_split = table.is_split;
    spot.hand.insurance_pending = table.insurance_pending;
    // Only the dealer's first card is copied, so the hidden hole card never enters the odds; an
    // empty dealer hand stays empty.
    if (!table.dealer_hand.empty())
        spot.hand.dealer_hand = {table.dealer_hand.front()};
    spot.decks = decks;
    return spot;
}

Advice advise(const odds::HandOdds& odds, bool insurance_offer, bool can_stake_again) {
    Advice advice;
    advice.dealer_bust = odds.dealer_final[odds::DEALER_BUST];
    // During an insurance offer only the two insurance choices appear, with declining valued at 0.
    // Without an insurance value the advice has no choices at all.
    if (insurance_offer) {
        if (odds.ev.insurance)
            advice.choices = {{Move::TakeInsurance, *odds.ev.insurance}, {Move::DeclineInsurance, 0.0}};
    } else {
        const odds::MoveValues& ev = odds.ev;
        const std::pair<Move, std::optional<double>> valued[] = {{Move::Hit, ev.hit},
                                                                 {Move::Stand, ev.stand},
                                                                 {Move::Double, ev.double_down},
                                                                 {Move::Split, ev.split},
                                                                 {Move::Surrender, ev.surrender}};
        for (const auto& [move, value] : valued)
            if (value && (can_stake_again || !needs_second_stake(move)))
                advice.choices.push_back({move, *value});
    }
    // The sort is stable and descending, so ties keep the listing order: at equal value Hit stays
    // ahead of Stand.
    std::ranges::stable_sort(advice.choices, std::ranges::greater{}, &Choice::value);
    return advice;
}

Advice advise(const Spot& spot, bool can_stake_again) {
    return advise(odds::hand_odds(spot.hand, spot.decks), spot.hand.insurance_pending, can_stake_again);
}

Advice advise(const RoundState& round, const odds::HandOdds& odds) {
    // Staking again needs balance ≥ current_bet; a balance of 100 against a bet of 100 still
    // allows a double or split.
    return advise(odds, round.insurance_pending, round.balance >= round.current_bet);
}

// Coaching applies only in CLASSIC and RUN, once the dealer holds two cards and the active hand
// has cards, and never while the game is over or animating.
bool advises(const RoundState& round) {
    const bool coached_mode =
        round.game_mode == game_config::GAME_MODE_CLASSIC || round.game_mode == game_config::GAME_MODE_RUN;
    // The deal is over once the hole card is down.
    const bool dealt = round.dealer_hand.size() >= 2 && !round.player_hands.empty() &&
                       !round.player_hands[static_cast<std::size_t>(round.active_hand_index)].empty();
    return coached_mode && dealt && !round.game_over && !round.animating;
}

// Fewer than two choices, meaning one legal move or none, leave nothing to choose between.
bool is_decision(const Advice& advice) {
    return advice.choices.size() >= 2;
}

const Choice* find(const Advice& advice, Move move) {
    const auto found = std::ranges::find(advice.choices, move, &Choice::move);
    return found == advice.choices.end() ? nullptr : &*found;
}

bool is_best(const Advice& advice, Move move) {
    const Choice* choice = find(advice, move);
    // A move missing from the advice is never best. When it is present, the list is non-empty, so
    // front() is valid.
    return choice && choice->value >= advice.choices.front().value - BEST_MARGIN;
}

std::string_view move_label(Move move) {
    switch (move) {
    case Move::Hit:
        return "KART ÇEK";
    case Move::Stand:
        return "KAL";
    case Move::Double:
        return "DOUBLE";
    case Move::Split:
        return "SPLIT";
    case Move::Surrender:
        return "PES ET";
    case Move::TakeInsurance:
        return "SİGORTA AL";
    case Move::DeclineInsurance:
        return "PAS GEÇ";
    }
    // Reached only for a value outside the listed moves.
    return "";
}

// One decimal place after a leading "%": 0.1234 gives "%12.3".
std::string percent(double share) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.1f", share * 100);
    return "%" + std::string(digits);
}

std::string signed_percent(double share) {
    const std::string shown = percent(std::abs(share));
    // A share that rounds to zero, such as −0.0004, stays unsigned instead of showing "-%0.0".
    if (shown == "%0.0")
        return shown;
    return (share < 0 ? "-" : "+") + shown;
}

// Requires the chosen move to be in the advice. For example, Stand at 0.02 against a chosen Hit at
// −0.15 gives "İpucu: KAL daha iyiydi (+%2.0, KART ÇEK -%15.0)".
std::string hint_line(const Advice& advice, Move chosen) {
    const Choice& best = advice.choices.front();
    const Choice& taken = *find(advice, chosen);
    return "İpucu: " + std::string(move_label(best.move)) + " daha iyiydi (" + signed_percent(best.value) +
           ", " + std::string(move_label(chosen)) + " " + signed_percent(taken.value) + ")";
}

} // namespace orvik::coach
