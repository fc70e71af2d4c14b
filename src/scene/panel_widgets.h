#pragma once

namespace orvik {

class BlackjackVelmoraMaster;

// The floating buttons that the table's panels place on the canvas live outside the canvas's
// items, so every redraw and every end of an offer must remove them by hand.
namespace panel_widgets {

// Destroys the buttons of the result, level reward and bankrupt panels.
void clear_result_widgets(BlackjackVelmoraMaster& game);
// Destroys the two buttons of the insurance offer.
void clear_insurance_widgets(BlackjackVelmoraMaster& game);

} // namespace panel_widgets
} // namespace orvik
