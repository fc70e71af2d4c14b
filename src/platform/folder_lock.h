#pragma once

#include <filesystem>
#include <string>

namespace orvik::files {

// Holds a lock file for as long as it lives, so that only one process at a time owns what the
// file guards. The operating system lets go of the lock when its process ends in any way, so a
// game that crashed never locks the next one out.
class FolderLock {
public:
    enum class State {
        held,        // this object holds the lock
        taken,       // another holder has it
        unavailable, // the lock file cannot be opened (an unwritable folder, say)
    };

    explicit FolderLock(const std::filesystem::path& lock_file);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::held; }
    // Why the lock could not be had; empty while it is held.
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    State state_ = State::unavailable;
    std::string failure_;
};

} // namespace orvik::files
