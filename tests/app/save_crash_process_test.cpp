// The save file against a process killed in the middle of saving: tools/save_churn saves the
// way the game does, as fast as it can, and is killed at random moments.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "build_paths.h"
#include "services/save_manager.h"

namespace orvik {
namespace {

namespace sm = save_manager;

constexpr int START_TIMEOUT_MS = 10000;

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int stale_writes(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with("kayit.json.yaziliyor-");
    return count;
}

// Starts the churner on `folder` and returns once it is saving.
void start_churn(QProcess& churn, const std::filesystem::path& folder) {
    churn.start(build_paths::save_churn_binary(), {QString::fromStdString(folder.string())});
    ASSERT_TRUE(churn.waitForStarted(START_TIMEOUT_MS));
    while (!churn.canReadLine())
        ASSERT_TRUE(churn.waitForReadyRead(START_TIMEOUT_MS)) << churn.readAllStandardError().toStdString();
    ASSERT_EQ(churn.readLine().toStdString(), "hazır\n");
}

// What a killed save left: the whole file of one generation, never older than the last one
// seen. Returns that generation (0 while nothing has been written yet).
std::int64_t check_file(const std::filesystem::path& folder, std::int64_t last) {
    const std::filesystem::path file = folder / "kayit.json";
    if (!std::filesystem::exists(file)) {
        EXPECT_EQ(last, 0) << "the save file disappeared";
        return 0;
    }
    const std::string text = read_text(file);
    sm::SaveFile loaded;
    EXPECT_NO_THROW(loaded = sm::load_save_text(text)) << text.size() << " bytes";
    if (!loaded.slot_records["1"])
        return last;
    EXPECT_TRUE(loaded.warnings.empty());
    // Whole: exactly what one write of a parsed file produces, nothing cut off or left over.
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(4, ' ', false));
    const std::int64_t generation = loaded.slot_records["1"]->at("balance").get<std::int64_t>();
    EXPECT_GE(generation, last);
    return generation;
}

TEST(SaveCrash, AKillAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    constexpr int KILLS = 300;
    constexpr int MAX_SAVING_US = 15000;
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    std::mt19937 random(20261216);
    std::int64_t generation = 0;
    int mid_write = 0;
    for (int kill = 0; kill < KILLS && !HasFailure(); ++kill) {
        QProcess churn;
        start_churn(churn, folder);
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, MAX_SAVING_US)(random));
        churn.kill();
        ASSERT_TRUE(churn.waitForFinished(START_TIMEOUT_MS));
        ASSERT_EQ(churn.exitStatus(), QProcess::CrashExit) << "kill " << kill;
        generation = check_file(folder, generation);
        // A new start clears what the killed one left; at most that one write is left behind.
        const int stale = stale_writes(folder);
        EXPECT_LE(stale, 1);
        mid_write += stale;
    }
    // The kills did land in the middle of writes, and saving went on between them.
    EXPECT_GT(mid_write, KILLS / 10);
    EXPECT_GT(generation, KILLS / 10);
}

// Ctrl+C and SIGTERM let the write in hand reach the disk: nothing half-written stays behind.
TEST(SaveCrash, AStopSignalLetsTheWriteInHandFinish) {
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    std::mt19937 random(7);
    std::int64_t generation = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGTERM, SIGINT, SIGTERM, SIGINT, SIGTERM, SIGINT}) {
        QProcess churn;
        start_churn(churn, folder);
        QThread::usleep(std::uniform_int_distribution<unsigned long>(1000, 5000)(random));
        ::kill(static_cast<pid_t>(churn.processId()), signal);
        ASSERT_TRUE(churn.waitForFinished(START_TIMEOUT_MS));
        EXPECT_EQ(churn.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(churn.exitCode(), 0);
        EXPECT_EQ(churn.readAllStandardOutput().toStdString(), "[INFO] durduruldu\n");
        EXPECT_EQ(stale_writes(folder), 0);
        generation = check_file(folder, generation);
    }
    EXPECT_GT(generation, 0);
}

// A second churner on a folder in use is turned away; once the first is killed, its lock is no
// obstacle.
TEST(SaveCrash, TheLockOfAKilledGameIsNoObstacle) {
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    QProcess first;
    start_churn(first, folder);
    QProcess second;
    second.start(build_paths::save_churn_binary(), {QString::fromStdString(folder.string())});
    ASSERT_TRUE(second.waitForFinished(START_TIMEOUT_MS));
    EXPECT_EQ(second.exitCode(), 2);
    first.kill();
    ASSERT_TRUE(first.waitForFinished(START_TIMEOUT_MS));

    QProcess third;
    start_churn(third, folder);
    third.kill();
    ASSERT_TRUE(third.waitForFinished(START_TIMEOUT_MS));
}

} // namespace
} // namespace orvik
