#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <QObject>

namespace orvik {

// Work too long for a frame, done away from the UI thread, whose outcome comes back on the UI
// thread. Only the latest work asked for is sure to be done: work still waiting when newer work
// comes may be dropped unrun, with its `done`.
class Worker {
public:
    virtual ~Worker() = default;
    // Runs `work` away from the UI thread, then `done` on the UI thread through its event loop.
    // `work` must touch nothing the UI thread owns; `done` may.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

// One thread of its own, which drops waiting work for newer work. Destroying the worker waits
// for the work in hand and drops the rest, every `done` not yet delivered included.
class ThreadWorker final : public Worker {
public:
    ThreadWorker();
    ~ThreadWorker() override;
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    void run(std::function<void()> work, std::function<void()> done) override;

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void loop();

    QObject receiver_; // lives on the UI thread: `done` is delivered to it
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> waiting_;
    bool stopping_ = false;
    std::thread thread_; // last: it starts once the rest is constructed
};

// For tests: work waits until finish() runs it, and its `done` with it, on the calling thread.
// Nothing is dropped, as if every outcome came late: a `done` must see for itself whether it is
// still wanted.
class ManualWorker final : public Worker {
public:
    void run(std::function<void()> work, std::function<void()> done) override;
    // Runs the work waiting, oldest first, that asked for meanwhile included; returns how many.
    std::size_t finish();
    std::size_t pending() const { return waiting_.size(); }

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Job> waiting_;
};

} // namespace orvik
