#pragma once

#include <nlohmann/json.hpp>

#include "game/records.h"

// The race opponents' minds and what they remember of the player across races.
namespace orvik::race_ai_service {

PlayerMemory default_player_memory();

// The eight known values of a stored memory over the defaults (other keys are ignored); counts
// become whole numbers of at least 0, rates reals within 0..1. A value that is no number at all
// throws json_values::ValueError.
PlayerMemory normalize_player_memory(const nlohmann::ordered_json& memory);
// The same bounds for a memory already held.
PlayerMemory normalize_player_memory(const PlayerMemory& memory);

} // namespace orvik::race_ai_service
