/*
 * Tests the command-line parser. Each case puts a program name in front of its arguments and
 * passes them to parse. parse gives back either Options for the game or an Exit holding a status
 * and the text to print. The cases check four things: game options are read while Qt's own options
 * are mixed in, odds options are kept as ordered name/value pairs, every bad argument ends with
 * status 2 and two lines, and help and version end with status 0. The help text is also checked
 * against the options table and a width limit.
 */
#include "app/command_line.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/options_table.h"
#include "data/version.h"
#include "platform/text.h"

namespace orvik::command_line {
namespace {

// parse takes a full argument list with the program name first, so each case lists only the
// arguments after it.
std::variant<Options, Exit> read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "blackjack-orvik");
    return parse(arguments);
}

// std::getline drops each newline, and a final newline adds no empty line, so a text "a\nb\n"
// gives {"a", "b"}.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CommandLine, ReadsTheGamesOptionsAndLetsQtsOwnThrough) {
    // Single-dash Qt options with a separate value ("-platform offscreen") or a joined one
    // ("-style=fusion"), and "--qwindowtitle" with its value, must not stop the game's own options
    // from being read.
    const auto parsed = read({"-platform", "offscreen", "--mode", "RUN", "-reverse", "--qwindowtitle", "Masa",
                              "-style=fusion", "--exit-after-first-frame"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.mode, "RUN");
    EXPECT_TRUE(options.exit_after_first_frame);
    EXPECT_FALSE(options.screenshot);

    // Both "--name=value" and "--name value" forms are accepted. --screen is allowed here only
    // because --screenshot comes with it.
    const auto shot = read({"--screenshot=/tmp/masa.png", "--screen", "journal"});
    ASSERT_TRUE(std::holds_alternative<Options>(shot));
    EXPECT_EQ(std::get<Options>(shot).screenshot, "/tmp/masa.png");
    EXPECT_EQ(std::get<Options>(shot).screen, "journal");
}

// The odds command reads its own values; they come to it as given, in order, and a value may
// start with one dash.
TEST(CommandLine, HandsTheOddsOptionsOnAsGiven) {
    // "-3" follows "--seed" and is taken as its value rather than as an option. "--odds" itself is
    // kept as a pair with an empty value.
    const auto parsed = read({"--odds", "--player", "10,6", "--dealer=9", "--decks", "6", "--seed", "-3"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"odds", ""}, {"player", "10,6"}, {"dealer", "9"}, {"decks", "6"}, {"seed", "-3"}};
    EXPECT_EQ(std::get<Options>(parsed).odds, expected);
}

TEST(CommandLine, BadArgumentsEndWithOneLineAndTheHelpHint) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // A value is missing both when "--screen" comes last and when another option follows it.
    // "-platform" passes only in its single-dash form with a separate value, so
    // "--platform=offscreen" is unknown. In the last case --help comes first but the error still
    // wins, so the whole list is read before help is chosen.
    const Case cases[] = {
        {{"--mode", "FOO"}, "blackjack-orvik: --mode için geçersiz değer: FOO."},
        {{"--mode=classic"}, "blackjack-orvik: --mode için geçersiz değer: classic."},
        {{"--screenshot", "a.png", "--screen"}, "blackjack-orvik: --screen bir değer ister: EKRAN."},
        {{"--screenshot", "a.png", "--screen", "--mode", "RUN"},
         "blackjack-orvik: --screen bir değer ister: EKRAN."},
        {{"--screenshot", "a.png", "--screen", "masa"},
         "blackjack-orvik: --screen için geçersiz değer: masa."},
        {{"--screen", "table"}, "blackjack-orvik: --screen yalnızca --screenshot ile birlikte kullanılır."},
        {{"--simulate"}, "blackjack-orvik: --simulate bir değer ister: N."},
        {{"--version=2"}, "blackjack-orvik: --version bir değer almaz."},
        {{"--fullscreen"}, "blackjack-orvik: bilinmeyen seçenek: --fullscreen"},
        {{"-x"}, "blackjack-orvik: bilinmeyen seçenek: -x"},
        {{"--platform=offscreen"}, "blackjack-orvik: bilinmeyen seçenek: --platform=offscreen"},
        {{"-platform"}, "blackjack-orvik: -platform bir değer ister."},
        {{"kayit.json"}, "blackjack-orvik: beklenmeyen bağımsız değişken: kayit.json"},
        // A bad argument wins over help: the player learns what was wrong.
        {{"--help", "--mode", "FOO"}, "blackjack-orvik: --mode için geçersiz değer: FOO."},
    };
    for (const Case& c : cases) {
        // Prints the failing case's arguments next to any failed expectation.
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = read(c.arguments);
        ASSERT_TRUE(std::holds_alternative<Exit>(parsed));
        const Exit& exit = std::get<Exit>(parsed);
        // Every usage error gives status 2, unlike help and version, which give 0.
        EXPECT_EQ(exit.status, 2);
        // Exactly two lines: the case's message, then the fixed hint naming --help.
        EXPECT_EQ(lines_of(exit.text),
                  (std::vector<std::string>{c.line, "Yardım için: blackjack-orvik --help"}));
    }
}

TEST(CommandLine, HelpAndVersionEndWithStatusZero) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--mode", "RUN", "-h"}}) {
        const auto parsed = read(arguments);
        ASSERT_TRUE(std::holds_alternative<Exit>(parsed));
        EXPECT_EQ(std::get<Exit>(parsed).status, 0);
        EXPECT_EQ(std::get<Exit>(parsed).text, help_text());
    }
    const auto version = read({"--version"});
    ASSERT_TRUE(std::holds_alternative<Exit>(version));
    EXPECT_EQ(std::get<Exit>(version).status, 0);
    // The version text is the game name, a space and game_version(), followed by a newline.
    EXPECT_EQ(std::get<Exit>(version).text, "Blackjack Orvik " + std::string(version::game_version()) + "\n");
}

// Every option of every group, every key and every value a choice takes is in the help, whose
// lines fit a terminal of 80 columns.
TEST(CommandLine, HelpShowsTheWholeTableWithinEightyColumns) {
    const std::string help = help_text();
    for (const auto& option : options_table::OPTIONS) {
        EXPECT_NE(help.find("--" + std::string(option.name)), std::string::npos) << option.name;
        // Only the first 12 characters of each option's description are looked for, so a
        // description may wrap in the help.
        EXPECT_NE(help.find(option.text.substr(0, 12)), std::string::npos) << option.name;
        for (const std::string_view value : option.allowed)
            EXPECT_NE(help.find(std::string(value)), std::string::npos) << value;
    }
    for (const auto& key : options_table::TABLE_KEYS)
        EXPECT_NE(help.find("  " + std::string(key.keys) + " "), std::string::npos) << key.keys;
    for (const std::string& line : lines_of(help))
        EXPECT_LE(text::length(line), 79u) << line;
}

} // namespace
} // namespace orvik::command_line
