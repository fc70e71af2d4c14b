#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/game_process.h"

namespace {

// The start-up measurement relies on the game ending by itself once the press-start screen is
// painted, untouched: nothing saved, nothing failed, nothing left in its folder; it tells the
// phases of its start-up as it ends.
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
    // Where the start-up went, phase by phase in the order they ran.
    const QRegularExpression phases(
        "\\[INFO\\] Açılış \\(ms\\): Qt [0-9.]+, yazı tipleri [0-9.]+, arka plan [0-9.]+, kart arkaları "
        "[0-9.]+, "
        "kayıt [0-9.]+, oyun [0-9.]+, ilk ekran [0-9.]+, ilk kare [0-9.]+, toplam [0-9.]+\n");
    EXPECT_TRUE(phases.match(QString::fromStdString(out)).hasMatch()) << out;
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "no save, and the lock file goes with the game: "
                                               << QDir(folder.path()).entryList().join(' ').toStdString();
}

} // namespace
