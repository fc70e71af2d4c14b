/*
 * Tests the command-line odds tools, which answer before the game proper starts. run() passes the
 * arguments to odds_command::run with string streams and returns its exit code, standard output
 * and standard error. An empty code means the arguments were not an odds command and are left to
 * the game. Cases cover one hand's odds, the dealer's up-card alone, the house edge, a seeded
 * simulation, one-line errors with exit code 2, and the built program run with no display.
 */
#include "app/odds_command.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/game_process.h"
#include "game/odds.h"

namespace orvik {
namespace {

struct Answer {
    // Empty when the command did not claim the arguments.
    std::optional<int> code;
    std::string out;
    std::string err;
};

Answer run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> code = odds_command::run(arguments, out, err, false);
    return {code, out.str(), err.str()};
}

// Every number a JSON object of the odds writes has six decimals.
bool six_decimals(const std::string& json) {
    // Only numbers with a decimal point match, so integers such as the deck count are not checked.
    // For example, "-0.500000" is 9 characters with the point at index 2, and 9 − 2 = 7 means six
    // digits follow the point.
    static const std::regex number(R"((-?\d+\.\d+))");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), number); it != std::sregex_iterator(); ++it)
        if ((*it)[1].str().size() - (*it)[1].str().find('.') != 7)
            return false;
    return true;
}

TEST(OddsCommand, LeavesOtherArgumentsToTheGame) {
    EXPECT_FALSE(run({}).code);
    EXPECT_FALSE(run({"--mode", "CLASSIC"}).code);
    EXPECT_FALSE(run({"--screenshot", "a.png", "--decks", "6"}).code);
}

// The hand is 10 and 6 against a 9 at six decks. The output's start and end are compared as text,
// then the order of the ev keys, then the values against odds::hand_odds.
TEST(OddsCommand, OddsOfAHand) {
    const Answer result = run({"--odds", "--decks", "6", "--player", "10,6", "--dealer", "9"});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with(
        R"({"decks": 6, "player": ["10", "6"], "dealer": "9", "dealer_final": {"17": )"))
        << result.out;
    EXPECT_NE(
        result.out.find(R"("split": null, "surrender": -0.500000, "insurance": null}, "best": "surrender"})"),
        std::string::npos)
        << result.out;
    EXPECT_TRUE(six_decimals(result.out)) << result.out;
    const auto json = nlohmann::ordered_json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json["ev"].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"stand", "hit", "double", "split", "surrender", "insurance"}));
    const std::vector<std::string_view> player = {"10", "6"};
    const odds::HandOdds odds = odds::hand_odds(6, player, "9");
    // The tolerance 5e-7 is half of the last printed digit, the most that rounding to six decimals
    // can move a value.
    EXPECT_NEAR(json["ev"]["hit"].get<double>(), *odds.ev.hit, 5e-7);
    EXPECT_NEAR(json["dealer_final"]["bust"].get<double>(), odds.dealer_final[odds::DEALER_BUST], 5e-7);
}

TEST(OddsCommand, NaturalUnderAnAceAndTheUpCardAlone) {
    const auto natural =
        nlohmann::json::parse(run({"--odds", "--decks", "1", "--player", "A,K", "--dealer", "A"}).out);
    EXPECT_TRUE(natural["best"].is_null());
    EXPECT_TRUE(natural["ev"]["stand"].is_null());
    // One deck, less the player's ace and king and the dealer's ace, leaves 49 cards, 15 of them
    // worth ten. Insurance of half the stake pays two to one, so its value is 0.5 × (2 × 15/49 −
    // 34/49) = 1.5 × 15/49 − 0.5.
    EXPECT_NEAR(natural["ev"]["insurance"].get<double>(), 1.5 * 15 / 49 - 0.5, 5e-7);
    EXPECT_EQ(natural["dealer_final"]["blackjack"].get<double>(), 0.0);

    // With only --dealer given, the answer holds the deck count, the up-card and its final-total
    // odds, which close the object, so there are no player, ev or best keys.
    const Answer alone = run({"--odds", "--decks", "1", "--dealer", "A"});
    ASSERT_EQ(alone.code, 0);
    EXPECT_TRUE(alone.out.starts_with(R"({"decks": 1, "dealer": "A", "dealer_final": {"17": 0.126128, )"))
        << alone.out;
    EXPECT_NE(alone.out.find(R"("blackjack": 0.313725, "bust": 0.116540}})"), std::string::npos) << alone.out;
}

TEST(OddsCommand, HouseEdgeAndSimulation) {
    const Answer edge = run({"--house-edge", "--decks", "1"});
    // The house edge is one line of JSON whose expected return has six decimals.
    ASSERT_EQ(edge.code, 0);
    EXPECT_TRUE(std::regex_match(edge.out, std::regex(R"(\{"decks": 1, "expected_return": -?0\.\d{6}\}\n)")))
        << edge.out;

    const std::vector<std::string> arguments = {"--simulate", "2000", "--decks", "1", "--seed", "7"};
    const Answer simulation = run(arguments);
    ASSERT_EQ(simulation.code, 0) << simulation.err;
    EXPECT_EQ(simulation.err, "");
    const auto json = nlohmann::ordered_json::parse(simulation.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // The simulation's keys come in this fixed order, and the bust rate is listed for each dealer
    // up-card from 2 to ace.
    EXPECT_EQ(keys, (std::vector<std::string>{"hands", "return_per_hand", "standard_error",
                                              "hands_per_second", "dealer_bust_rate"}));
    EXPECT_EQ(json["hands"], 2000);
    std::vector<std::string> up_cards;
    for (const auto& [key, value] : json["dealer_bust_rate"].items())
        up_cards.push_back(key);
    EXPECT_EQ(up_cards, (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"}));
    // The same seed plays the same hands.
    EXPECT_EQ(nlohmann::ordered_json::parse(run(arguments).out)["return_per_hand"], json["return_per_hand"]);
}

TEST(OddsCommand, BadInputOneLineAndExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--odds", "--decks", "6", "--player", "10,6"},                       // no --dealer
        {"--odds", "--player", "10", "--dealer", "9"},                        // one card
        {"--odds", "--player", "10,X", "--dealer", "9"},                      // unknown rank
        {"--odds", "--player", "10,6", "--dealer", "1"},                      // unknown up-card
        {"--odds", "--decks", "1", "--player", "A,A,A,A", "--dealer", "A"},   // five aces in one deck
        {"--odds", "--decks", "1", "--player", "K,K,K,K,K", "--dealer", "2"}, // past 21 and five kings
        {"--odds", "--player", "10,6,K", "--dealer", "9"},                    // past 21
        {"--odds", "--decks", "2", "--dealer", "9"},                          // decks
        {"--house-edge", "--decks", "0"},
        {"--house-edge", "--decks", "six"},
        {"--simulate", "0"}, // hand counts
        {"--simulate", "1.5"},
        {"--simulate", "-3"},
        {"--simulate", "10000000001"},
        {"--simulate"},
        {"--simulate", "10", "--seed", "x"},
        {"--house-edge", "--player", "10,6"}, // an option of another command
        {"--odds", "--house-edge", "--dealer", "9"},
        {"--house-edge", "--fast"},
    };
    // Each bad input must give exit code 2, nothing on standard output, and exactly one error line
    // starting with "Hata: ".
    for (const std::vector<std::string>& arguments : cases) {
        const Answer result = run(arguments);
        std::string line;
        for (const std::string& argument : arguments)
            line += argument + " ";
        EXPECT_EQ(result.code, 2) << line;
        EXPECT_EQ(result.out, "") << line;
        EXPECT_TRUE(result.err.starts_with("Hata: ")) << line << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << line << result.err;
    }
}

// The program itself answers before any window: no display, and no save in its folder.
TEST(OddsCommand, ProgramAnswersWithoutDisplayOrSave) {
    QTemporaryDir folder;
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All display variables and the platform choice are removed, so the odds must be written
    // without a window.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder.path());
    game.start(build_paths::game_binary(), {"--odds", "--decks", "6", "--player", "10,6", "--dealer", "9"});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    const std::string out = game.readAllStandardOutput().toStdString();
    EXPECT_TRUE(out.starts_with("{\"decks\": 6,") && out.ends_with("\"best\": \"surrender\"}\n")) << out;
    // An empty working folder shows that no save file was written.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // The same process object runs a second call. A missing --dealer gives exit code 2, no output
    // and still no file.
    game.start(build_paths::game_binary(), {"--odds", "--player", "10,6"});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitCode(), 2);
    EXPECT_EQ(game.readAllStandardOutput().toStdString(), "");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
} // namespace orvik
