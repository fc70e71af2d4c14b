#include "app/install_paths.h"

#include <system_error>

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/diagnostics.h"

// Set by the build to the install step's folders; this is the only file compiled with them.
#ifndef ORVIK_INSTALL_BINDIR
#define ORVIK_INSTALL_BINDIR ""
#endif
#ifndef ORVIK_INSTALL_DATADIR
#define ORVIK_INSTALL_DATADIR ""
#endif

namespace orvik::install_paths {

namespace {

constexpr const char* GAME_FOLDER = "blackjack-orvik";

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return !b.empty() && std::filesystem::equivalent(a, b, error);
}

} // namespace

std::filesystem::path installed_program_dir() {
    return ORVIK_INSTALL_BINDIR;
}

Folders folders(const std::filesystem::path& program_dir, const std::filesystem::path& working_dir,
                const std::filesystem::path& user_data_dir) {
    if (!same_folder(program_dir, installed_program_dir()))
        return {working_dir, working_dir};
    const std::filesystem::path assets = std::filesystem::path(ORVIK_INSTALL_DATADIR) / GAME_FOLDER;
    const std::filesystem::path saves = user_data_dir / GAME_FOLDER;
    std::error_code error;
    std::filesystem::create_directories(saves, error);
    if (error || !std::filesystem::is_directory(saves)) {
        log_line("[HATA] Kayıt klasörü oluşturulamadı: " + saves.string() + " (" + error.message() +
                 "); kayıt çalışma klasörüne yazılacak.");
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
