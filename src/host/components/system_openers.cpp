#include "host/components/system_openers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTimer>

namespace {

enum class Handler { Known, None, Unknown };

/// On Linux a launch counts as done once xdg-open runs, whether or not it finds an application, so we ask first.
Task<Handler> handlerFor(const QFileInfo& file) {
    const Completer<Handler> answer;
    auto* query = new QProcess{qApp};
    QObject::connect(query, &QProcess::finished, [query, answer] {
        answer.complete(query->readAllStandardOutput().trimmed().isEmpty() ? Handler::None : Handler::Known);
        query->deleteLater();
    });
    QObject::connect(query, &QProcess::errorOccurred, [query, answer] {
        answer.complete(Handler::Unknown);
        query->deleteLater();
    });
    query->start("xdg-mime", {"query", "default", QMimeDatabase{}.mimeTypeForFile(file).name()});
    return answer.task();
}

} // namespace

bool SystemUrlOpener::canOpen(const QUrl& url) const {
    return url.isValid() && QStringList{"http", "https", "mailto", "tel"}.contains(url.scheme());
}

bool SystemUrlOpener::open(const QUrl& url) {
    return canOpen(url) && QDesktopServices::openUrl(url);
}

// Qt's own opening counts as done once the launcher runs, so we run it ourselves and read its exit status.
Task<bool> SystemUrlOpener::openAndConfirm(QUrl url) {
    if (!canOpen(url))
        co_return false;
    const Completer<bool> verdict;
    auto* launch = new QProcess{qApp};
    launch->setStandardOutputFile(QProcess::nullDevice());
    launch->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launch, &QProcess::finished, [launch, verdict](int code, QProcess::ExitStatus status) {
        verdict.complete(status == QProcess::NormalExit && code == 0);
        launch->deleteLater();
    });
    QObject::connect(launch, &QProcess::errorOccurred, [launch, verdict](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        verdict.complete(false);
        launch->deleteLater();
    });
    QTimer::singleShot(m_patience, launch, [verdict] { verdict.complete(true); });
    launch->start(m_launcher, {QString::fromUtf8(url.toEncoded())});
    co_return co_await verdict.task();
}

Task<FileOpener::Result> SystemFileOpener::open(QString path) {
    const QFileInfo file{path};
    if (!file.isFile() || !file.isReadable())
        co_return Result::Failed;
    const Handler handler = co_await handlerFor(file);
    if (handler != Handler::None && m_launch(QUrl::fromLocalFile(file.absoluteFilePath())))
        co_return Result::Opened;
    co_return handler == Handler::Known ? Result::Failed : Result::NoApplication;
}
