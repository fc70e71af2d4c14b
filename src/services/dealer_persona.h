#pragma once

#include <string_view>

#include "game/dealer_state.h"
#include "platform/random.h"

namespace orvik {

// The named dealer who comments on each step of play.
namespace dealer_persona {

// A new phrase for `purpose` (the "welcome" list for an unknown key), never the sentence the
// plaque shows now; the message kind becomes `purpose` in every case.
void dealer_say(DealerState& dealer, Random& random, std::string_view purpose);

// A new dealer, never the one at the table now, so each entry to the table brings another face.
void choose_dealer_name(DealerState& dealer, Random& random);

} // namespace dealer_persona
} // namespace orvik
