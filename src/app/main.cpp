#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/command_line.h"
#include "app/install_paths.h"
#include "app/odds_command.h"
#include "app/program.h"
#include "app/screen_flow.h"
#include "app/screenshot.h"
#include "platform/allocator.h"
#include "platform/event_dispatcher.h"
#include "platform/fonts.h"
#include "platform/startup_phases.h"

namespace {

// A failure escaping an event handler must not unwind through Qt's frames: end the game the
// same way as a failure at start-up.
class OrvikApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        bool handled = false;
        const int status = orvik::run_guarded([&] {
            handled = QApplication::notify(receiver, event);
            return 0;
        });
        if (status != 0)
            std::_Exit(status);
        return handled;
    }
};

orvik::Platform real_platform(QWidget& root, const QTemporaryDir* save_folder) {
    orvik::Platform platform;
    platform.scheduler = std::make_unique<orvik::QtScheduler>();
    platform.beeper = orvik::make_alsa_beeper();
    platform.dialogs = std::make_unique<orvik::QtDialogs>(&root);
    platform.worker = std::make_unique<orvik::ThreadWorker>();
    platform.random = orvik::Random::from_environment();
    const orvik::install_paths::Folders folders = orvik::install_paths::for_this_program();
    platform.asset_dir = folders.assets;
    platform.save_dir =
        save_folder ? std::filesystem::path(save_folder->path().toStdString()) : folders.saves;
    return platform;
}

} // namespace

int main(int argc, char** argv) {
    orvik::keep_freed_memory();
    // Help, the version and a bad argument need no display, so they come before Qt.
    const auto parsed = orvik::command_line::parse(std::vector<std::string>(argv, argv + argc));
    if (const auto* exit = std::get_if<orvik::command_line::Exit>(&parsed)) {
        std::fputs(exit->text.c_str(), exit->status == 0 ? stdout : stderr);
        return exit->status;
    }
    const orvik::command_line::Options& options = std::get<orvik::command_line::Options>(parsed);
    // The odds on the command line need no window and leave the save alone.
    if (!options.odds.empty())
        if (const std::optional<int> handled = orvik::odds_command::run(argc, argv))
            return *handled;
    orvik::install_stop_handling();
    orvik::use_qt_event_dispatcher();
    // Screenshots need no display.
    if (options.screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    return orvik::run_guarded([&] {
        OrvikApplication app(argc, argv);
        orvik::startup_phases::mark("Qt");
        orvik::install_font_substitutions();
        orvik::startup_phases::mark("yazı tipleri");
        QWidget root;
        // Screenshots neither show nor touch the player's own save.
        std::optional<QTemporaryDir> screenshot_saves;
        if (options.screenshot)
            screenshot_saves.emplace();
        orvik::BlackjackVelmoraMaster game(
            root, real_platform(root, screenshot_saves ? &*screenshot_saves : nullptr));
        if (options.screenshot) {
            if (options.mode)
                game.round.game_mode = *options.mode;
            return orvik::screenshot::save(game, root, options.screen, *options.screenshot);
        }
        orvik::screen_flow::show_first_screen(game, options.mode);
        // A screen with less room than the table's (a laptop's) gets a window that fits it; the
        // table is then shown scaled down.
        if (const QScreen* screen = root.screen())
            root.resize(root.size().boundedTo(screen->availableGeometry().size()));
        if (options.exit_after_first_frame) {
            orvik::Canvas* first =
                options.mode ? game.table_widgets.canvas.data() : game.menu_widgets.menu_canvas.data();
            orvik::quit_after_first_frame(*first, [first] { return !first->items().empty(); });
        }
        root.show();
        orvik::startup_phases::mark("ilk ekran");
        return app.exec();
    });
}
