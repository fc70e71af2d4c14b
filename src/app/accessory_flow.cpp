#include "app/accessory_flow.h"

#include "app/blackjack_velmora_master.h"
#include "scene/game_screen_ui.h"
#include "scene/table_accessories.h"
#include "services/item_service.h"

namespace orvik::accessory_flow {

void trigger_cigarette_puff(BlackjackVelmoraMaster& game, int slot_index) {
    item_service::normalize_accessory_slots(game.progress);
    if (slot_index < 0 || slot_index >= ACCESSORY_SLOT_COUNT)
        return;
    const std::optional<std::string>& id =
        game.progress.accessory_slots[static_cast<std::size_t>(slot_index)];
    if (!id || !table_accessories::is_smokable_accessory(*id))
        return;
    table_accessories::stop_cigarette_animation(game.table);
    game.dealer.message = PUFF_REMARK;
    game.dealer.message_kind = "accessory";
    game.play_sound("click");
    // The remark shows on the plaque at once, unless a card is moving: the table is drawn anew
    // when it lands.
    if (!game.round.animating)
        game_screen_ui::render_scene(game.table);
    table_accessories::animate_cigarette_puff(game.table, 0);
}

} // namespace orvik::accessory_flow
