#include "toolkit/clock.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <map>

namespace {

/// When a call is due, and a serial number that orders calls due together.
using Ticket = std::pair<Duration, quint64>;

struct ManualTime {
    Duration elapsed;
    QDateTime origin;
};

std::optional<ManualTime> manualTime;

std::map<Ticket, Callback>& pendingCalls() {
    static std::map<Ticket, Callback> calls;
    return calls;
}

bool isDue(Duration time) {
    return !pendingCalls().empty() && pendingCalls().begin()->first.first <= time;
}

void fireNext() {
    try {
        pendingCalls().extract(pendingCalls().begin()).mapped()();
    } catch (const std::exception& error) {
        // It must not cross Qt's event loop, which would end the program.
        Log::failure("Error in a timer: " + QString::fromUtf8(error.what()));
    }
}

/// One system timer serves all calls, and stands still while there are none.
void setAlarm() {
    static QPointer<QTimer> alarm;
    if (!alarm && qApp) {
        alarm = new QTimer(qApp);
        alarm->setSingleShot(true);
        alarm->setTimerType(Qt::PreciseTimer);
        alarm->callOnTimeout([] {
            for (const Duration now = Clock::elapsed(); isDue(now);)
                fireNext();
            setAlarm();
        });
    }
    if (!alarm)
        return;
    if (manualTime || pendingCalls().empty())
        alarm->stop();
    else
        alarm->start(std::max(0ms, pendingCalls().begin()->first.first - Clock::elapsed()));
}

Ticket schedule(Duration delay, Callback callback) {
    static quint64 serial = 0;
    const Ticket ticket{Clock::elapsed() + delay, ++serial};
    pendingCalls().emplace(ticket, std::move(callback));
    setAlarm();
    return ticket;
}

} // namespace

QDateTime Clock::now() {
    return manualTime ? manualTime->origin.addMSecs(manualTime->elapsed.count()) : QDateTime::currentDateTime();
}

Duration Clock::elapsed() {
    static const auto start = std::chrono::steady_clock::now();
    return manualTime ? manualTime->elapsed
                      : std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start);
}

Task<> Clock::delay(Duration duration) {
    const Completer<> completer;
    schedule(duration, [completer] { completer.complete(); });
    return completer.task();
}

size_t Clock::pendingCount() {
    return pendingCalls().size();
}

void Clock::cancelAll() {
    // Emptied first, because dropping a callback can destroy a Timer.
    std::exchange(pendingCalls(), {});
    setAlarm();
}

void Timer::start(Duration delay, Callback callback) {
    cancel();
    m_ticket = schedule(delay, std::move(callback));
}

void Timer::cancel() {
    if (pendingCalls().extract(m_ticket))
        setAlarm();
}

bool Timer::isActive() const {
    return pendingCalls().contains(m_ticket);
}

ManualClock::ManualClock() {
    manualTime = ManualTime{0ms, QDateTime::currentDateTime()};
    Clock::cancelAll();
}

ManualClock::~ManualClock() {
    Clock::cancelAll();
    manualTime.reset();
}

void ManualClock::advance(Duration duration, const Callback& afterEach) {
    const Duration end = manualTime->elapsed + duration;
    while (isDue(end)) {
        manualTime->elapsed = pendingCalls().begin()->first.first;
        fireNext();
        afterEach();
    }
    manualTime->elapsed = end;
}
