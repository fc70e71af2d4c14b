/*
 * Runs one thread per FileWriter, which drains its queue through write_file_atomically. write adds
 * or replaces jobs, wait blocks on finished_, and the destructor drains the queue and then joins.
 * A never-destroyed registry of live writers lets finish_all close and await all of them from any
 * thread.
 */
#include "platform/file_writer.h"

#include <algorithm>
#include <set>

#include "platform/files.h"

namespace orvik::files {

namespace {

// Every writer alive, for finish_all.
struct LiveWriters {
    std::mutex mutex;
    std::set<FileWriter*> writers;
};

LiveWriters& live_writers() {
    static LiveWriters* live = new LiveWriters; // never destroyed: a signal may come during exit
    return *live;
}

} // namespace

FileWriter::FileWriter() : thread_([this] { run(); }) {
    LiveWriters& live = live_writers();
    std::lock_guard lock(live.mutex);
    live.writers.insert(this);
}

FileWriter::~FileWriter() {
    {
        LiveWriters& live = live_writers();
        std::lock_guard lock(live.mutex);
        live.writers.erase(this);
    }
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
        // After finish_all the job is dropped, and its done is never called.
        if (closed_)
            return;
        const auto waiting =
            std::find_if(queue_.begin(), queue_.end(), [&path](const Job& job) { return job.path == path; });
        // The newer job takes the waiting one's place in the queue, and the older done is
        // discarded without being called.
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

bool FileWriter::finish_all(std::chrono::steady_clock::time_point deadline) {
    LiveWriters& live = live_writers();
    std::lock_guard lock(live.mutex);
    for (FileWriter* writer : live.writers) {
        std::lock_guard closing(writer->mutex_);
        writer->closed_ = true;
    }
    bool all = true;
    for (FileWriter* writer : live.writers) {
        std::unique_lock waiting(writer->mutex_);
        // The wait comes before && so that it runs for every writer, even after one has missed the
        // deadline.
        all = writer->finished_.wait_until(waiting, deadline, [writer] {
            return writer->queue_.empty() && !writer->busy_;
        }) && all;
    }
    return all;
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
        // The lock is released during the disk write and done, so write can queue meanwhile; busy_
        // keeps wait from returning before this job is reported.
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
