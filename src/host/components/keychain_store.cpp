#include "host/components/keychain_store.h"

#include <qt6keychain/keychain.h>

namespace {

constexpr char service[] = "Tilvana";

Failure failureOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::CouldNotDeleteEntry:
        return Failure{"The keyring refused: " + job.errorString(), Failure::Kind::Platform};
    default:
        // A session without a Secret Service is reported as OtherError, not as NoBackendAvailable.
        return Failure{"No keyring is available: " + job.errorString(), Failure::Kind::Unavailable};
    }
}

/// Gives the secret when the job reads one that exists. The job deletes itself.
Task<std::optional<QString>> run(QKeychain::Job* job, const QString& key) {
    const Completer<std::optional<QString>> outcome;
    QObject::connect(job, &QKeychain::Job::finished, [job, outcome] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            return outcome.fail(failureOf(*job));
        const auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(job);
        const bool isFound = reading && job->error() == QKeychain::NoError;
        outcome.complete(isFound ? std::optional{reading->textData()} : std::nullopt);
    });
    job->setKey(key);
    job->setInsecureFallback(false);
    job->start();
    return outcome.task();
}

} // namespace

Task<std::optional<QString>> KeychainStore::read(QString key) {
    return run(new QKeychain::ReadPasswordJob{service}, key);
}

Task<> KeychainStore::write(QString key, QString value) {
    auto* job = new QKeychain::WritePasswordJob{service};
    job->setTextData(value);
    co_await run(job, key);
}

Task<> KeychainStore::remove(QString key) {
    co_await run(new QKeychain::DeletePasswordJob{service}, key);
}
