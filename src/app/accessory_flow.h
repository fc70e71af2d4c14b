#pragma once

namespace orvik {

class BlackjackVelmoraMaster;

// The accessories on the table that answer a click.
namespace accessory_flow {

// The dealer's remark on the smoke.
inline constexpr const char* PUFF_REMARK = "Duman masanin altindan agir agir yukseldi.";

// A click on the cigarette pack in `slot_index` (0 to 3): the smoke rises from under the table
// with a click and the dealer's remark, starting afresh if it was rising already. Nothing
// happens for a slot that holds no pack (any more).
void trigger_cigarette_puff(BlackjackVelmoraMaster& game, int slot_index);

} // namespace accessory_flow
} // namespace orvik
