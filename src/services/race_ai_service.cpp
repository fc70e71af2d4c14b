#include "services/race_ai_service.h"

#include <algorithm>
#include <string_view>

#include "services/json_values.h"

namespace orvik::race_ai_service {

namespace {

using json_values::Json;

void take_count(const Json& memory, std::string_view key, std::int64_t& into) {
    if (const auto found = memory.find(key); found != memory.end())
        into = json_values::require_int(*found, key);
}

void take_rate(const Json& memory, std::string_view key, double& into) {
    if (const auto found = memory.find(key); found != memory.end())
        into = json_values::require_real(*found, key);
}

} // namespace

PlayerMemory default_player_memory() {
    return PlayerMemory{};
}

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

PlayerMemory normalize_player_memory(const PlayerMemory& memory) {
    PlayerMemory bounded = memory;
    for (std::int64_t* count : {&bounded.samples, &bounded.race_wins, &bounded.race_losses})
        *count = std::max<std::int64_t>(0, *count);
    for (double* rate : {&bounded.avg_bet_ratio, &bounded.double_rate, &bounded.hit_rate,
                         &bounded.comeback_rate, &bounded.bust_rate})
        *rate = std::clamp(*rate, 0.0, 1.0);
    return bounded;
}

} // namespace orvik::race_ai_service
