#pragma once

// These count the CPU time of the interface thread, which other work on the computer disturbs least.
#include "benchmarks/large_catalogue.h"
#include "journeys/journey.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <set>

inline double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

/// A field of /proc/self/status, in megabytes.
inline double statusMegabytes(const char* field) {
    QFile status{"/proc/self/status"};
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QString{status.readAll()}.section(field, 1).section("kB", 0, 0).toDouble() / 1024;
}

/// Starts the peak of the resident memory afresh from what is resident now.
inline void resetPeakMemory() {
    QFile references{"/proc/self/clear_refs"};
    if (references.open(QIODevice::WriteOnly))
        references.write("5");
}

/// The journeys' window and sandbox, driven by a benchmark in place of a test.
class Bench final : public Journey {
public:
    explicit Bench(benchmark::State& state) : m_state(state) {}

    using Journey::advance, Journey::clock, Journey::find, Journey::findAll, Journey::home, Journey::market,
        Journey::platform, Journey::release, Journey::releaseOldest, Journey::server, Journey::settle, Journey::show,
        Journey::startSignedIn, Journey::tap, Journey::window;

    void browse(int productCount) {
        growCatalogue(market, productCount);
        startSignedIn();
        advance(10s);
    }

    /// One iteration: from the cause to the painted frame. What follows later, such as pictures, is not counted.
    void timeFrame(const Callback& cause) {
        const double start = threadSeconds();
        cause();
        static_cast<ViewHost&>(window()).flush();
        QCoreApplication::sendPostedEvents(&window(), QEvent::UpdateRequest);
        const double seconds = threadSeconds() - start;
        m_state.SetIterationTime(seconds);
        m_frames.insert(seconds * 1000);
        // Each frame in turn, to tell a steady cost from one slow case: TILVANA_BENCHMARK_FRAMES=1.
        if (qEnvironmentVariableIsSet("TILVANA_BENCHMARK_FRAMES"))
            std::fprintf(stderr, "frame %.2f ms\n", seconds * 1000);
        m_state.counters["fastest_ms"] = *m_frames.begin();
        m_state.counters["slowest_ms"] = *m_frames.rbegin();
        settle();
    }

    /// Starts anew, up to the moment at which the backend has the first catalogue ready to send: its own, or `reply`.
    void startUntilTheReplyIsDue(std::optional<Reply> reply = {}) {
        server.script("GET /api/products", {.reply = std::move(reply), .delivery = Delivery::Held});
        start();
        malloc_trim(0); // A first load has to get its memory from the system.
    }

private:
    void TestBody() override {}

    benchmark::State& m_state;
    std::set<double> m_frames;
};
