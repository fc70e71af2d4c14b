#include "platform/folder_lock.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using orvik::files::FolderLock;

// The holder's file goes with it; a copy that found the lock taken never removes the file of
// the one that holds it, and the next game takes the lock afresh.
TEST(FolderLock, TheHolderRemovesItsFileWhenItLetsGo) {
    QTemporaryDir folder;
    const std::filesystem::path file =
        std::filesystem::path(folder.path().toStdString()) / "kayit.json.kilit";

    std::optional<FolderLock> first(std::in_place, file);
    ASSERT_EQ(first->state(), FolderLock::State::held);
    EXPECT_TRUE(std::filesystem::exists(file));
    std::optional<FolderLock> second(std::in_place, file);
    EXPECT_EQ(second->state(), FolderLock::State::taken);

    first.reset();
    EXPECT_FALSE(std::filesystem::exists(file));

    const FolderLock third(file);
    EXPECT_EQ(third.state(), FolderLock::State::held);
    second.reset();
    EXPECT_TRUE(std::filesystem::exists(file))
        << "the copy that never held the lock removed the holder's file";
    EXPECT_EQ(FolderLock(file).state(), FolderLock::State::taken);
}

// The stop signals remove the file of a lock still held; the lock, let go at the process's end,
// then leaves a file of that name alone, whoever holds it by then.
TEST(FolderLock, FilesRemovedAtAStopAreNotRemovedAgain) {
    QTemporaryDir folder;
    const std::filesystem::path file =
        std::filesystem::path(folder.path().toStdString()) / "kayit.json.kilit";
    std::optional<FolderLock> held(std::in_place, file);
    ASSERT_TRUE(held->held());

    FolderLock::remove_held_files();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Another game's lock file by now.
    { std::ofstream another_game(file); }
    held.reset();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(FolderLock, AnUnwritableFolderIsUnavailable) {
    const FolderLock lock("/proc/kayit.json.kilit");
    EXPECT_EQ(lock.state(), FolderLock::State::unavailable);
    EXPECT_NE(lock.failure().find("/proc/kayit.json.kilit"), std::string::npos);
}

} // namespace
