#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "build_paths.h"

namespace orvik::testing {

// Starts the built game on the offscreen platform with `folder` as its working directory, where
// it keeps its save.
inline void start_game(QProcess& game, const QTemporaryDir& folder, const QStringList& arguments = {}) {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder.path());
    game.start(build_paths::game_binary(), arguments);
}

} // namespace orvik::testing
