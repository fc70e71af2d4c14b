#include "services/accessory_shard_service.h"

#include <algorithm>

#include "data/game_data.h"

namespace orvik::accessory_shard_service {

void normalize_accessory_shards(ProgressState& progress) {
    std::map<std::string, std::int64_t> shards;
    for (const game_data::Accessory& accessory : game_data::ACCESSORIES) {
        const auto stored = progress.accessory_shards.find(std::string(accessory.id));
        const std::int64_t count = stored == progress.accessory_shards.end() ? 0 : stored->second;
        shards.emplace(accessory.id, std::max<std::int64_t>(0, count));
    }
    progress.accessory_shards = std::move(shards);
    progress.stats.accessory_shard_win_counter =
        std::max<std::int64_t>(0, progress.stats.accessory_shard_win_counter);
}

} // namespace orvik::accessory_shard_service
