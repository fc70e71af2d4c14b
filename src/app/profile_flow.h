#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orvik {

class BlackjackVelmoraMaster;

// The running profile and the save file: what a profile record becomes in the game's state and
// back, its repair, and the loads and saves.
namespace profile_flow {

using Json = nlohmann::ordered_json;

// The record written for the running profile. A race or a tutorial in progress is never
// stored: the profile keeps the balance and mode it had before. A bet not yet dealt is counted
// back into the balance; a classic hand in play and a run under way (with its own hand) are
// stored with their stakes, cards and shoe.
Json snapshot_profile_data(const BlackjackVelmoraMaster& game);
// Makes a profile record the running state, its values repaired: its balance on the table with
// its hand in play, if it has one, waiting for the player; its run under way kept for RUN.
void apply_profile_data(BlackjackVelmoraMaster& game, const Json& data,
                        std::string_view fallback_name = "Oyuncu");
// One new profile in slot "1", applied: the state when nothing can be loaded.
Json apply_default_profile(BlackjackVelmoraMaster& game, std::string_view name = "Oyuncu 1");
// Repairs the running profile and recounts what derives from it.
void ensure_profile_fields(BlackjackVelmoraMaster& game);

std::filesystem::path save_file_path(const BlackjackVelmoraMaster& game);
// Reads the file into the game; true when a fresh profile had to be made instead. Bad values
// are repaired profile by profile; a file that cannot be used at all is moved aside (see
// save_manager::keep_damaged_save), or, when it cannot be moved, saving stays off for the run.
bool load_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path);
// Writes every slot, the running profile freshly snapshotted. The file is put together here
// and written on `game.save_writer`'s thread, which reports the outcome; a failure leaves the
// file on disk as it was, and the first of the run is also shown on screen.
// `game.save_writer.wait()` waits for the disk. With saving off, only the snapshot is taken.
void save_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path);

// What the game may do with its save folder: with the folder's lock, clear what writes killed
// mid-way left behind; without it (another copy plays there), save nothing.
void claim_save_folder(BlackjackVelmoraMaster& game);

// When this game saves nothing (another copy plays from its folder, or a damaged file could not
// be moved aside), tells the player so again, unless the notice is up already: at start-up and
// whenever the player sits down at a table.
void notice_saving_off(BlackjackVelmoraMaster& game);

// The start-up load (sets `first_profile_setup`) and the save after every change worth keeping.
void load_game(BlackjackVelmoraMaster& game);
void save_game(BlackjackVelmoraMaster& game);

} // namespace profile_flow
} // namespace orvik
