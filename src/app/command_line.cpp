#include "app/command_line.h"

#include <QCommandLineParser>

#include "data/game_config.h"
#include "platform/diagnostics.h"

namespace orvik::command_line {

Options parse(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption mode("mode", "Start at the table in CLASSIC or RUN mode.", "MODE");
    const QCommandLineOption screenshot("screenshot", "Render a screen into a PNG file and exit.", "FILE");
    const QCommandLineOption screen("screen", "The screen to render, such as table (README.md lists them).",
                                    "NAME");
    const QCommandLineOption first_frame("exit-after-first-frame", "Exit once the first screen is painted.");
    parser.addOptions({mode, screenshot, screen, first_frame});

    Options options;
    if (!parser.parse(arguments)) {
        log_line("[UYARI] Komut satırı: " + parser.errorText().toStdString());
        return options;
    }
    if (parser.isSet(mode)) {
        const std::string value = parser.value(mode).toStdString();
        if (value == game_config::GAME_MODE_CLASSIC || value == game_config::GAME_MODE_RUN)
            options.mode = value;
        else
            log_line("[UYARI] Komut satırı: bilinmeyen mod " + value);
    }
    if (parser.isSet(screenshot))
        options.screenshot = parser.value(screenshot).toStdString();
    if (parser.isSet(screen))
        options.screen = parser.value(screen).toStdString();
    options.exit_after_first_frame = parser.isSet(first_frame);
    return options;
}

} // namespace orvik::command_line
