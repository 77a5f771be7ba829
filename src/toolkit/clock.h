#pragma once

#include "platform/task.h"

#include <QDateTime>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;
using Callback = std::function<void()>;

/// The only source of "now" and of timers, so that tests can advance time.
namespace Clock {
QDateTime now();
/// Time since the program started; unlike now() it never jumps.
Duration elapsed();
Task<> delay(Duration duration);
/// The timers and delays that have yet to fire.
size_t pendingCount();
/// Cancels every timer and abandons every delay: the application stops.
void cancelAll();
} // namespace Clock

/// Calls back once. Starting it again replaces the pending call, which makes it a debounce; destroying it cancels.
class Timer {
public:
    Timer() = default;
    ~Timer() { cancel(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void start(Duration delay, Callback callback);
    void cancel();
    bool isActive() const;

private:
    std::pair<Duration, quint64> m_ticket{};
};

/// While one exists, time stands still until it is advanced.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    Q_DISABLE_COPY_MOVE(ManualClock)

    /// Fires the timers that fall due, in order, and calls `afterEach` so that what they started can run.
    void advance(Duration duration, const Callback& afterEach);
};
