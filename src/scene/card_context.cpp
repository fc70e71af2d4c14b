#include "scene/card_context.h"

#include "app/blackjack_velmora_master.h"
#include "data/game_config.h"
#include "services/item_service.h"
#include "services/progression_service.h"

namespace orvik::card_context {

CardDrawContext from_game(const BlackjackVelmoraMaster& game, Canvas& canvas) {
    CardDrawContext context{.canvas = canvas};
    context.theme_id = game_config::normalize_theme_id(game.settings.theme);
    context.rarity = item_service::get_item_rarity(game, context.theme_id);
    context.devil_level = progression_service::get_devil_card_level(game);
    context.run_level = game.stats.run_card_level;
    context.neon_phase = game.vegas_neon_phase;
    context.shine_phase = game.devil_shine_phase;
    context.card_back_pixel = game.card_back_pixel;
    context.card_back_retro = game.card_back_retro;
    return context;
}

} // namespace orvik::card_context
