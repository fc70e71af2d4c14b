#pragma once

#include <optional>
#include <string>

namespace orvik {

class BlackjackVelmoraMaster;

// The profile slots screen's operations: create a profile in an empty slot, switch to another
// one, rename or delete one. Each saves and then draws the slots screen again.
namespace slot_flow {

// Asks for a profile name; the sanitised name, or nothing when the player cancels.
std::optional<std::string> ask_profile_name(BlackjackVelmoraMaster& game, const std::string& title,
                                            const std::string& initial = "");
// A new profile in an empty slot, named by the player and made active.
void create_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot);
// Makes a filled slot the running profile.
void switch_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot);
void rename_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot);
// Empties a slot once the player confirms; the last profile is replaced by a fresh one instead.
void delete_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot);

} // namespace slot_flow
} // namespace orvik
