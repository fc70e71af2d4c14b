#pragma once

#include "game/progress_state.h"

namespace orvik {

// Accessory shards: collected per accessory until the shop sells it.
namespace accessory_shard_service {

// One count of at least 0 for every accessory, others dropped; the win counter at least 0.
void normalize_accessory_shards(ProgressState& progress);

} // namespace accessory_shard_service
} // namespace orvik
