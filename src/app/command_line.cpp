/*
 * Turns the argument list into Options or an Exit without creating any Qt object. Each argument is
 * looked up first in the game's options table, then among Qt's own options; anything else is an
 * error with status 2. A value comes either joined by "=" (long form only) or from the next
 * argument, and is checked against the option's allowed list. help_text lays out the same options
 * table in wrapped columns, so the help and the parser share one list of names.
 */
#include "app/command_line.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "app/options_table.h"
#include "data/version.h"
#include "platform/text.h"

namespace orvik::command_line {

namespace {

using options_table::Option;

constexpr std::string_view PROGRAM = "blackjack-orvik";
// Help lines are wrapped to 79 columns where the words allow, and each entry's text starts at
// column 30.
constexpr std::size_t HELP_WIDTH = 79;
constexpr std::size_t HELP_TEXT_COLUMN = 30;

// Qt's own options as QApplication and its xcb platform take them (Qt 6.4): with one dash or two, a
// value in the next argument where `value` says so, or joined by "=" where `joined` says so.
struct QtOption {
    std::string_view name;
    bool value = false;
    bool joined = false;
};

// An entry with value true takes the next argument. An entry with joined true also accepts
// name=value in a single argument, the only form in which this table accepts an "=".
constexpr QtOption QT_OPTIONS[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"session", true},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse"},
    {"testability"},
    {"widgetcount"},
    {"nograb"},
    {"dograb"},
    {"qdevel"},
    {"qdebug"},
};

// Every rejected argument goes through here, so each error message ends with the hint to run
// --help.
Exit bad_argument(const std::string& line) {
    return {2, std::string(PROGRAM) + ": " + line + "\nYardım için: " + std::string(PROGRAM) + " --help\n"};
}

std::string dashed(const Option& option) {
    return "--" + std::string(option.name);
}

// A long name must be written with two dashes and a short name with one. The first matching table
// entry wins, and the caller must already have cut off any "=value".
const Option* find_option(std::string_view argument) {
    for (const Option& option : options_table::OPTIONS) {
        if (argument.starts_with("--") && argument.substr(2) == option.name)
            return &option;
        if (!option.short_name.empty() && argument.starts_with('-') &&
            argument.substr(1) == option.short_name)
            return &option;
    }
    return nullptr;
}

// How many arguments from `at` on are one of Qt's options: 0 when it is none of them.
std::size_t qt_option_span(const std::vector<std::string>& arguments, std::size_t at) {
    std::string_view argument = arguments[at];
    // One extra dash is dropped first, so "--platform" and "-platform" both match. "---platform"
    // is still "-platform" after both steps and matches nothing.
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    if (!argument.starts_with('-'))
        return 0;
    argument.remove_prefix(1);
    const std::size_t equals = argument.find('=');
    for (const QtOption& option : QT_OPTIONS) {
        // Examples: "-platform xcb" spans 2, "-style=fusion" spans 1, and "-platform=xcb" spans 0
        // because platform is not a joined option.
        if (equals != std::string_view::npos) {
            if (option.joined && argument.substr(0, equals) == option.name)
                return 1;
        } else if (argument == option.name) {
            // The span may run past the end of the list; parse checks that.
            return option.value ? 2 : 1;
        }
    }
    return 0;
}

// `text` wrapped at the help's width after `head`, the following lines indented to the text
// column; a head too long for its column has the text start on the next line.
void add_entry(std::string& out, std::string_view head, std::string_view text) {
    std::string line = "  " + std::string(head);
    // A head whose length plus two exceeds column 30, such as a 29-character head, goes on its own
    // line, and the text then starts on a fresh line padded to the column. "  -h, --help" is 12
    // long and is padded with 18 spaces.
    if (text::length(line) + 2 > HELP_TEXT_COLUMN) {
        out += line + '\n';
        line.clear();
    }
    line.append(HELP_TEXT_COLUMN - text::length(line), ' ');
    std::size_t used = HELP_TEXT_COLUMN;
    bool started = false;
    for (const std::string& word : text::split_words(text)) {
        const std::size_t size = text::length(word);
        // The first word of a line is always placed, even when it is wider than the rest of the
        // line, so a long word never leaves an empty line behind.
        if (started && used + 1 + size > HELP_WIDTH) {
            out += line + '\n';
            line.assign(HELP_TEXT_COLUMN, ' ');
            used = HELP_TEXT_COLUMN;
            started = false;
        }
        if (started) {
            line += ' ';
            ++used;
        }
        line += word;
        used += size;
        started = true;
    }
    out += line + '\n';
}

void add_paragraph(std::string& out, std::string_view text) {
    std::size_t used = 0;
    for (const std::string& word : text::split_words(text)) {
        const std::size_t size = text::length(word);
        // Same wrapping as add_entry but from column 0, for text that has no head.
        if (used > 0 && used + 1 + size > HELP_WIDTH) {
            out += '\n';
            used = 0;
        }
        if (used > 0) {
            out += ' ';
            ++used;
        }
        out += word;
        used += size;
    }
    out += '\n';
}

std::string option_head(const Option& option) {
    // Four spaces stand in for "-x, " when there is no short name, so long names line up under
    // one-letter short forms.
    std::string head = option.short_name.empty() ? "    " : "-" + std::string(option.short_name) + ", ";
    head += dashed(option);
    if (!option.value.empty())
        head += " " + std::string(option.value);
    return head;
}

void add_keys(std::string& out, std::string_view title, std::span<const options_table::Key> keys) {
    out += "\n" + std::string(title) + ":\n";
    for (const auto& key : keys)
        add_entry(out, key.keys, key.text);
}

} // namespace

std::string help_text() {
    std::string out = "Kullanım: " + std::string(PROGRAM) + " [SEÇENEK]...\n" +
                      std::string(version::GAME_NAME) + ": " + std::string(options_table::SUMMARY) + ".\n";
    for (const auto& [group, title] : options_table::GROUP_TITLES) {
        out += "\n" + std::string(title) + ":\n";
        for (const Option& option : options_table::OPTIONS)
            if (option.group == group)
                add_entry(out, option_head(option), options_table::text_with_values(option));
    }
    out += '\n';
    add_paragraph(out, options_table::QT_OPTIONS_NOTE);
    add_keys(out, "Başlangıç ekranında tuşlar", options_table::START_SCREEN_KEYS);
    add_keys(out, "Masada tuşlar", options_table::TABLE_KEYS);
    return out;
}

std::variant<Options, Exit> parse(const std::vector<std::string>& arguments) {
    Options options;
    bool help = false;
    bool version = false;
    bool screen_given = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only long options may carry "=value". A short option written with "=" is looked up whole
        // and so is not found in the table.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string written = argument.substr(0, equals);
        const Option* option = find_option(written);
        if (!option) {
            const std::size_t span = qt_option_span(arguments, i);
            if (span == 0)
                return bad_argument(argument.starts_with('-') ? "bilinmeyen seçenek: " + argument
                                                              : "beklenmeyen bağımsız değişken: " + argument);
            // A Qt option that takes a value but comes last in the list is refused here.
            if (i + span > arguments.size())
                return bad_argument(argument + " bir değer ister.");
            // This skips the value; the loop's ++i then moves past the option itself.
            i += span - 1;
            continue;
        }

        std::string value;
        if (equals != std::string::npos) {
            if (option->value.empty())
                return bad_argument(written + " bir değer almaz.");
            value = argument.substr(equals + 1);
        } else if (!option->value.empty() && i + 1 < arguments.size() &&
                   !arguments[i + 1].starts_with("--")) {
            // A value that starts with "--" is more likely the next option, the value forgotten.
            value = arguments[++i];
        }
        // An empty value is refused for any option that takes one, whether written as "--mode=" or
        // left out.
        if (!option->value.empty() && value.empty())
            return bad_argument(written + " bir değer ister: " + std::string(option->value) + ".");
        // The allowed list is checked after the empty check, so an option with allowed values
        // never stores an empty one.
        if (!option->allowed.empty() && std::ranges::find(option->allowed, value) == option->allowed.end())
            return bad_argument(dashed(*option) + " için geçersiz değer: " + value + ".");

        const std::string_view name = option->name;
        // Odds options are kept in the order given, with their raw value (empty for a switch), and
        // are not interpreted here.
        if (option->group == options_table::Group::odds) {
            options.odds.emplace_back(name, value);
        } else if (name == "help") {
            help = true;
        } else if (name == "version") {
            version = true;
        } else if (name == "mode") {
            options.mode = value;
        } else if (name == "screenshot") {
            options.screenshot = value;
        } else if (name == "screen") {
            options.screen = value;
            screen_given = true;
        } else if (name == "exit-after-first-frame") {
            options.exit_after_first_frame = true;
        }
    }
    // Help and version are answered only after the whole list has parsed, so a bad argument
    // anywhere takes precedence. Help wins over version, and both skip the --screen check.
    if (help)
        return Exit{0, help_text()};
    if (version)
        return Exit{0, std::string(version::GAME_NAME) + " " + std::string(version::game_version()) + "\n"};
    // This is checked after the loop, so --screen may come before or after --screenshot.
    if (screen_given && !options.screenshot)
        return bad_argument("--screen yalnızca --screenshot ile birlikte kullanılır.");
    return options;
}

} // namespace orvik::command_line
