#pragma once

#include <string>
#include <string_view>

#include "scene/card_renderer.h"

namespace orvik {

class BlackjackVelmoraMaster;

namespace card_context {

// What drawing a card on `canvas` reads from the controller now: the equipped card theme with
// its rarity, the devil and run card levels, the effect phases and the card-back pictures.
CardDrawContext from_game(const BlackjackVelmoraMaster& game, Canvas& canvas);

// The rarity of a card theme: the run card's follows the player's runs, the others are as the
// shop catalogue lists them ("SIRADAN" for a theme the shop does not sell).
std::string theme_rarity(const BlackjackVelmoraMaster& game, std::string_view theme_id);

} // namespace card_context
} // namespace orvik
