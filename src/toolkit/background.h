#pragma once

#include "platform/task.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <functional>

namespace Background {
/// Work that has started and whose result the interface thread has yet to take.
inline std::atomic<int> pendingWork = 0;
inline int pendingCount() {
    return pendingWork;
}
} // namespace Background

/// Runs the work on a thread of the pool and goes on with its result on the interface thread, so that decoding or
/// drawing a picture never holds up a frame. The work owns what it captured and touches nothing that the interface
/// uses.
template <typename T>
Task<T> inBackground(std::function<T()> work) {
    const Completer<T> completer;
    auto task = completer.task();
    ++Background::pendingWork;
    QThreadPool::globalInstance()->start([completer, work = std::move(work)]() mutable {
        T result = work();
        // Settled on the interface thread only; without an application the waiting task is abandoned.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [completer = std::move(completer), result = std::move(result)]() mutable {
                    --Background::pendingWork;
                    completer.complete(std::move(result));
                },
                Qt::QueuedConnection);
        }
    });
    return task;
}
