#pragma once

#include <string>
#include <string_view>

namespace orvik {

class BlackjackVelmoraMaster;

// The collection's actions: buying items and shard boxes, equipping themes and accessories,
// each with its sound and save. The shop and the inventory redraw themselves after each.
namespace collection_flow {

// Buys the shop entry `item_id` names. Refused (owned, locked, short of points, or not for
// sale) it plays the refusal beep and changes nothing; bought, the profile is repaired, the
// achievements evaluated and the game saved. True when bought.
bool buy_shop_item(BlackjackVelmoraMaster& game, std::string_view item_id);

// Opens one shard box and returns the shard shop's line about it. Refused (points short, or
// nothing left to draw) it beeps and changes nothing.
std::string buy_accessory_shard_box(BlackjackVelmoraMaster& game, std::string_view box_id);

// Places an owned accessory into slot 0..3, or empties a slot, with a sound and a save;
// anything else does nothing.
void equip_accessory(BlackjackVelmoraMaster& game, std::string_view accessory_id, int slot_index);
void clear_accessory_slot(BlackjackVelmoraMaster& game, int slot_index);

// Equips an owned card or table theme (the default ones always), with a sound and a save;
// anything else does nothing.
void equip_logic(BlackjackVelmoraMaster& game, std::string_view item_id);

} // namespace collection_flow
} // namespace orvik
