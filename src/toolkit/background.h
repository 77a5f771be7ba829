#pragma once

#include "platform/task.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <thread>

namespace Background {

namespace detail {
/// Raised whenever the application stops: work that began before gives its waiting task no result.
inline std::atomic<int> generation = 0;
/// Work whose result has yet to be handed to the interface thread.
inline std::atomic<int> running = 0;
/// Work that has started and whose result the interface thread has yet to take.
inline std::atomic<int> pending = 0;
} // namespace detail

inline int pendingCount() {
    return detail::pending;
}

/// Abandons the tasks that wait for work on other threads, once that work has ended: the application stops. Work that
/// waits on the network ends within a second, since Http::abandonAll() ends its downloads.
inline void abandonAll() {
    ++detail::generation;
    for (int waited = 0; detail::running > 0 && waited < 3000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
}

} // namespace Background

/// Runs the work on a thread of the pool and goes on with its result on the interface thread, so that downloading or
/// decoding a picture never holds up a frame. The work owns what it captured, touches nothing that the interface
/// uses, and throws nothing.
template <typename T>
Task<T> inBackground(std::function<T()> work, QThreadPool& pool = *QThreadPool::globalInstance()) {
    using namespace Background::detail;
    const Completer<T> completer;
    auto task = completer.task();
    ++pending;
    ++running;
    pool.start([completer, work = std::move(work), started = generation.load()]() mutable {
        T result = work();
        // Settled on the interface thread only. After an abandonment, or without an application, the completer goes
        // unsettled, which abandons the waiting task.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [completer = std::move(completer), result = std::move(result), started]() mutable {
                    --pending;
                    if (started == generation)
                        completer.complete(std::move(result));
                },
                Qt::QueuedConnection);
        } else {
            --pending;
        }
        --running;
    });
    return task;
}
