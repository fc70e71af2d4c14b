/*
 * Runs the built game binary as a child process and checks its entry behaviour from outside.
 * SIGINT and SIGTERM must end it with exit code 0, the interruption line as the last output and no
 * lock file left in its folder. Help, version and bad-argument runs must produce their output
 * without a display. Qt's own options must pass through to Qt. run_without_display strips the
 * display variables and returns an Outcome that the tests compare against strings from
 * command_line and version.
 */
#include <csignal>
#include <string>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/game_process.h"
#include "data/version.h"

namespace {

// Ctrl+C in the terminal and SIGTERM end the game cleanly, with the interruption line.
TEST(ProgramEntry, InterruptOrTerminationEndsCleanly) {
    // Each signal gets a fresh temporary folder and process, so a lock file left by the first run
    // cannot affect the second.
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        QProcess game;
        orvik::testing::start_game(game, folder);
        ASSERT_TRUE(game.waitForStarted(10000));

        // The load's line comes once the game has started.
        const std::string loaded = "[INFO] Kayıt dosyası bulunamadı. Yeni profil başlatılıyor...\n";
        std::string out;
        // Output is gathered in chunks until the load line appears or ten seconds pass with
        // nothing new; the assert below then prints whatever was read.
        while (out.find(loaded) == std::string::npos && game.waitForReadyRead(10000))
            out += game.readAllStandardOutput().toStdString();
        ASSERT_NE(out.find(loaded), std::string::npos) << out;

        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        out += game.readAllStandardOutput().toStdString();
        // ends_with also proves nothing was printed after the interruption line.
        EXPECT_TRUE(out.ends_with(loaded + "\n[INFO] Oyun kullanıcı tarafından durduruldu.\n")) << out;
        EXPECT_FALSE(QDir(folder.path()).exists("kayit.json.kilit")) << "the lock file outlived the game";
    }
}

// A status of -1 marks a run that did not finish within the wait or did not exit normally; out and
// err stay empty in the timeout case.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The game run with `arguments` where Qt has no display to open: a QApplication made before the
// arguments are read would end the program.
Outcome run_without_display(const QStringList& arguments) {
    QTemporaryDir folder;
    QProcess game;
    auto env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    // xcb with no DISPLAY leaves Qt nothing to connect to, so only a path that never opens the
    // display can exit with the expected status.
    env.insert("QT_QPA_PLATFORM", "xcb");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder.path());
    game.start(orvik::build_paths::game_binary(), arguments);
    // A hung run yields the default Outcome, whose -1 status fails every status check.
    if (!game.waitForFinished(30000))
        return {};
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            game.readAllStandardOutput().toStdString(), game.readAllStandardError().toStdString()};
}

TEST(ProgramEntry, HelpVersionAndBadArgumentsNeedNoDisplay) {
    const Outcome help = run_without_display({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, orvik::command_line::help_text());
    EXPECT_EQ(help.err, "");

    const Outcome version = run_without_display({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Blackjack Orvik " + std::string(orvik::version::game_version()) + "\n");

    const Outcome bad = run_without_display({"--mode", "FOO"});
    // A bad value exits with 2, writes nothing to stdout and reports the error plus a help hint on
    // stderr.
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err,
              "blackjack-orvik: --mode için geçersiz değer: FOO.\nYardım için: blackjack-orvik --help\n");
}

// Qt's own options reach Qt: -platform picks the display the game opens.
TEST(ProgramEntry, QtsOwnOptionsReachQt) {
    // -platform offscreen overrides the environment's xcb so the window can open, and
    // --exit-after-first-frame ends the run after one frame.
    const Outcome run =
        run_without_display({"-platform", "offscreen", "--qwindowtitle", "Masa", "--exit-after-first-frame"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The game's own error prefix must be absent, so its parser did not reject the Qt options.
    EXPECT_EQ(run.err.find("blackjack-orvik:"), std::string::npos) << run.err;
}

} // namespace
