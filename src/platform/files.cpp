/*
 * Reads and atomically replaces whole files with POSIX calls. write_file_atomically creates a
 * unique temporary beside the target, copies the old file's mode, then writes, fsyncs and renames
 * it over the target. remove_stale_temporaries deletes temporaries named with the same infix.
 * Errors come back as the errno text plus the path.
 */
#include "platform/files.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik::files {

namespace {

constexpr int TEMPORARY_NAME_TRIES = 100;
// "kayit.json" is written through "kayit.json.yaziliyor-<pid>-<n>".
constexpr std::string_view TEMPORARY_INFIX = ".yaziliyor-";
constexpr std::size_t READ_CHUNK = 64 * 1024;

std::string cause(int error, const std::filesystem::path& path) {
    return std::generic_category().message(error) + ": '" + path.string() + "'";
}

// A file of our own beside `path`, created for writing, that no other writer can share.
int create_temporary(const std::filesystem::path& path, std::string& name) {
    // Shared across calls so successive names differ. O_EXCL makes an existing name fail with
    // EEXIST, which moves on to the next number; any other error returns at once.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
        name = path.string() + std::string(TEMPORARY_INFIX) + std::to_string(::getpid()) + "-" +
               std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would loop forever, so it is treated as a failure with EIO.
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::string read_file(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(cause(errno, path));
    std::string bytes;
    char chunk[READ_CHUNK];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw std::runtime_error(cause(error, path));
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
    std::string temporary;
    const int fd = create_temporary(path, temporary);
    if (fd < 0)
        return cause(errno, path);
    struct stat old_file {};
    const bool keep_mode = ::stat(path.c_str(), &old_file) == 0;
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits; with no old file, the
    // temporary keeps 0666 less the umask.
    const bool written = (!keep_mode || ::fchmod(fd, old_file.st_mode & 07777) == 0) &&
                         write_all(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close, which may change errno. The first failure's cause wins; otherwise
    // close's or rename's is used.
    const int write_error = written ? 0 : errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = write_error != 0 ? write_error : errno;
        ::unlink(temporary.c_str());
        return cause(error, path);
    }
    // The folder is not synced: after a power cut the rename may be lost, which leaves the
    // previous save whole; syncing it would double the time every save blocks the game.
    return std::nullopt;
}

std::vector<std::filesystem::path> remove_stale_temporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(TEMPORARY_INFIX);
    std::vector<std::filesystem::path> removed;
    std::error_code error;
    // A bare name like kayit.json lists the current folder; an error opening or stepping through
    // the folder ends the loop quietly.
    std::filesystem::directory_iterator entry(path.has_parent_path() ? path.parent_path() : ".", error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Only names that unlink actually removed are reported.
        if (name.starts_with(prefix) && ::unlink(entry->path().c_str()) == 0)
            removed.push_back(entry->path());
    }
    return removed;
}

} // namespace orvik::files
