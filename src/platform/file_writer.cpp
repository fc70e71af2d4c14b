#include "platform/file_writer.h"

#include <algorithm>

#include "platform/files.h"

namespace orvik::files {

FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void FileWriter::write(std::filesystem::path path, std::string bytes, Done done) {
    {
        std::lock_guard lock(mutex_);
        const auto waiting =
            std::find_if(queue_.begin(), queue_.end(), [&path](const Job& job) { return job.path == path; });
        if (waiting != queue_.end())
            *waiting = Job{std::move(path), std::move(bytes), std::move(done)};
        else
            queue_.push_back(Job{std::move(path), std::move(bytes), std::move(done)});
    }
    work_.notify_one();
}

void FileWriter::wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

// Stopping still drains the queue: every write asked for reaches the disk.
void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        const std::optional<std::string> error = write_file_atomically(job.path, job.bytes);
        if (job.done)
            job.done(error);
        lock.lock();
        busy_ = false;
        if (queue_.empty())
            finished_.notify_all();
    }
}

} // namespace orvik::files
