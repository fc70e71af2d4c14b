#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Whole files written away from the UI thread.
namespace orvik::files {

// Writes files with write_file_atomically on a thread of its own, in the order they were asked
// for. Flushing a save to disk takes several times longer than everything else about saving,
// and the game must not stall on it. A newer write to a file replaces one still waiting for the
// same file, so the disk never receives a state that is already out of date. Destroying the
// writer waits for every write asked for.
class FileWriter {
public:
    // Called on the writer's thread once the file is written (no error) or has failed (the
    // cause); it must not touch what the UI thread owns.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::filesystem::path path, std::string bytes, Done done);
    // Returns once every write asked for so far is finished and reported.
    void wait();

    // What a program that must end now owes the files it was saving: every writer alive stops
    // taking writes (later ones are dropped unwritten), and those already asked for get until
    // `deadline` to reach the disk. True when they all did. Safe from any thread, also while
    // writers come and go.
    static bool finish_all(std::chrono::steady_clock::time_point deadline);

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        Done done;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable work_;     // a job was queued, or the writer is stopping
    std::condition_variable finished_; // the queue ran empty with no job in hand
    std::deque<Job> queue_;
    bool busy_ = false; // a job taken off the queue is being written
    bool stopping_ = false;
    bool closed_ = false; // finish_all: no more writes are taken
    std::thread thread_;  // last: it starts once the rest is constructed
};

} // namespace orvik::files
