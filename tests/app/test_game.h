#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <nlohmann/json.hpp>

#include "app/blackjack_velmora_master.h"
#include "build_paths.h"
#include "scene/card_renderer.h"

namespace orvik::testing {

// Whether a table item shows a card face of `rank`, in any suit: a card lying on the table is one
// picture named by its second tag, a card in flight has its rank among its texts.
inline bool shows_rank(const CanvasItem& item, const std::string& rank) {
    if (item.type == ItemType::Text)
        return item.options.text == rank;
    for (const char* suit : {"♠", "♥", "♦", "♣"})
        if (item.has_tag(card_picture_tag(Card{rank, suit, ""}, false)))
            return true;
    return false;
}

// The controller built headless: virtual time, recorded beeps, scripted dialogs, a fixed seed
// and a temporary folder for the save file, which holds `save_file` when the game starts.
// `folder` puts the save in another game's folder instead.
struct TestGame {
    explicit TestGame(std::uint64_t seed = 1234, const std::optional<std::string>& save_file = std::nullopt,
                      std::optional<std::filesystem::path> folder = std::nullopt)
        : shared_folder(std::move(folder)) {
        Platform platform;
        auto scheduler_ptr = std::make_unique<ManualScheduler>();
        auto beeper_ptr = std::make_unique<RecordingBeeper>();
        auto dialogs_ptr = std::make_unique<ScriptedDialogs>();
        auto worker_ptr = std::make_unique<ManualWorker>();
        scheduler = scheduler_ptr.get();
        worker = worker_ptr.get();
        beeper = beeper_ptr.get();
        dialogs = dialogs_ptr.get();
        platform.scheduler = std::move(scheduler_ptr);
        platform.beeper = std::move(beeper_ptr);
        platform.dialogs = std::move(dialogs_ptr);
        platform.worker = std::move(worker_ptr);
        platform.random = Random(seed);
        platform.asset_dir = build_paths::source_dir();
        platform.save_dir = save_dir();
        if (save_file)
            std::ofstream(save_dir() / "kayit.json", std::ios::binary) << *save_file;
        game = std::make_unique<BlackjackVelmoraMaster>(root, std::move(platform));
    }

    std::filesystem::path save_dir() const {
        return shared_folder.value_or(std::filesystem::path(save_folder.path().toStdString()));
    }

    // Lets the layouts place the widgets and the deferred deletions run, then `ms` of virtual
    // time pass.
    void settle(std::int64_t ms = 0) const {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ms > 0)
            scheduler->advance(ms);
    }

    // The save file once every save asked for has reached the disk.
    std::string saved_text() const {
        game->save_writer.wait();
        std::ifstream in(save_dir() / "kayit.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    nlohmann::ordered_json saved() const { return nlohmann::ordered_json::parse(saved_text()); }

    std::optional<std::filesystem::path> shared_folder;
    QTemporaryDir save_folder;
    QWidget root;
    ManualScheduler* scheduler = nullptr;
    RecordingBeeper* beeper = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    // The coach's odds are worked out when the test says so (worker->finish()).
    ManualWorker* worker = nullptr;
    std::unique_ptr<BlackjackVelmoraMaster> game;
};

} // namespace orvik::testing
