#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/shard_tables.h"
#include "game/progress_state.h"
#include "platform/random.h"

namespace orvik {

// Accessory shards: collected per accessory, from won hands and from shard boxes, until the
// shop sells the accessory.
namespace accessory_shard_service {

// The box a shard came from, for a box opening.
struct BoxOpening {
    std::string rarity; // of the accessory drawn
    std::string box_id;
    std::string box_name;
    std::int64_t price = 0;
};

// One shard gained.
struct ShardDrop {
    std::string id;
    std::string name;
    std::int64_t count = 0; // held now, capped at the requirement
    std::int64_t required = 0;
    bool complete = false; // the shop sells the accessory now
    std::optional<BoxOpening> box;
};

// One count of at least 0 for every accessory, others dropped; the win counter at least 0.
void normalize_accessory_shards(ProgressState& progress);

// The chance that a win drops a shard once `win_counter` wins have passed since the last drop,
// the mode's bonus included.
double drop_chance(std::int64_t win_counter, std::string_view mode);

// Rolls for a shard once for each of `won_hands` hands won in one settlement: the drop goes to
// an accessory neither owned nor complete, each equally likely. Returns the drops in order.
std::vector<ShardDrop> roll_accessory_shards_for_wins(ProgressState& progress, std::string_view mode,
                                                      Random& random, std::int64_t won_hands = 1);

// One line per drop, "{name} shard: {count}/{required}", marked when the shop now sells it; ""
// for none.
std::string format_shard_drop_messages(const std::vector<ShardDrop>& drops);

// The box of an id in any case, with its name and price; an unknown or empty id is the wooden
// box.
const shard_tables::ShardBox& get_shard_box(std::string_view box_id = "AHSAP");

// Opens a box: one shard of an accessory neither owned nor complete, drawn by the box's rarity
// weights, paid in career points after the draw. Nothing, and nothing changed, when the points
// are short or no accessory is left to draw.
std::optional<ShardDrop> buy_accessory_shard_box(ProgressState& progress, Random& random,
                                                 std::string_view box_id = "AHSAP");

} // namespace accessory_shard_service
} // namespace orvik
