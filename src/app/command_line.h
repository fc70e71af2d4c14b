#pragma once

#include <optional>
#include <string>

#include <QStringList>

// The developer options of the program.
namespace orvik::command_line {

struct Options {
    // --mode CLASSIC|RUN: start straight at the table in that mode.
    std::optional<std::string> mode;
    // --screenshot FILE: render a screen offscreen into a PNG file and exit.
    std::optional<std::string> screenshot;
    // --screen NAME: the screen to render; "table" when not given.
    std::string screen = "table";
    // --exit-after-first-frame: end the program once the first screen has been painted, so that
    // the start-up time can be measured from outside.
    bool exit_after_first_frame = false;
};

// Reads the options from the program's arguments (the program name first). A bad option or
// value prints a warning line and is left out.
Options parse(const QStringList& arguments);

} // namespace orvik::command_line
