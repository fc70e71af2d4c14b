#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "build_paths.h"
#include "platform/diagnostics.h"

namespace orvik::bench {

// The controller built headless on virtual time, its diagnostics kept quiet and its saves in a
// temporary folder, with a 1400 x 950 table canvas that `show_table` puts on screen.
struct BenchGame {
    BenchGame() {
        Platform platform;
        auto manual = std::make_unique<ManualScheduler>();
        scheduler = manual.get();
        platform.scheduler = std::move(manual);
        platform.beeper = std::make_unique<RecordingBeeper>();
        platform.dialogs = std::make_unique<ScriptedDialogs>();
        auto manual_worker = std::make_unique<ManualWorker>();
        worker = manual_worker.get();
        platform.worker = std::move(manual_worker);
        platform.asset_dir = build_paths::source_dir();
        platform.save_dir = save_folder.path().toStdString();
        game = std::make_unique<BlackjackVelmoraMaster>(root, std::move(platform));
    }

    void show_table() {
        table.resize(1400, 950);
        table.show();
        QApplication::processEvents();
        game->table_widgets.canvas = &table;
    }

    // The whole table painted as the window paints it, into a frame kept from one paint to the
    // next as a window's backing store is.
    const QImage& paint_table() {
        if (frame.size() != table.size())
            frame = QImage(table.size(), QImage::Format_ARGB32_Premultiplied);
        table.render(&frame);
        return frame;
    }

    DiagnosticCapture quiet;
    QTemporaryDir save_folder;
    QWidget root;
    Canvas table{nullptr, "#000000"};
    QImage frame;
    ManualScheduler* scheduler = nullptr;
    ManualWorker* worker = nullptr;
    std::unique_ptr<BlackjackVelmoraMaster> game;
};

inline Card card(std::string rank, std::string suit) {
    const bool red = suit == "♥" || suit == "♦";
    return {std::move(rank), std::move(suit), red ? "#e74c3c" : "#111"};
}

// The fullest table the benchmarks draw: a split hand against a five-card dealer hand, every
// card face up, in the card `theme` on the fire table. The hand is over unless `in_play`.
inline void lay_full_table(BlackjackVelmoraMaster& game, std::string_view theme, bool in_play) {
    game.profile.settings.theme = std::string(theme);
    game.profile.settings.table_theme = "CEHENNEM MASASI";
    game.screen.in_menu = false;
    game.round.game_over = !in_play;
    game.round.dealer_revealed = true;
    game.round.dealer_hand = {card("2", "♠"), card("3", "♥"), card("4", "♣"), card("2", "♦"), card("5", "♠")};
    game.round.is_split = true;
    game.round.active_hand_index = 1;
    game.round.player_hands = {{card("8", "♠"), card("2", "♥"), card("3", "♣"), card("5", "♦")},
                               {card("8", "♥"), card("A", "♣"), card("2", "♠"), card("6", "♥")}};
}

} // namespace orvik::bench
