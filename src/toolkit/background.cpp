#include "toolkit/background.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace {
int pending = 0;
}

void Background::run(std::function<void()> work, Callback done) {
    // The watcher lives on the interface thread and hears of the end there; with the application it goes, and so does
    // the wait for it.
    auto* watcher = new QFutureWatcher<void>{qApp};
    ++pending;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done();
        --pending;
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

int Background::pendingCount() {
    return pending;
}
