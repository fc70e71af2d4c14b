#pragma once

namespace orvik {

class BlackjackVelmoraMaster;

// Accessory shards: collected per accessory until the shop sells it.
namespace accessory_shard_service {

// One count of at least 0 for every accessory, others dropped; the win counter at least 0.
void normalize_accessory_shards(BlackjackVelmoraMaster& game);

} // namespace accessory_shard_service
} // namespace orvik
