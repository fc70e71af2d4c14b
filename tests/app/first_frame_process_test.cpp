#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/game_process.h"

namespace {

// The start-up measurement relies on the game ending by itself once the press-start screen is
// painted, untouched: nothing saved, nothing failed, nothing left in its folder.
TEST(FirstFrameExit, GameEndsAfterThePressStartScreenIsPainted) {
    QTemporaryDir folder;
    QProcess game;
    orvik::testing::start_game(game, folder, {"--exit-after-first-frame"});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    const std::string out = game.readAllStandardOutput().toStdString();
    EXPECT_NE(out.find("[INFO] Kayıt dosyası bulunamadı"), std::string::npos) << out;
    EXPECT_EQ(out.find("HATA"), std::string::npos) << out;
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "no save, and the lock file goes with the game: "
                                               << QDir(folder.path()).entryList().join(' ').toStdString();
}

} // namespace
