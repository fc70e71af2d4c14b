#include <QApplication>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/command_line.h"
#include "app/program.h"
#include "app/screenshot.h"
#include "platform/allocator.h"
#include "platform/fonts.h"
#include "scene/game_screen_ui.h"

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

orvik::Platform real_platform(QWidget& root) {
    orvik::Platform platform;
    platform.scheduler = std::make_unique<orvik::QtScheduler>();
    platform.beeper = orvik::make_alsa_beeper();
    platform.dialogs = std::make_unique<orvik::QtDialogs>(&root);
    platform.random = orvik::Random::from_environment();
    return platform;
}

} // namespace

int main(int argc, char** argv) {
    orvik::keep_freed_memory();
    orvik::install_interrupt_handler();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const orvik::command_line::Options options = orvik::command_line::parse(arguments);
    // Screenshots need no display.
    if (options.screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    return orvik::run_guarded([&] {
        OrvikApplication app(argc, argv);
        orvik::install_font_substitutions();
        QWidget root;
        orvik::BlackjackVelmoraMaster game(root, real_platform(root));
        if (options.mode) {
            // A developer's way in: the table at once, without the menus.
            game.game_mode = *options.mode;
            game.in_menu = false;
        }
        if (options.screenshot)
            return orvik::screenshot::save(game, root, options.screen, *options.screenshot);
        if (options.mode)
            orvik::game_screen_ui::setup_game_ui(game);
        root.show();
        return app.exec();
    });
}
