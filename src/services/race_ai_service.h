#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/card.h"
#include "data/progression_config.h"
#include "data/race_personalities.h"
#include "game/records.h"
#include "platform/random.h"

// The race opponents' minds and what they remember of the player across races. Pure apart from
// the chance drawn through `Uniform` and the records passed in.
namespace orvik::race_ai_service {

// A uniform real in [low, high); the game draws from its Random, tests script the draws.
using Uniform = std::function<double(double low, double high)>;
Uniform uniform_from(Random& random);

// "last_chance", "protect", "pressure" or "chase", with how far behind the leader (urgency) and
// how near the target (closeness) the opponent is, both 0..1.
struct RaceSituation {
    std::string_view state;
    double urgency;
    double closeness;
};

// What the opponents learn from one of the player's race hands.
struct PlayerHandSummary {
    double bet_ratio = 0;
    double hit_rate = 0;
    bool double_used = false;
    bool comeback_win = false;
    bool bust = false;
    bool race_won = false;
    bool race_lost = false;
};

// The personality of that key; an unknown key plays balanced.
const game_data::AiPersonality& personality_of(std::string_view key);

// Two opponents named after names[0] and names[1] (at least two names), never of the same
// personality, each with 1000, no bet, no cards and an empty memory.
std::vector<RaceOpponent> create_ai_players(const std::vector<std::string>& names, Random& random);

int hand_value(const Hand& hand);
// Whether an ace still counts 11 in the best total.
bool is_soft(const Hand& hand);
// The dealer's up card as the opponents read it: none counts 10, an ace 11.
int dealer_up_value(const std::optional<Card>& card);

RaceSituation get_race_state(std::int64_t balance, const std::vector<std::int64_t>& rival_balances,
                             std::int64_t target = RACE_TARGET_BALANCE);
// How the player's remembered style scales an opponent's bet: 0.85..1.2, 1 with nothing seen.
double player_memory_modifier(const PlayerMemory& memory, std::string_view race_state,
                              std::string_view personality);

// The largest stake an opponent of that personality may risk from its balance in that state.
std::int64_t ruin_cap(std::int64_t balance, std::string_view race_state, std::string_view personality);

// The opponent's stake for the next hand: 0 when it cannot play (under the minimum bet), else a
// multiple of 10 within 10..balance, or the whole balance when rounding up would pass it. Draws
// the bankroll factor, then the follow factor when the player has bet.
std::int64_t choose_ai_bet(const RaceOpponent& ai, const std::vector<std::int64_t>& rival_balances,
                           std::int64_t target, std::int64_t player_bet, const PlayerMemory& player_memory,
                           const Uniform& uniform);

// "stand", "hit" or "double" by the strategy table; a double only on two cards with a stake and
// the money (`balance`, not at stake) to match it.
std::string decide_ai_action(const Hand& hand, const std::optional<Card>& dealer_card, std::int64_t balance,
                             std::int64_t bet, std::string_view personality, const Uniform& uniform);

// The opponent's own streaks after a hand: "WIN" and "BLACKJACK" win, "PUSH" resets, anything
// else loses.
void update_ai_after_round(RaceOpponent& ai, std::string_view result);

PlayerMemory default_player_memory();

// The eight known values of a stored memory over the defaults (other keys are ignored); counts
// become whole numbers of at least 0, rates reals within 0..1. A value that is no number at all
// throws json_values::ValueError.
PlayerMemory normalize_player_memory(const nlohmann::ordered_json& memory);
// The same bounds for a memory already held.
PlayerMemory normalize_player_memory(const PlayerMemory& memory);

// The memory moved 14 % of the way towards one more hand (the first hand is copied), with the
// race's end counted.
PlayerMemory update_player_memory(const PlayerMemory& memory, const PlayerHandSummary& hand);

} // namespace orvik::race_ai_service
