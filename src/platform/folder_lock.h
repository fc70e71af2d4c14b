#pragma once

#include <filesystem>
#include <string>

namespace orvik::files {

// Holds a lock file for as long as it lives, so that only one process at a time owns what the
// file guards, and removes the file when it lets go. The operating system lets go of the lock
// when its process ends in any way, so a game that crashed never locks the next one out; only
// its file stays behind.
class FolderLock {
public:
    enum class State {
        held,        // this object holds the lock
        taken,       // another holder has it
        unavailable, // the lock file cannot be opened (an unwritable folder, say)
    };

    explicit FolderLock(std::filesystem::path lock_file);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::held; }
    // Why the lock could not be had; empty while it is held.
    const std::string& failure() const { return failure_; }

    // For a process about to end without unwinding (the stop signals): removes the files of the
    // locks it holds, which its end then lets go. Safe from any thread.
    static void remove_held_files();

private:
    void take();

    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::unavailable;
    std::string failure_;
    bool file_removed_ = false;
};

} // namespace orvik::files
