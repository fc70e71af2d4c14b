/*
 * Chooses the asset and save folders from where the program lies: a data folder at the
 * build-defined relative path from the program folder marks an installed game. folders takes all
 * three paths as arguments and uses no Qt, while for_this_program fills them in from Qt and the
 * current directory.
 */
#include "app/install_paths.h"

#include <system_error>

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/diagnostics.h"

// Set by the build to the install step's data folder relative to its program folder; this is
// the only file compiled with it.
#ifndef ORVIK_DATA_FROM_BINDIR
#define ORVIK_DATA_FROM_BINDIR "../share/blackjack-orvik"
#endif

namespace orvik::install_paths {

namespace {

constexpr const char* GAME_FOLDER = "blackjack-orvik";

} // namespace

std::filesystem::path installed_data_dir(const std::filesystem::path& program_dir) {
    // lexically_normal folds the "..". With the default path, a program in /usr/bin gives
    // /usr/share/blackjack-orvik, without looking at the disk.
    return (program_dir / ORVIK_DATA_FROM_BINDIR).lexically_normal();
}

Folders folders(const std::filesystem::path& program_dir, const std::filesystem::path& working_dir,
                const std::filesystem::path& user_data_dir) {
    const std::filesystem::path assets = installed_data_dir(program_dir);
    std::error_code error;
    // An error while checking counts as not installed, and both folders fall back to the working
    // folder.
    if (!std::filesystem::is_directory(assets, error))
        return {working_dir, working_dir};
    const std::filesystem::path saves = user_data_dir / GAME_FOLDER;
    std::filesystem::create_directories(saves, error);
    // The second test also catches a path that exists but is not a folder.
    if (error || !std::filesystem::is_directory(saves)) {
        log_line("[HATA] Kayıt klasörü oluşturulamadı: " + saves.string() + " (" +
                 (error ? error.message() : "klasör değil") + "); kayıt çalışma klasörüne yazılacak.");
        // The assets still come from the installed folder; only the save moves to the working
        // folder.
        return {assets, working_dir};
    }
    return {assets, saves};
}

Folders for_this_program() {
    const std::filesystem::path user_data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return folders(QCoreApplication::applicationDirPath().toStdString(), std::filesystem::current_path(),
                   user_data);
}

} // namespace orvik::install_paths
