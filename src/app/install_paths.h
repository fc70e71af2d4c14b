#pragma once

#include <filesystem>

namespace orvik {

// Where the game reads its pictures and keeps its save. One rule decides: a program with the
// install step's data folder beside it (bin/../share/blackjack-orvik) is installed, wherever the
// prefix; any other (a checkout's build) is not.
namespace install_paths {

struct Folders {
    std::filesystem::path assets;
    std::filesystem::path saves;
};

// The installed data folder as seen from a program in `program_dir`.
std::filesystem::path installed_data_dir(const std::filesystem::path& program_dir);

// The folders for a game whose program lies in `program_dir`, started in `working_dir`:
// installed, the pictures from the installed data folder and the save in the player's data
// folder (`user_data_dir`/blackjack-orvik, created when missing); otherwise both in the working
// folder. A save folder that cannot be made is said on standard output and the working folder
// keeps the save.
Folders folders(const std::filesystem::path& program_dir, const std::filesystem::path& working_dir,
                const std::filesystem::path& user_data_dir);

// The folders of this run of the program, with the player's data folder as XDG names it.
Folders for_this_program();

} // namespace install_paths
} // namespace orvik
