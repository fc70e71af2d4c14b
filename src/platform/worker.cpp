/*
 * ThreadWorker keeps at most one waiting job under a mutex. run() overwrites that job and wakes
 * the thread. The thread takes the job, runs work unlocked, then posts done to receiver_ as a
 * queued call. ManualWorker keeps every job in a deque, and finish() runs them all on the caller's
 * thread.
 */
#include "platform/worker.h"

#include <utility>

namespace orvik {

ThreadWorker::ThreadWorker() : thread_([this] { loop(); }) {}

ThreadWorker::~ThreadWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // With the waiting job dropped, the woken thread returns without running it.
        waiting_.reset();
    }
    wake_.notify_one();
    thread_.join();
    // `receiver_` goes after this, and the deliveries still posted to it go with it.
}

void ThreadWorker::run(std::function<void()> work, std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = Job{std::move(work), std::move(done)};
    }
    wake_.notify_one();
}

void ThreadWorker::loop() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (stopping_)
            return;
        Job job = std::move(*waiting_);
        waiting_.reset();
        // Unlocking before work lets run() replace the waiting job while this one runs.
        lock.unlock();
        job.work();
        QMetaObject::invokeMethod(&receiver_, std::move(job.done), Qt::QueuedConnection);
    }
}

void ManualWorker::run(std::function<void()> work, std::function<void()> done) {
    waiting_.push_back(Job{std::move(work), std::move(done)});
}

std::size_t ManualWorker::finish() {
    std::size_t ran = 0;
    for (; !waiting_.empty(); ++ran) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        job.work();
        job.done();
    }
    return ran;
}

} // namespace orvik
