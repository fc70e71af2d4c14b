#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include <QObject>

namespace orvik {

using TimerId = std::uint64_t;

// One-shot timers on the event loop. Game timing goes through this and nothing else, so tests
// can run every delay in virtual time. A timer is forgotten before its callback runs, so the
// callback may schedule new timers or cancel any other one.
class Scheduler {
  public:
    virtual ~Scheduler() = default;
    // A negative delay counts as 0.
    virtual TimerId after(int ms, std::function<void()> fn) = 0;
    // Cancelling an unknown or already fired timer does nothing.
    virtual void cancel(TimerId id) = 0;
};

// Each pending timer is a precise Qt timer of this object, so no timer object is created or
// destroyed while its own signal is being delivered.
class QtScheduler final : public QObject, public Scheduler {
  public:
    QtScheduler() = default;
    TimerId after(int ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;
    std::size_t pending() const { return pending_.size(); }

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Pending {
        int qt_timer;
        std::function<void()> fn;
    };
    std::map<TimerId, Pending> pending_;
    std::map<int, TimerId> by_qt_timer_;
    TimerId next_id_ = 1;
};

// Virtual time for tests: nothing runs until advance() moves the clock past a timer's due time.
class ManualScheduler final : public Scheduler {
  public:
    TimerId after(int ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Runs every timer due within the next `ms`, in due order (ties in scheduling order),
    // including timers those callbacks schedule inside the window. While a callback runs, now()
    // is its due time.
    void advance(std::int64_t ms);
    // Advances until no timer is pending, or `limit_ms` of virtual time have passed.
    void run_all(std::int64_t limit_ms = 600'000);
    std::int64_t now() const { return now_; }
    std::size_t pending() const { return timers_.size(); }

  private:
    // Keyed by (due time, id): ids grow, so ties run in scheduling order.
    std::map<std::pair<std::int64_t, TimerId>, std::function<void()>> timers_;
    std::int64_t now_ = 0;
    TimerId next_id_ = 1;
};

} // namespace orvik
