/*
 * Drives the computer opponents of a race: it creates up to two of them with shuffled
 * personalities, sizes each bet and picks hit, stand or double with a personality-biased basic
 * strategy. get_race_state turns the balances and the target into a state plus urgency and
 * closeness. choose_ai_bet and its helpers read those values together with the opponent's streaks
 * and a learned profile of the player. update_ai_after_round keeps the streaks,
 * update_player_memory smooths the player profile by exponential averaging, and
 * normalize_player_memory bounds stored values. Random choices come through a Uniform callback,
 * which uniform_from can build over a Random.
 */
#include "services/race_ai_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "data/constants.h"
#include "game/engine.h"
#include "services/json_values.h"

namespace orvik::race_ai_service {

namespace {

using json_values::Json;

// An absent key leaves `into` as it was, so the defaults survive for anything the saved memory
// lacks.
void take_count(const Json& memory, std::string_view key, std::int64_t& into) {
    if (const auto found = memory.find(key); found != memory.end())
        into = json_values::require_int(*found, key);
}

void take_rate(const Json& memory, std::string_view key, double& into) {
    if (const auto found = memory.find(key); found != memory.end())
        into = json_values::require_real(*found, key);
}

using constants::MIN_BET;
using game_data::AI_PERSONALITIES;
using game_data::AiPersonality;

// One share per personality, in the table's order: safe, balanced, aggressive.
using Shares = std::array<double, 3>;

// An unknown key falls back to index 1, the balanced slot in Shares order, so a bad key gets
// middle values instead of failing.
std::size_t personality_index(std::string_view key) {
    for (std::size_t i = 0; i < AI_PERSONALITIES.size(); ++i)
        if (AI_PERSONALITIES[i].key == key)
            return i;
    return 1;
}

double share_of(const Shares& shares, std::string_view personality) {
    return shares[personality_index(personality)];
}

// Casts toward zero: 123.9 becomes 123, which for the non-negative amounts here is a floor.
std::int64_t truncate(double value) {
    return static_cast<std::int64_t>(value);
}

// What the opponent would stake matching the player's bet, capped by its own balance.
std::int64_t follow_bet(const AiPersonality& personality, std::int64_t balance,
                        const RaceSituation& situation, std::int64_t player_bet, const Uniform& uniform) {
    // Urgency from 0 to 1 lifts the follow by up to 38%, trimmed 4% near the target. For example,
    // urgency 0.5 and a draw of 1.0 on a player bet of 100 give pressure 1.19 and a follow of 119.
    double pressure = 1 + situation.urgency * 0.38;
    if (situation.closeness > 0.6)
        pressure *= 0.96;
    const std::int64_t follow = truncate(static_cast<double>(player_bet) *
                                         uniform(personality.follow_low, personality.follow_high) * pressure);
    // The cap is a share of the opponent's own balance; a balanced opponent chasing with 1000 is
    // capped at 700. It never drops below MIN_BET, and choose_ai_bet later bounds it by the
    // balance.
    const Shares cap = situation.state == "last_chance" ? Shares{0.86, 0.92, 0.97}
                       : situation.state == "pressure"  ? Shares{0.62, 0.78, 0.9}
                                                        : Shares{0.52, 0.7, 0.86};
    return std::min(
        follow, std::max(MIN_BET, truncate(static_cast<double>(balance) * share_of(cap, personality.key))));
}

// The floors that keep an opponent in the race: behind, on a losing run, near its end, near the
// target, or stuck low after a few hands.
std::int64_t floor_bet(std::int64_t bet, const AiPersonality& personality, std::int64_t balance,
                       std::int64_t target, const RaceSituation& situation,
                       const RaceOpponentMemory& memory) {
    const auto part = [&](const Shares& shares) {
        return truncate(static_cast<double>(balance) * share_of(shares, personality.key));
    };
    const double progress =
        static_cast<double>(balance) / static_cast<double>(std::max<std::int64_t>(1, target));
    // Each rule can only raise the bet, so the largest applicable floor wins.
    if (situation.urgency > 0.75 && static_cast<double>(balance) < static_cast<double>(target) * 0.45)
        bet = std::max(bet, part({0.44, 0.56, 0.72}));
    if (situation.state == "pressure" && memory.loss_streak >= 2)
        bet = std::max(bet, part({0.48, 0.62, 0.78}));
    if (situation.state == "last_chance")
        bet = std::max(bet, part({0.66, 0.78, 0.9}));
    // Near the target the bet covers a multiple of the remaining distance. With target 5000 and
    // balance 4000, safe stakes 900 and aggressive 1350.
    if (situation.closeness > 0.45) {
        const double distance = static_cast<double>(std::max(MIN_BET, target - balance));
        bet = std::max(bet, truncate(distance * share_of({0.9, 1.12, 1.35}, personality.key)));
    }
    // An opponent still under 35% of the target after four hands is pushed toward at least 28–52%
    // of its balance.
    if (progress < 0.35 && memory.hands >= 4)
        bet = std::max(bet, part({0.28, 0.38, 0.52}));
    return bet;
}

// To the nearest ten, an exact half to the even ten; never under the minimum, never over the
// balance (which a rounding up may reach: the whole balance is staked then).
std::int64_t round_to_tens(std::int64_t bet, std::int64_t balance) {
    // nearbyint under the default rounding mode sends halves to even: 45 becomes 40 and 55 becomes
    // 60. A bet under 5 rounds to 0 and is lifted to 10. A balance of 995 with a bet of 995 rounds
    // to 1000 and is cut back to 995.
    std::int64_t rounded = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(bet) / 10.0)) * 10;
    if (rounded == 0)
        rounded = 10;
    return std::min(balance, std::max(MIN_BET, rounded));
}

bool in_range(int value, int low, int high) {
    return value >= low && value <= high;
}

// Soft totals up to 17 hit unless a 16 or 17 doubles against 4–6. A soft 18 may double against 3–6
// and hits against 9 or more, where only safe sometimes stands. Because && short-circuits, uniform
// is drawn only when the earlier conditions hold, so the number of draws varies from hand to hand.
std::string soft_action(int total, int up, bool may_double, const AiPersonality& personality,
                        const Uniform& uniform) {
    const double bias = personality.double_bias;
    if (total <= 17) {
        if (may_double && (total == 16 || total == 17) && in_range(up, 4, 6) && uniform(0, 1) < 0.55 * bias)
            return "double";
        return "hit";
    }
    if (total == 18) {
        if (may_double && in_range(up, 3, 6) && uniform(0, 1) < 0.65 * bias)
            return "double";
        if (up >= 9) {
            if (personality.key == "safe")
                return uniform(0, 1) < 0.78 ? "hit" : "stand";
            return "hit";
        }
    }
    return "stand";
}

// try_double answers "hit" whenever the double is not allowed or the roll fails, so 9–11 never
// stand. From 13 to 16 the hand stands against 2–6, and safe also stands on 16 in 14% of cases.
std::string hard_action(int total, int up, bool may_double, const AiPersonality& personality,
                        const Uniform& uniform) {
    const double bias = personality.double_bias;
    const auto try_double = [&](bool fits, double chance) {
        return may_double && fits && uniform(0, 1) < chance * bias ? "double" : "hit";
    };
    if (total <= 8)
        return "hit";
    if (total == 9)
        return try_double(in_range(up, 3, 6), 0.75);
    if (total == 10)
        return try_double(in_range(up, 2, 9), 0.86);
    if (total == 11)
        return try_double(up != 11, 0.92);
    if (total == 12)
        return in_range(up, 4, 6) ? "stand" : "hit";
    if (total <= 16) {
        if (in_range(up, 2, 6))
            return "stand";
        if (personality.key == "safe" && total == 16 && uniform(0, 1) < 0.14)
            return "stand";
        return "hit";
    }
    return "stand";
}

// Exponential average with weight 0.14 on the new value: an old 0.2 and a new 1 give 0.312.
double moved(double old_value, double new_value) {
    constexpr double ALPHA = 0.14;
    return old_value * (1 - ALPHA) + new_value * ALPHA;
}

} // namespace

// The largest stake a state allows, protect being the most cautious. At three minimum bets or less
// the share is lifted to at least 0.82. For example, balanced chasing with 1000 gets 620. The
// result is at least MIN_BET even above the balance.
std::int64_t ruin_cap(std::int64_t balance, std::string_view state, std::string_view personality) {
    double share = share_of(state == "protect"       ? Shares{0.32, 0.42, 0.54}
                            : state == "pressure"    ? Shares{0.58, 0.74, 0.88}
                            : state == "last_chance" ? Shares{0.86, 0.92, 0.97}
                                                     : Shares{0.44, 0.62, 0.78},
                            personality);
    if (balance <= 3 * MIN_BET)
        share = std::max(share, 0.82);
    return std::max(MIN_BET, truncate(static_cast<double>(balance) * share));
}

// The lambda holds a reference, so `random` must outlive the returned Uniform.
Uniform uniform_from(Random& random) {
    return [&random](double low, double high) { return random.uniform(low, high); };
}

const AiPersonality& personality_of(std::string_view key) {
    return AI_PERSONALITIES[personality_index(key)];
}

// Each opponent takes the next key of the shuffled list; there are at most two, fewer when fewer
// names are given, and each starts at 1000.
std::vector<RaceOpponent> create_ai_players(const std::vector<std::string>& names, Random& random) {
    std::vector<std::string_view> keys;
    for (const AiPersonality& personality : AI_PERSONALITIES)
        keys.push_back(personality.key);
    random.shuffle(keys);
    std::vector<RaceOpponent> opponents;
    for (std::size_t i = 0; i < 2 && i < names.size(); ++i) {
        const AiPersonality& personality = personality_of(keys[i]);
        opponents.push_back(RaceOpponent{.name = names[i],
                                         .personality = std::string(personality.key),
                                         .personality_label = std::string(personality.label),
                                         .balance = 1000});
    }
    return opponents;
}

int hand_value(const Hand& hand) {
    return BlackjackEngine::calc_score(hand);
}

// Aces count as 1, and the hand is soft when one of them can count 10 more without busting. A+6
// gives hard 7 and 17, so it is soft; A+6+9 gives 16 and 26, so it is hard.
bool is_soft(const Hand& hand) {
    int hard = 0;
    bool ace = false;
    for (const Card& card : hand) {
        ace = ace || card.rank == "A";
        hard += card.rank == "A" ? 1 : BlackjackEngine::rank_value(card.rank);
    }
    return ace && hard + 10 <= 21;
}

// A hidden or missing dealer card reads as 10.
int dealer_up_value(const std::optional<Card>& card) {
    return card ? BlackjackEngine::rank_value(card->rank) : 10;
}

// Urgency compares the gap to the leader with 42% of the target, and closeness measures how much
// of the last 35% of the target is covered. With target 5000, a balance of 1000 against a leader
// at 3000 gives urgency 2000/2100 ≈ 0.95, which means pressure. A balance of 4500 gives closeness
// 1 − 500/1750 ≈ 0.71. The checks run in order, with last_chance first, then protect, then
// pressure, and chase otherwise.
RaceSituation get_race_state(std::int64_t balance, const std::vector<std::int64_t>& rival_balances,
                             std::int64_t target) {
    balance = std::max<std::int64_t>(0, balance);
    std::int64_t leader = balance;
    for (const std::int64_t rival : rival_balances)
        leader = std::max(leader, rival);
    const auto behind = static_cast<double>(std::max<std::int64_t>(0, leader - balance));
    const auto gap = static_cast<double>(std::max<std::int64_t>(0, target - balance));
    const auto goal = static_cast<double>(target);
    const double urgency = std::min(1.0, behind / std::max(1.0, goal * 0.42));
    const double closeness = 1.0 - std::min(1.0, gap / std::max(1.0, goal * 0.35));
    std::string_view state = "chase";
    if (static_cast<double>(balance) < std::max(static_cast<double>(8 * MIN_BET), goal * 0.04))
        state = "last_chance";
    else if (closeness > 0.6 && urgency < 0.35)
        state = "protect";
    else if (urgency > 0.55)
        state = "pressure";
    return {state, urgency, closeness};
}

// With no samples the modifier is neutral. Confidence grows linearly to 0.22 at 40 samples, so 20
// samples with avg_bet_ratio 0.3 add 0.0385. The result stays within 0.85 to 1.2.
double player_memory_modifier(const PlayerMemory& memory, std::string_view race_state,
                              std::string_view personality) {
    if (memory.samples <= 0)
        return 1.0;
    const double confidence = std::min(0.22, static_cast<double>(memory.samples) / 40.0 * 0.22);
    double modifier = 1.0;
    if (memory.avg_bet_ratio > 0.22)
        modifier += confidence * 0.35;
    else if (memory.avg_bet_ratio < 0.08)
        modifier -= confidence * 0.22;
    if (race_state == "protect" && memory.comeback_rate > 0.3)
        modifier += confidence * 0.28;
    if (memory.bust_rate > 0.35)
        modifier -= confidence * 0.35;
    if (personality == "aggressive" && memory.double_rate > 0.25)
        modifier += confidence * 0.2;
    else if (personality == "safe" && memory.double_rate > 0.35)
        modifier -= confidence * 0.12;
    return std::clamp(modifier, 0.85, 1.2);
}

// An opponent below the minimum bet returns 0 before any random draw.
std::int64_t choose_ai_bet(const RaceOpponent& ai, const std::vector<std::int64_t>& rival_balances,
                           std::int64_t target, std::int64_t player_bet, const PlayerMemory& player_memory,
                           const Uniform& uniform) {
    const std::int64_t balance = std::max<std::int64_t>(0, ai.balance);
    if (balance < MIN_BET)
        return 0;
    const AiPersonality& personality = personality_of(ai.personality);
    const RaceOpponentMemory& memory = ai.memory;
    const RaceSituation situation = get_race_state(balance, rival_balances, target);
    const double progress =
        static_cast<double>(balance) / static_cast<double>(std::max<std::int64_t>(1, target));

    double share = personality.base_bet * (1 + situation.urgency * personality.risk) *
                   player_memory_modifier(player_memory, situation.state, personality.key);
    // A loss streak of 3 with tilt_resistance 0.5 multiplies the share by 1 + min(0.55, 1.0) =
    // 1.55; a win streak of 3 multiplies it by 1.18.
    if (memory.loss_streak >= 2)
        share *= 1 + std::min(0.55, static_cast<double>(memory.loss_streak - 1) *
                                        (1 - personality.tilt_resistance));
    else if (memory.win_streak >= 2)
        share *= 1 + std::min(0.28, static_cast<double>(memory.win_streak) * 0.06);
    if (situation.state == "protect")
        share *= share_of({0.72, 0.86, 1.02}, personality.key);
    else if (situation.state == "last_chance")
        share *= 2.15;
    else if (progress < 0.22)
        share *= 1.55;

    std::int64_t bet = truncate(static_cast<double>(balance) * share * uniform(0.88, 1.12));
    if (player_bet > 0)
        bet = std::max(bet, follow_bet(personality, balance, situation, player_bet, uniform));
    bet = floor_bet(bet, personality, balance, target, situation, memory);
    // Clamping after the floors means no floor can push past the balance or the ruin cap.
    bet = std::max(MIN_BET, std::min({balance, bet, ruin_cap(balance, situation.state, personality.key)}));
    return round_to_tens(bet, balance);
}

std::string decide_ai_action(const Hand& hand, const std::optional<Card>& dealer_card, std::int64_t balance,
                             std::int64_t bet, std::string_view personality, const Uniform& uniform) {
    const int total = hand_value(hand);
    // At 21 or over the strategy is skipped and no random number is drawn.
    if (total >= 21)
        return "stand";
    const int up = dealer_up_value(dealer_card);
    // Doubling needs exactly two cards and a balance that covers a second stake of the same size.
    const bool may_double = hand.size() == 2 && bet > 0 && balance >= bet;
    const AiPersonality& kind = personality_of(personality);
    return is_soft(hand) ? soft_action(total, up, may_double, kind, uniform)
                         : hard_action(total, up, may_double, kind, uniform);
}

// Any result other than WIN, BLACKJACK or PUSH, unknown strings included, counts as a loss.
void update_ai_after_round(RaceOpponent& ai, std::string_view result) {
    RaceOpponentMemory& memory = ai.memory;
    memory.hands += 1;
    if (result == "WIN" || result == "BLACKJACK") {
        memory.win_streak += 1;
        memory.loss_streak = 0;
    } else if (result == "PUSH") {
        memory.win_streak = 0;
        memory.loss_streak = 0;
    } else {
        memory.loss_streak += 1;
        memory.win_streak = 0;
    }
}

PlayerMemory default_player_memory() {
    return PlayerMemory{};
}

// A non-object gives the defaults, and the struct overload then bounds whatever was read.
PlayerMemory normalize_player_memory(const nlohmann::ordered_json& memory) {
    PlayerMemory read = default_player_memory();
    if (memory.is_object()) {
        take_count(memory, "samples", read.samples);
        take_rate(memory, "avg_bet_ratio", read.avg_bet_ratio);
        take_rate(memory, "double_rate", read.double_rate);
        take_rate(memory, "hit_rate", read.hit_rate);
        take_rate(memory, "comeback_rate", read.comeback_rate);
        take_rate(memory, "bust_rate", read.bust_rate);
        take_count(memory, "race_wins", read.race_wins);
        take_count(memory, "race_losses", read.race_losses);
    }
    return normalize_player_memory(read);
}

// Counts are floored at 0 and rates clamped to 0..1.
PlayerMemory normalize_player_memory(const PlayerMemory& memory) {
    PlayerMemory bounded = memory;
    for (std::int64_t* count : {&bounded.samples, &bounded.race_wins, &bounded.race_losses})
        *count = std::max<std::int64_t>(0, *count);
    for (double* rate : {&bounded.avg_bet_ratio, &bounded.double_rate, &bounded.hit_rate,
                         &bounded.comeback_rate, &bounded.bust_rate})
        *rate = std::clamp(*rate, 0.0, 1.0);
    return bounded;
}

// The first sample seeds the rates directly instead of averaging away from the defaults. The race
// counters rise independently of samples.
PlayerMemory update_player_memory(const PlayerMemory& memory, const PlayerHandSummary& hand) {
    PlayerMemory next = normalize_player_memory(memory);
    const auto flag = [](bool on) { return on ? 1.0 : 0.0; };
    const double bet_ratio = std::clamp(hand.bet_ratio, 0.0, 1.0);
    const double hit_rate = std::clamp(hand.hit_rate, 0.0, 1.0);
    if (next.samples <= 0) {
        next.avg_bet_ratio = bet_ratio;
        next.hit_rate = hit_rate;
        next.double_rate = flag(hand.double_used);
        next.comeback_rate = flag(hand.comeback_win);
        next.bust_rate = flag(hand.bust);
    } else {
        next.avg_bet_ratio = moved(next.avg_bet_ratio, bet_ratio);
        next.hit_rate = moved(next.hit_rate, hit_rate);
        next.double_rate = moved(next.double_rate, flag(hand.double_used));
        next.comeback_rate = moved(next.comeback_rate, flag(hand.comeback_win));
        next.bust_rate = moved(next.bust_rate, flag(hand.bust));
    }
    next.samples += 1;
    next.race_wins += hand.race_won ? 1 : 0;
    next.race_losses += hand.race_lost ? 1 : 0;
    return next;
}

} // namespace orvik::race_ai_service
