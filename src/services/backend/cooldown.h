#pragma once

#include "toolkit/clock.h"

/// Whether the backend asked us to slow down.
bool isRateLimit(const Failure& failure);

/// Keeps a load from starting more than once in ten seconds, and holds its single retry after a rate limit.
class Cooldown {
public:
    /// False while the last start is too recent.
    bool tryStart();
    /// In two minutes, unless a retry is pending already.
    void retryLater(Callback retry);
    void cancelRetry() { m_retry.cancel(); }
    /// Cancels the retry and lets the next load start at once.
    void reset();

private:
    std::optional<Duration> m_lastStart;
    Timer m_retry;
};
