// Start-up as the player waits for it: from starting the program to the first painted frame of
// the press-start screen. The game runs as a process of its own, fresh each time, in an empty
// folder (no save file, no pictures), and ends itself once that frame is painted.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "build_paths.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
    QTemporaryDir folder;
    auto environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (auto _ : state) {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(folder.path());
        game.setStandardOutputFile(QProcess::nullDevice());
        game.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        game.start(orvik::build_paths::game_binary(), {"--exit-after-first-frame"});
        const bool finished = game.waitForFinished(30000);
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        if (!finished || game.exitStatus() != QProcess::NormalExit || game.exitCode() != 0) {
            state.SkipWithError("the game did not end by itself after its first frame");
            break;
        }
        state.SetIterationTime(seconds);
        // The next start finds no save file either.
        QDir(folder.path()).remove("kayit.json");
    }
}
BENCHMARK(BM_StartupToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
