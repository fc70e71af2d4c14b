/*
 * Gives out accessory shards and keeps their counts in the progress's per-accessory shard map. Won
 * hands go through roll_accessory_shards_for_wins. It raises a stored win counter, turns it into a
 * chance with drop_chance, and resets the counter after each drop. Bought boxes go through
 * buy_accessory_shard_box, which draws by rarity weight and charges career points. Both paths
 * first normalize the shard map, then pick from candidates and record the shard through add_shard,
 * so a shard never lands on an owned or completed accessory.
 */
#include "services/accessory_shard_service.h"

#include <algorithm>

#include "data/game_config.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "data/progression_config.h"
#include "platform/text.h"
#include "services/item_service.h"

namespace orvik::accessory_shard_service {

namespace {

using shard_tables::ShardBox;

// An id found in the unlocked list counts as owned, whatever its shard count.
bool owned(const ProgressState& progress, std::string_view id) {
    return std::ranges::find(progress.unlocked_accessories, id) != progress.unlocked_accessories.end();
}

// The accessories a shard can still go to, in table order: neither owned nor complete.
std::vector<std::string_view> candidates(const ProgressState& progress) {
    // The list is rebuilt on every call. An accessory completed by a shard earlier in the same
    // settlement is therefore left out of the next roll.
    std::vector<std::string_view> ids;
    for (const game_data::Accessory& accessory : game_data::ACCESSORIES) {
        if (!owned(progress, accessory.id) &&
            !item_service::is_accessory_shard_complete(progress, accessory.id))
            ids.push_back(accessory.id);
    }
    return ids;
}

// Adds one shard to the accessory and describes it.
ShardDrop add_shard(ProgressState& progress, std::string_view id) {
    // operator[] creates a missing entry at 0, so the first shard of an accessory gives a count of
    // 1.
    std::int64_t& count = progress.accessory_shards[std::string(id)];
    count += 1;
    const std::int64_t required = item_service::get_accessory_shard_requirement(progress, id);
    const auto accessory = lookup::record(game_data::ACCESSORIES, id);
    // Only the reported count is capped; the stored one is not. With 3 required and a stored 4,
    // the drop reads 3/3 and is complete.
    return ShardDrop{.id = std::string(id),
                     .name = std::string(accessory->name),
                     .count = std::min(count, required),
                     .required = required,
                     .complete = count >= required,
                     .box = std::nullopt};
}

std::int64_t weight_of(const ShardBox& box, std::string_view rarity) {
    // A rarity the box lists no weight for weighs 0.
    return lookup::value(box.weights, rarity).value_or(0);
}

} // namespace

void normalize_accessory_shards(ProgressState& progress) {
    // Building a fresh map keyed by the table's ids drops any stored id the table does not list.
    // It also adds missing ids at 0 and raises negative counts to 0.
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

double drop_chance(std::int64_t win_counter, std::string_view mode) {
    double chance = 0.0;
    // Below ACCESSORY_SHARD_ROLL_WINS wins the base chance stays 0. From there it starts at
    // ACCESSORY_SHARD_DROP_CHANCE and grows by ACCESSORY_SHARD_PITY_STEP for each further win. Two
    // wins past the threshold it is DROP_CHANCE + 2 × PITY_STEP, capped at 1.
    if (win_counter >= shard_tables::ACCESSORY_SHARD_ROLL_WINS) {
        const auto pity_wins = static_cast<double>(win_counter - shard_tables::ACCESSORY_SHARD_ROLL_WINS);
        chance = std::min(1.0, shard_tables::ACCESSORY_SHARD_DROP_CHANCE +
                                   pity_wins * shard_tables::ACCESSORY_SHARD_PITY_STEP);
    }
    // The mode bonus is added even below the roll threshold, so a positive bonus can drop a shard
    // early. Every mode other than the run mode takes the classic bonus.
    const double bonus =
        mode == game_config::GAME_MODE_RUN ? RUN_SHARD_CHANCE_BONUS : CLASSIC_SHARD_CHANCE_BONUS;
    return std::min(1.0, chance + bonus);
}

std::vector<ShardDrop> roll_accessory_shards_for_wins(ProgressState& progress, std::string_view mode,
                                                      Random& random, std::int64_t won_hands) {
    std::vector<ShardDrop> drops;
    if (won_hands <= 0)
        return drops;
    normalize_accessory_shards(progress);
    // This is a reference into the stats, so increments and resets land in the profile and carry
    // over between settlements.
    std::int64_t& counter = progress.stats.accessory_shard_win_counter;
    for (std::int64_t hand = 0; hand < won_hands; ++hand) {
        counter += 1;
        const double chance = drop_chance(counter, mode);
        // With a chance of 0 the short-circuit skips the uniform draw, so no random number is used
        // for that hand.
        if (chance <= 0.0 || random.uniform(0.0, 1.0) > chance)
            continue;
        // With nothing left to collect the counter keeps growing.
        const std::vector<std::string_view> open = candidates(progress);
        if (open.empty())
            continue;
        drops.push_back(add_shard(progress, random.choice(open)));
        // The reset happens only when a shard is actually given, which restarts the pity build-up.
        counter = 0;
    }
    return drops;
}

std::string format_shard_drop_messages(const std::vector<ShardDrop>& drops) {
    std::string text;
    for (const ShardDrop& drop : drops) {
        // The newline goes between drops, never before the first, so an empty list gives an empty
        // text.
        if (!text.empty())
            text += "\n";
        text += drop.name + " shard: " + std::to_string(drop.count) + "/" + std::to_string(drop.required);
        if (drop.complete)
            text += " - satın alma açıldı!";
    }
    return text;
}

const ShardBox& get_shard_box(std::string_view box_id) {
    // Ids are compared upper-cased, so "ahsap" finds the same box as "AHSAP". An id with no match
    // falls back to the table's first box.
    const std::string wanted = text::upper(box_id);
    for (const ShardBox& box : shard_tables::ACCESSORY_SHARD_BOXES) {
        if (box.id == wanted)
            return box;
    }
    return shard_tables::ACCESSORY_SHARD_BOXES.front();
}

std::optional<ShardDrop> buy_accessory_shard_box(ProgressState& progress, Random& random,
                                                 std::string_view box_id) {
    normalize_accessory_shards(progress);
    const ShardBox& box = get_shard_box(box_id);
    // The price check comes before any draw, so short points leave the shard counts and points
    // unchanged.
    if (progress.stats.career_points < box.price)
        return std::nullopt;
    const std::vector<std::string_view> open = candidates(progress);
    if (open.empty())
        return std::nullopt;

    // Rarities run parallel to weights and open, so the drawn index also names the rarity reported
    // in the box opening.
    std::vector<std::string> rarities;
    std::vector<double> weights;
    for (std::string_view id : open) {
        rarities.push_back(item_service::get_item_rarity(progress, id));
        weights.push_back(static_cast<double>(weight_of(box, rarities.back())));
    }
    // Left weighing nothing, every candidate is as likely as the others; the weighted draw
    // itself refuses weights that are all 0.
    if (std::ranges::all_of(weights, [](double weight) { return weight == 0.0; }))
        std::ranges::fill(weights, 1.0);
    const std::size_t drawn = random.weighted_index(weights);

    // Points are deducted only once a candidate exists and has been drawn, right before the shard
    // is added.
    progress.stats.career_points -= box.price;
    ShardDrop drop = add_shard(progress, open[drawn]);
    drop.box = BoxOpening{.rarity = rarities[drawn],
                          .box_id = std::string(box.id),
                          .box_name = std::string(box.name),
                          .price = box.price};
    return drop;
}

} // namespace orvik::accessory_shard_service
