#include "services/backend/cooldown.h"

#include "platform/log.h"

namespace {
constexpr Duration shortestGap = 10s;
constexpr Duration retryDelay = 120s;
} // namespace

bool isRateLimit(const Failure& failure) {
    return failure.text().contains("429") || failure.text().contains("Too many requests");
}

bool Cooldown::allowsStart() const {
    const Duration since = Clock::elapsed() - m_lastStart.value_or(-shortestGap);
    if (since >= shortestGap)
        return true;
    Log::line("⏳",
        QString{"%1: Last load was %2s ago, cooldown is %3s"}.arg(m_name).arg(since / 1s).arg(shortestGap / 1s));
    return false;
}

bool Cooldown::tryStart() {
    if (!allowsStart())
        return false;
    start();
    return true;
}

void Cooldown::retryLater(Callback retry) {
    if (!m_retry.isActive())
        m_retry.start(retryDelay, std::move(retry));
}

void Cooldown::reset() {
    cancelRetry();
    m_lastStart.reset();
}
