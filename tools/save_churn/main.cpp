// Saves a save file over and over the way the game does: with the folder's lock, the stale
// writes of a killed run cleared, the file read back through the game's loader, and each new
// state written through the game's writer. The crash-safety test kills it at random moments
// and checks what is left on disk.
//
// Usage: orvik_save_churn FOLDER
// Prints "hazır" once it writes; generation N holds balance N in slot "1". Exit status 2: the
// folder is locked; 3: the file on disk did not load.
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/diagnostics.h"
#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/stop_signals.h"
#include "services/profile_codec.h"
#include "services/save_manager.h"

namespace {

using namespace orvik;
namespace sm = save_manager;

// The profile of generation `n`: its size changes from one generation to the next, so that a
// file cut short or mixed from two writes shows.
nlohmann::ordered_json profile_of(std::int64_t n) {
    profile_codec::ProfileFields fields;
    fields.player_name = "Kırpık " + std::to_string(n % 97);
    fields.balance = n;
    fields.stats.total_games = n;
    fields.stats.wins = n / 2;
    for (std::int64_t no = 0; no < n % 31; ++no)
        fields.hand_journal.push_back({n - no, "KAZANDI", 100, "+100", 20, 18, "Klasik"});
    return profile_codec::write_profile(fields);
}

int churn(const std::filesystem::path& folder) {
    const files::FolderLock lock(folder / sm::LOCK_FILE);
    if (!lock.held()) {
        log_line("[HATA] Klasör kilitli: " + lock.failure());
        return 2;
    }
    const std::filesystem::path file = folder / sm::SAVE_FILE;
    files::remove_stale_temporaries(file);
    std::int64_t generation = 0;
    if (std::filesystem::exists(file)) {
        try {
            generation = sm::load_save_text(files::read_file(file))
                             .slot_records.at("1")
                             ->at("balance")
                             .get<std::int64_t>();
        } catch (const std::exception& e) {
            log_line(std::string("[HATA] Kayıt okunamadı: ") + e.what());
            return 3;
        }
    }
    sm::ProfileSlots records = sm::empty_profile_slots();
    records["3"] = profile_of(7);
    files::FileWriter writer;
    log_line("hazır");
    for (;;) {
        records["1"] = profile_of(++generation);
        writer.write(file, sm::save_file_text(records, "1", false), {});
        writer.wait();
    }
}

} // namespace

int main(int argc, char** argv) {
    orvik::handle_stop_signals("[INFO] durduruldu", std::chrono::milliseconds(2000));
    if (argc != 2) {
        orvik::log_line("Kullanım: orvik_save_churn KLASÖR");
        return 1;
    }
    return churn(argv[1]);
}
