#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include "build_paths.h"

namespace {

// True once the process has its own SIGINT handler (bit 2 of the caught-signal mask).
bool catches_interrupt(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return mask & (1ull << (SIGINT - 1));
        }
    }
    return false;
}

TEST(ProgramEntry, InterruptFromTheTerminalEndsCleanly) {
    QProcess game;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(QDir::tempPath());
    game.start(orvik::build_paths::game_binary(), {});
    ASSERT_TRUE(game.waitForStarted(10000));

    QElapsedTimer waited;
    waited.start();
    while (!catches_interrupt(game.processId()) && waited.elapsed() < 10000)
        QThread::msleep(10);
    ASSERT_TRUE(catches_interrupt(game.processId()));

    ::kill(static_cast<pid_t>(game.processId()), SIGINT);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(game.readAllStandardOutput().toStdString(), "\n[INFO] Oyun kullanıcı tarafından durduruldu.\n");
}

} // namespace
