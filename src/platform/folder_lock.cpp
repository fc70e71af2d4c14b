#include "platform/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvik::files {

// The lock file is never removed: removing it while a second process opens it would let two
// processes each lock a file of that name.
FolderLock::FolderLock(const std::filesystem::path& lock_file) {
    fd_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        failure_ = std::generic_category().message(errno) + ": '" + lock_file.string() + "'";
        return;
    }
    int result = 0;
    do
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::held;
        return;
    }
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::taken : State::unavailable;
    failure_ = std::generic_category().message(error) + ": '" + lock_file.string() + "'";
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace orvik::files
