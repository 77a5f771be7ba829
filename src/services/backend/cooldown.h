#pragma once

#include "toolkit/clock.h"

/// Whether the backend asked us to slow down.
bool isRateLimit(const Failure& failure);

/// Keeps a load from starting more than once in ten seconds, and holds its single retry after a rate limit.
class Cooldown {
public:
    /// `name` leads the console line that tells of a start refused.
    explicit Cooldown(QString name) : m_name(std::move(name)) {}

    /// False, and told on the console, while the last start is too recent.
    bool allowsStart() const;
    void start() { m_lastStart = Clock::elapsed(); }
    bool tryStart();
    /// In two minutes, unless a retry is pending already.
    void retryLater(Callback retry);
    void cancelRetry() { m_retry.cancel(); }
    /// Cancels the retry and lets the next load start at once.
    void reset();

private:
    QString m_name;
    std::optional<Duration> m_lastStart;
    Timer m_retry;
};
