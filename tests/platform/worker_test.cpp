/*
 * Checks two workers that each take a work function and an answer function. ThreadWorker runs the
 * work off the calling thread and delivers the answer through the Qt event loop on the thread that
 * spins it. It keeps at most one job waiting, and a newer run replaces that job. ManualWorker only
 * queues, and finish runs work and answers in order until nothing is left.
 */
#include "platform/worker.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace orvik {
namespace {

// Runs the event loop until `done` holds; a generous bound keeps a broken worker from hanging
// the run.
template <typename Done> bool events_until(Done done) {
    // The 20 s bound only matters when the worker is broken; the return value lets callers assert
    // that done() held.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < give_up)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(ThreadWorker, WorksAwayFromTheUiThreadAndAnswersOnIt) {
    ThreadWorker worker;
    std::thread::id worked_on;
    std::thread::id answered_on;
    bool answered = false;
    worker.run([&] { worked_on = std::this_thread::get_id(); },
               [&] {
                   answered_on = std::this_thread::get_id();
                   answered = true;
               });
    ASSERT_TRUE(events_until([&] { return answered; }));
    // The work ran on a thread other than the test's, while the answer came back on the test's
    // thread.
    EXPECT_NE(worked_on, std::this_thread::get_id());
    EXPECT_EQ(answered_on, std::this_thread::get_id());
}

TEST(ThreadWorker, NewerWorkTakesThePlaceOfWorkStillWaiting) {
    ThreadWorker worker;
    std::promise<void> started;
    std::promise<void> release;
    // A shared future lets the worker thread wait for the release sent from the test thread.
    std::shared_future<void> released = release.get_future().share();
    std::vector<int> worked; // written on the worker's thread, read once it has answered
    std::vector<int> answered;
    worker.run(
        [&] {
            started.set_value();
            released.wait();
            worked.push_back(1);
        },
        [&] { answered.push_back(1); });
    // Waiting until job 1 is running guarantees that jobs 2 and 3 arrive while the worker is busy.
    started.get_future().wait();
    worker.run([&] { worked.push_back(2); }, [&] { answered.push_back(2); });
    // Job 3 takes the waiting place of job 2, which therefore neither works nor answers.
    worker.run([&] { worked.push_back(3); }, [&] { answered.push_back(3); });
    release.set_value();
    // Two answers, for jobs 1 and 3, mean that all the surviving work is done.
    ASSERT_TRUE(events_until([&] { return answered.size() == 2; }));
    EXPECT_EQ(worked, (std::vector<int>{1, 3}));
    EXPECT_EQ(answered, (std::vector<int>{1, 3}));
}

TEST(ThreadWorker, AnswersNotYetDeliveredGoWithTheWorker) {
    bool answered = false;
    {
        ThreadWorker worker;
        std::atomic<bool> worked = false;
        worker.run([&] { worked = true; }, [&] { answered = true; });
        // Spins until the work has finished; its answer is then still waiting for the event loop
        // when the worker goes out of scope.
        while (!worked)
            std::this_thread::yield();
    }
    // The event loop only gets its chance after the worker is destroyed, so the undelivered answer
    // must be gone.
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

TEST(ManualWorker, WorkWaitsForFinishAndNothingIsDropped) {
    ManualWorker worker;
    std::vector<int> order;
    // The answer of job 1 queues job 3 behind job 2, so finish runs 1, 2, 3 with each answer right
    // after its work and reports 3 jobs; a second finish has nothing to do.
    worker.run([&] { order.push_back(1); },
               [&] {
                   order.push_back(-1);
                   worker.run([&] { order.push_back(3); }, [&] { order.push_back(-3); });
               });
    worker.run([&] { order.push_back(2); }, [&] { order.push_back(-2); });
    // run only queues: nothing runs before finish.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(worker.pending(), 2u);
    EXPECT_EQ(worker.finish(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, -1, 2, -2, 3, -3}));
    EXPECT_EQ(worker.finish(), 0u);
}

} // namespace
} // namespace orvik
