#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The program's options (app/options_table.h), read before any QApplication exists: --help,
// --version and a bad argument end the program without a display.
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
    // The odds command's options in the order given: the name without its dashes and the value,
    // empty for a switch. Their values are the odds command's to read.
    std::vector<std::pair<std::string, std::string>> odds;
};

// The program ends before the game starts: with status 0 and `text` for standard output (help,
// version), or with status 2 and `text` for standard error (a bad argument).
struct Exit {
    int status = 0;
    std::string text;
};

// Reads the program's arguments, the program's name first. Qt's own options are let through for
// QApplication.
std::variant<Options, Exit> parse(const std::vector<std::string>& arguments);

// The help text, in the words of the options table.
std::string help_text();

} // namespace orvik::command_line
