#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace orvik {

using TimerId = std::uint64_t;

// One-shot timers on the event loop. Game timing goes through this and nothing else, so tests
// can run every delay in virtual time.
class Scheduler {
  public:
    virtual ~Scheduler() = default;
    virtual TimerId after(int ms, std::function<void()> fn) = 0;
    // Cancelling an unknown or already fired timer does nothing.
    virtual void cancel(TimerId id) = 0;
};

class QtScheduler final : public Scheduler {
  public:
    QtScheduler();
    ~QtScheduler() override;
    TimerId after(int ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

  private:
    struct Pending;
    std::map<TimerId, std::unique_ptr<Pending>> pending_;
    TimerId next_id_ = 1;
};

// Virtual time for tests: nothing runs until advance() moves the clock past a timer's due time.
class ManualScheduler final : public Scheduler {
  public:
    TimerId after(int ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Runs every timer due within the next `ms`, in due order (ties in scheduling order),
    // including timers those callbacks schedule inside the window.
    void advance(std::int64_t ms);
    // Advances until no timer is pending, or `limit_ms` of virtual time have passed.
    void run_all(std::int64_t limit_ms = 600'000);
    std::int64_t now() const { return now_; }
    std::size_t pending() const { return timers_.size(); }

  private:
    struct Timer {
        std::int64_t due;
        std::function<void()> fn;
    };
    std::map<std::pair<std::int64_t, TimerId>, Timer> timers_;
    std::int64_t now_ = 0;
    TimerId next_id_ = 1;
};

} // namespace orvik
