#include "support/waiting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

void processEvents() {
    // Some dispatchers report work that they always have, so the number of rounds is bounded.
    for (int round = 0; round < 100; ++round) {
        const bool worked = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!worked)
            break;
    }
}

void waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer patience{60s};
    // The condition may depend on the sandbox's threads, which wake nobody.
    QTimer wakeUp;
    wakeUp.start(2ms);
    for (processEvents(); !condition(); processEvents()) {
        if (patience.hasExpired())
            throw std::runtime_error{"What the test waits for never happened"};
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
