/*
 * QtScheduler runs each callback once from a QObject timer, mapping its own ids to Qt timer ids
 * and back. ManualScheduler fires callbacks from a virtual clock that tests move by hand.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include <QTimerEvent>

namespace orvik {

TimerId QtScheduler::after(int ms, std::function<void()> fn) {
    const TimerId id = next_id_++;
    const int qt_timer = startTimer(std::max(ms, 0), Qt::PreciseTimer);
    pending_.emplace(id, Pending{qt_timer, std::move(fn)});
    by_qt_timer_.emplace(qt_timer, id);
    return id;
}

void QtScheduler::cancel(TimerId id) {
    const auto it = pending_.find(id);
    if (it == pending_.end())
        return;
    killTimer(it->second.qt_timer);
    by_qt_timer_.erase(it->second.qt_timer);
    pending_.erase(it);
}

// The timer is killed and both entries are erased before fn runs, so it fires once and fn may
// schedule or cancel freely.
void QtScheduler::timerEvent(QTimerEvent* event) {
    const auto found = by_qt_timer_.find(event->timerId());
    if (found == by_qt_timer_.end())
        return;
    const auto it = pending_.find(found->second);
    auto fn = std::move(it->second.fn);
    killTimer(event->timerId());
    by_qt_timer_.erase(found);
    pending_.erase(it);
    fn();
}

TimerId ManualScheduler::after(int ms, std::function<void()> fn) {
    const TimerId id = next_id_++;
    // Equal due times fire in order of id, that is, in scheduling order.
    timers_.emplace(std::pair{now_ + std::max(ms, 0), id}, std::move(fn));
    return id;
}

void ManualScheduler::cancel(TimerId id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void ManualScheduler::advance(std::int64_t ms) {
    const std::int64_t end = now_ + std::max<std::int64_t>(ms, 0);
    while (!timers_.empty() && timers_.begin()->first.first <= end) {
        auto node = timers_.extract(timers_.begin());
        // Callbacks see now_ at their due time. Starting from 0, advance(100) fires a timer at 30;
        // if that timer calls after(50), the new timer lands at 80 and fires in this same call.
        now_ = node.key().first;
        node.mapped()();
    }
    now_ = end;
}

void ManualScheduler::run_all(std::int64_t limit_ms) {
    const std::int64_t end = now_ + std::max<std::int64_t>(limit_ms, 0);
    while (!timers_.empty() && timers_.begin()->first.first <= end)
        advance(timers_.begin()->first.first - now_);
    // With nothing left, now_ stays at the time of the last timer fired.
    if (!timers_.empty())
        now_ = end;
}

} // namespace orvik
