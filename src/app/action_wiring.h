#pragma once

namespace orvik {

class BlackjackVelmoraMaster;

namespace action_wiring {

// Points every entry of the game screen's GameActions at the operation it stands for.
void wire_game_actions(BlackjackVelmoraMaster& game);

} // namespace action_wiring
} // namespace orvik
