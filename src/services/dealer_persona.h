#pragma once

#include <string_view>

namespace orvik {

class BlackjackVelmoraMaster;

// The named dealer who comments on each step of play, and the plaque that shows the comment.
namespace dealer_persona {

// A new phrase for `purpose` (the "welcome" list for an unknown key), never the sentence the
// plaque shows now; the message kind becomes `purpose` in every case.
void dealer_say(BlackjackVelmoraMaster& game, std::string_view purpose);

// A new dealer, never the one at the table now, so each entry to the table brings another face.
void choose_dealer_name(BlackjackVelmoraMaster& game);

// The comment plaque at the top centre of the table canvas `w` pixels wide, tagged
// "dealer_comment". Nothing when there is no canvas or nothing to say.
void draw_dealer_comment(BlackjackVelmoraMaster& game, double w, double h);

} // namespace dealer_persona
} // namespace orvik
