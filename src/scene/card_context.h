#pragma once

#include "scene/card_renderer.h"

namespace orvik {

class BlackjackVelmoraMaster;

namespace card_context {

// What drawing a card on `canvas` reads from the controller now: the equipped card theme with
// its rarity, the devil and run card levels, the effect phases and the card-back pictures.
CardDrawContext from_game(const BlackjackVelmoraMaster& game, Canvas& canvas);

} // namespace card_context
} // namespace orvik
