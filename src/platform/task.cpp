#include "platform/task.h"

#include "platform/log.h"

#include <QCoreApplication>

namespace {

QCoro::Task<> supervise(Task<> task, [[maybe_unused]] std::shared_ptr<const void> owner) {
    try {
        co_await task;
    } catch (const Abandoned&) {
    } catch (const std::exception& error) {
        Log::failure("Unhandled failure: " + QString::fromUtf8(error.what()));
    }
}

} // namespace

void spawn(Task<> task, std::shared_ptr<const void> owner) {
    supervise(std::move(task), std::move(owner));
}

void detail::resumeFromEventLoop(std::coroutine_handle<> coroutine) {
    if (qApp)
        QMetaObject::invokeMethod(qApp, [coroutine] { coroutine.resume(); }, Qt::QueuedConnection);
}
