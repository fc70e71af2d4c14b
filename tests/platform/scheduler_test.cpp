/*
 * Checks two schedulers that share the after, cancel and pending calls. ManualScheduler has its
 * own clock that moves only through advance and run_all, which lets the tests pin down the exact
 * order and time of each callback. QtScheduler fires its timers from the Qt event loop, so those
 * tests spin the loop for a bounded real time. after returns a TimerId that cancel takes, and
 * callbacks may schedule or cancel timers while a run is going on.
 */
#include "platform/scheduler.h"

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace orvik {
namespace {

using Log = std::vector<std::string>;

TEST(ManualSchedulerTest, RunsDueTimersInDueThenSchedulingOrder) {
    ManualScheduler scheduler;
    Log log;
    // Timers are added out of due order, so the run must sort them: by due time first, then by the
    // order of the after calls among equal times.
    scheduler.after(30, [&] { log.push_back("c30"); });
    scheduler.after(10, [&] { log.push_back("a10"); });
    scheduler.after(30, [&] { log.push_back("d30"); });
    // A negative delay is not an error; the timer runs on the first advance.
    scheduler.after(-5, [&] { log.push_back("neg"); });
    scheduler.after(10, [&] { log.push_back("b10"); });
    scheduler.after(31, [&] { log.push_back("late"); });

    // At 9 ms only the negative timer is due; the 10 ms timers wait.
    scheduler.advance(9);
    EXPECT_EQ(log, (Log{"neg"}));
    scheduler.advance(21); // the window ends exactly on the 30 ms timers: they run
    EXPECT_EQ(log, (Log{"neg", "a10", "b10", "c30", "d30"}));
    EXPECT_EQ(scheduler.now(), 30);
    // The 31 ms timer lies one past the window and stays queued.
    EXPECT_EQ(scheduler.pending(), 1u);
}

TEST(ManualSchedulerTest, CallbackSeesItsOwnDueTimeAndSchedulesRelativeToIt) {
    ManualScheduler scheduler;
    std::vector<std::int64_t> times;
    scheduler.after(40, [&] {
        // now() inside a callback is the callback's due time, 40, not the end of the window, 60.
        times.push_back(scheduler.now());
        // Scheduled from inside the run, a 0 ms timer is due at 40 and still runs within this
        // advance.
        scheduler.after(0, [&] { times.push_back(scheduler.now()); });
        scheduler.after(50, [&] { times.push_back(scheduler.now()); }); // due at 90, past the window
    });
    scheduler.after(45, [&] { times.push_back(scheduler.now()); });

    scheduler.advance(60);
    // The 0 ms timer scheduled at 40 runs before the one due at 45, inside the same advance.
    EXPECT_EQ(times, (std::vector<std::int64_t>{40, 40, 45}));
    // After the run the clock rests at the window's end, 60.
    EXPECT_EQ(scheduler.now(), 60);
    // 60 + 30 reaches 90 exactly, the due time of the 50 ms timer set at 40.
    scheduler.advance(30);
    EXPECT_EQ(times, (std::vector<std::int64_t>{40, 40, 45, 90}));
}

TEST(ManualSchedulerTest, CancelBeforeFiringAndFromAnotherCallback) {
    ManualScheduler scheduler;
    Log log;
    const TimerId cancelled = scheduler.after(5, [&] { log.push_back("cancelled"); });
    // later is captured by reference and assigned below, before the run, so the callback cancels
    // the real id.
    TimerId later = 0;
    const TimerId first = scheduler.after(10, [&] {
        log.push_back("first");
        scheduler.cancel(later);
    });
    later = scheduler.after(20, [&] { log.push_back("later"); });
    // Cancelled before it is due, this timer never runs.
    scheduler.cancel(cancelled);
    scheduler.cancel(9999); // unknown: nothing happens

    scheduler.advance(100);
    EXPECT_EQ(log, (Log{"first"}));
    scheduler.cancel(first); // already fired: nothing happens
    // Every timer either ran or was cancelled, so nothing is pending.
    EXPECT_EQ(scheduler.pending(), 0u);
}

TEST(ManualSchedulerTest, CallbackCancellingItselfOrATimerDueAtTheSameTime) {
    ManualScheduler scheduler;
    Log log;
    TimerId self = 0;
    TimerId twin = 0;
    // Both timers are due at 10; self runs first because it was scheduled first, and by cancelling
    // twin it stops a timer that is already due in the same advance.
    self = scheduler.after(10, [&] {
        scheduler.cancel(self); // already forgotten: must not disturb the run
        scheduler.cancel(twin);
        log.push_back("self");
    });
    twin = scheduler.after(10, [&] { log.push_back("twin"); });
    scheduler.advance(10);
    EXPECT_EQ(log, (Log{"self"}));
}

TEST(ManualSchedulerTest, RunAllStopsWhenIdleOrAtTheLimit) {
    ManualScheduler scheduler;
    int fired = 0;
    scheduler.after(100, [&] { ++fired; });
    scheduler.after(250, [&] { ++fired; });
    // Without a limit, run_all keeps running due timers until none is left.
    scheduler.run_all();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(scheduler.now(), 250); // idle: the clock stops at the last timer

    int ticks = 0;
    // tick re-arms itself 15 ms later each time, so the queue never empties and run_all must stop
    // at its limit.
    std::function<void()> tick = [&] {
        ++ticks;
        scheduler.after(15, tick);
    };
    scheduler.after(15, tick);
    // The limit counts from the current time: 250 + 1000 = 1250.
    scheduler.run_all(1000);
    EXPECT_EQ(ticks, 66); // every 15 ms from 265 to 1240
    // Ticks fall at 265, 280 and so on up to 1240, which makes (1240 - 265) / 15 + 1 = 66; the
    // clock stops at the limit, and the tick due at 1255 stays pending.
    EXPECT_EQ(scheduler.now(), 1250);
    EXPECT_EQ(scheduler.pending(), 1u);
}

// Runs the event loop until `done` holds or a short real-time bound passes.
template <class Done> void process_events_until(Done done) {
    // Polls the loop in slices of at most 5 ms and gives up after 2 s of real time, so a broken
    // scheduler fails the test instead of hanging it.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(QtSchedulerTest, FiresOnTheEventLoopInDueOrderWithCancelAndRearm) {
    QtScheduler scheduler;
    Log log;
    TimerId doomed = 0;
    scheduler.after(150, [&] { log.push_back("150"); });
    // The 0 ms callback runs first, cancels the 6 ms timer before it is due and arms another 0 ms
    // timer, which then runs ahead of the 150 ms one.
    scheduler.after(0, [&] {
        log.push_back("0");
        scheduler.cancel(doomed);
        scheduler.after(0, [&] { log.push_back("0+0"); });
    });
    doomed = scheduler.after(6, [&] { log.push_back("doomed"); });
    const TimerId cancelled = scheduler.after(3, [&] { log.push_back("cancelled"); });
    // Cancelling right after scheduling keeps the 3 ms timer from ever firing.
    scheduler.cancel(cancelled);
    EXPECT_TRUE(log.empty()); // nothing runs before the event loop does

    // pending() drops to zero once every timer has fired or been cancelled.
    process_events_until([&] { return scheduler.pending() == 0; });
    EXPECT_EQ(log, (Log{"0", "0+0", "150"}));
}

TEST(QtSchedulerTest, DestroyingTheSchedulerDropsItsTimers) {
    bool fired = false;
    {
        QtScheduler scheduler;
        // This 0 ms timer would fire on the first pass of the event loop, but its scheduler is
        // destroyed before the loop runs.
        scheduler.after(0, [&] { fired = true; });
    }
    QtScheduler witness;
    bool witnessed = false;
    // The witness timer is due later than the dropped one, so once it has fired, the dropped timer
    // would have fired too if it had survived.
    witness.after(1, [&] { witnessed = true; });
    process_events_until([&] { return witnessed; });
    EXPECT_TRUE(witnessed);
    EXPECT_FALSE(fired);
}

} // namespace
} // namespace orvik
