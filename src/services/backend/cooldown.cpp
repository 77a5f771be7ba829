#include "services/backend/cooldown.h"

#include "platform/log.h"

namespace {
constexpr Duration shortestGap = 10s;
constexpr Duration retryDelay = 120s;
} // namespace

bool isRateLimit(const Failure& failure) {
    return failure.text().contains("429") || failure.text().contains("Too many requests");
}

bool Cooldown::tryStart() {
    const Duration now = Clock::elapsed();
    if (m_lastStart && now - *m_lastStart < shortestGap) {
        Log::line("⏳", QString{"Rate limited: Last load was %1s ago"}.arg((now - *m_lastStart) / 1s));
        return false;
    }
    m_lastStart = now;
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
