#include <csignal>
#include <string>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/game_process.h"

namespace {

// Ctrl+C in the terminal and SIGTERM end the game cleanly, with the interruption line.
TEST(ProgramEntry, InterruptOrTerminationEndsCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        QProcess game;
        orvik::testing::start_game(game, folder);
        ASSERT_TRUE(game.waitForStarted(10000));

        // The load's line comes once the game has started.
        const std::string loaded = "[INFO] Kayıt dosyası bulunamadı. Yeni profil başlatılıyor...\n";
        std::string out;
        while (out.find(loaded) == std::string::npos && game.waitForReadyRead(10000))
            out += game.readAllStandardOutput().toStdString();
        ASSERT_NE(out.find(loaded), std::string::npos) << out;

        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        out += game.readAllStandardOutput().toStdString();
        EXPECT_TRUE(out.ends_with(loaded + "\n[INFO] Oyun kullanıcı tarafından durduruldu.\n")) << out;
    }
}

} // namespace
