#include "services/accessory_shard_service.h"

#include <algorithm>

#include "app/blackjack_velmora_master.h"
#include "data/game_data.h"

namespace orvik::accessory_shard_service {

void normalize_accessory_shards(BlackjackVelmoraMaster& game) {
    std::map<std::string, std::int64_t> shards;
    for (const game_data::Accessory& accessory : game_data::ACCESSORIES) {
        const auto stored = game.accessory_shards.find(std::string(accessory.id));
        const std::int64_t count = stored == game.accessory_shards.end() ? 0 : stored->second;
        shards.emplace(accessory.id, std::max<std::int64_t>(0, count));
    }
    game.accessory_shards = std::move(shards);
    game.stats.accessory_shard_win_counter =
        std::max<std::int64_t>(0, game.stats.accessory_shard_win_counter);
}

} // namespace orvik::accessory_shard_service
