// A decision survives the game being killed: tools/hand_player plays a hand in real time, is
// killed (SIGKILL) at a seeded random moment while a decision is being played (the deal, a hit's
// flight, a split's automatic card, the dealer's turn, a double's flight), and is started again
// on the same folder. The hand must end as the uninterrupted game ends it, and no decision made
// before the kill may be asked for again.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../seed_count.h"
#include "app/insurance.h"
#include "app/round_flow.h"
#include "build_paths.h"
#include "scene/card_flight.h"

namespace orvik {
namespace {

constexpr int RUN_TIMEOUT_MS = 30000;
constexpr int FLIGHT = card_flight::FLIGHT_MS;

// A save whose classic table holds `hand` (a "hand_in_play" record), or no hand at all.
void write_save(const QTemporaryDir& folder, const std::string& hand) {
    std::ofstream(std::filesystem::path(folder.path().toStdString()) / "kayit.json")
        << R"({"save_version": 2, "active_profile": "1", "profiles": {"1": {"player_name": "Deneme", "balance": 900)"
        << (hand.empty() ? "" : R"(, "hand_in_play": )" + hand) << "}}}";
}

void start(QProcess& player, const QTemporaryDir& folder, int seed) {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    player.setProcessEnvironment(env);
    player.start(build_paths::hand_player_binary(),
                 {folder.path(), build_paths::source_dir(), QString::number(seed)});
    ASSERT_TRUE(player.waitForStarted(RUN_TIMEOUT_MS));
}

// The player's own lines, without the game's log.
std::vector<std::string> lines_of(QProcess& player) {
    std::vector<std::string> lines;
    while (player.canReadLine()) {
        std::string line = player.readLine().trimmed().toStdString();
        if (line.starts_with("karar ") || line.starts_with("sonuç "))
            lines.push_back(std::move(line));
    }
    return lines;
}

// The whole hand, start to end: every line the player printed.
std::vector<std::string> play_through(const QTemporaryDir& folder, int seed) {
    QProcess player;
    start(player, folder, seed);
    EXPECT_TRUE(player.waitForFinished(RUN_TIMEOUT_MS)) << player.readAllStandardError().toStdString();
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
    return lines_of(player);
}

// Plays until it prints `line`, then is killed `delay_ms` later; the lines printed by then.
std::vector<std::string> play_until_killed(const QTemporaryDir& folder, int seed, const std::string& line,
                                           int delay_ms) {
    QProcess player;
    start(player, folder, seed);
    std::vector<std::string> lines;
    while (std::find(lines.begin(), lines.end(), line) == lines.end()) {
        if (!player.canReadLine() && !player.waitForReadyRead(RUN_TIMEOUT_MS)) {
            ADD_FAILURE() << "never printed " << line;
            return lines;
        }
        for (std::string& printed : lines_of(player))
            lines.push_back(std::move(printed));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    player.kill();
    player.waitForFinished(RUN_TIMEOUT_MS);
    for (std::string& printed : lines_of(player))
        lines.push_back(std::move(printed));
    return lines;
}

// A classic hand waiting for the player, with the shoe's next cards last.
std::string waiting_hand(const std::string& player, const std::string& dealer, const std::string& next) {
    return R"({"bet": 100, "insurance_bet": 0, "insurance_offer": false, "insurance_message": "", )"
           R"("player_hands": [[)" +
           player + R"(]], "active_hand": 0, "dealer_hand": [)" + dealer +
           R"(], "shoe": ["2♠", "3♥", "4♣", "5♦", "6♠", "7♥", )" + next + "]}";
}

TEST(DecisionKill, AKilledGameStartedAgainEndsTheHandAsIfItHadStayedOpen) {
    struct Case {
        std::string moment;
        std::string hand; // empty: the table is empty and the player deals
        std::string decision;
        int window_ms; // how long the decision plays before the next can be made
    };
    const std::vector<Case> cases{
        {"the deal", "", "deal", 4 * FLIGHT},
        {"a hit's flight", waiting_hand(R"("9♠", "5♥")", R"("10♦", "7♣")", R"("K♠", "4♦")"), "hit", FLIGHT},
        {"a split's automatic card", waiting_hand(R"("8♠", "8♥")", R"("10♦", "7♣")", R"("9♦", "10♣")"),
         "split", round_flow::SPLIT_AUTO_HIT_MS + FLIGHT},
        {"the dealer's turn", waiting_hand(R"("10♠", "8♥")", R"("10♦", "6♣")", R"("5♠")"), "stand",
         round_flow::DEALER_REVEAL_PAUSE_MS + FLIGHT + round_flow::DEALER_DRAW_PAUSE_MS},
        {"a double's flight", waiting_hand(R"("6♠", "5♥")", R"("10♦", "6♣")", R"("2♣", "K♠")"), "double",
         FLIGHT},
    };
    const int seeds = testing::seed_count(1);
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.moment + ", seed " + std::to_string(seed));
            QTemporaryDir whole;
            write_save(whole, c.hand);
            const std::vector<std::string> expected = play_through(whole, seed);
            ASSERT_FALSE(expected.empty());
            ASSERT_TRUE(expected.back().starts_with("sonuç ")) << expected.back();

            // Killed at least a moment after the press, when the save has long been written,
            // and before the decision's play has ended.
            const int delay = std::uniform_int_distribution<int>(50, c.window_ms - 30)(random);
            QTemporaryDir killed;
            write_save(killed, c.hand);
            std::vector<std::string> lines = play_until_killed(killed, seed, "karar " + c.decision, delay);
            ASSERT_FALSE(lines.empty() || lines.back().starts_with("sonuç "))
                << "the hand ended before the kill";
            for (std::string& line : play_through(killed, seed))
                lines.push_back(std::move(line));
            EXPECT_EQ(lines, expected) << "killed " << delay << " ms after the press";
        }
    }
}

} // namespace
} // namespace orvik
