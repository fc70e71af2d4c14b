#include "platform/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik::files {

namespace {

// A holder removes its file while it still holds the lock; another process may have opened that
// file just before and be waiting to lock it. Whoever then gets the lock checks that its file is
// still the one of that name, and else starts again with the new one, so that two processes can
// never each hold a file of the same name. A few rounds settle it.
constexpr int TAKE_ROUNDS = 8;

std::mutex held_mutex;
std::vector<FolderLock*>& held_locks() {
    static std::vector<FolderLock*> locks;
    return locks;
}

bool same_file(int fd, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string describe(int error, const std::filesystem::path& path) {
    return std::generic_category().message(error) + ": '" + path.string() + "'";
}

} // namespace

FolderLock::FolderLock(std::filesystem::path lock_file) : file_(std::move(lock_file)) {
    take();
    if (held()) {
        const std::lock_guard guard(held_mutex);
        held_locks().push_back(this);
    }
}

void FolderLock::take() {
    for (int round = 0; round < TAKE_ROUNDS; ++round) {
        fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            failure_ = describe(errno, file_);
            return;
        }
        int result = 0;
        do
            result = ::flock(fd_, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
            state_ = error == EWOULDBLOCK ? State::taken : State::unavailable;
            failure_ = describe(error, file_);
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (same_file(fd_, file_)) {
            state_ = State::held;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
    failure_ = "kilit dosyası sürekli değişiyor: '" + file_.string() + "'";
}

FolderLock::~FolderLock() {
    if (fd_ < 0)
        return;
    const std::lock_guard guard(held_mutex);
    std::erase(held_locks(), this);
    if (!file_removed_)
        ::unlink(file_.c_str());
    ::close(fd_);
}

void FolderLock::remove_held_files() {
    const std::lock_guard guard(held_mutex);
    for (FolderLock* lock : held_locks()) {
        if (!lock->file_removed_)
            ::unlink(lock->file_.c_str());
        lock->file_removed_ = true;
    }
}

} // namespace orvik::files
