#include "services/backend/storage_service.h"

#include "platform/cloud.h"
#include "platform/log.h"
#include "toolkit/clock.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace StorageService {
namespace {

constexpr char cacheForOneYear[] = "public, max-age=31536000";
constexpr int downloadUrlAttempts = 5;
constexpr Duration retryStep = 200ms;

/// A failure is not passed on: the bucket may well take an upload from nobody.
Task<> ensureStorageAuth() {
    try {
        if (!component<FirebaseAuth>().hasCurrentUser())
            co_await component<FirebaseAuth>().signInAnonymously();
    } catch (const Failure& failure) {
        Log::warning("The anonymous sign-in failed: " + failure.message());
    }
}

/// The bucket to write to; empty for the default one.
QString resolvedStorage() {
    const QString bucket = component<FirebaseCore>().options().storageBucket;
    return bucket.isEmpty() || bucket.startsWith("gs://") ? bucket : "gs://" + bucket;
}

QString sanitizeStoragePath(QString path) {
    static const QRegularExpression forbidden{R"([#\[\]?*\\])"};
    QStringList segments;
    for (const QString& segment : path.replace(forbidden, "_").split('/')) {
        if (!segment.trimmed().isEmpty())
            segments << segment.trimmed();
    }
    return segments.join('/');
}

/// With its dot. The dot that starts a hidden file's name is none.
QString extensionOf(const QString& filePath) {
    const QString name = QFileInfo{filePath}.fileName();
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 ? name.mid(dot) : QString();
}

QString objectPath(const QString& folder, const QString& extension) {
    const QString name = QString::number(Clock::now().toMSecsSinceEpoch()) + extension;
    const QString cleanFolder = sanitizeStoragePath(folder);
    return cleanFolder.isEmpty() ? name : cleanFolder + '/' + name;
}

QString getContentType(const QString& extension) {
    static const QMap<QString, QString> types{
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".gif", "image/gif"},
        {".webp", "image/webp"},
        {".heic", "image/heic"},
        {".heif", "image/heif"},
        {".pdf", "application/pdf"},
        {".mp4", "video/mp4"},
        {".mov", "video/quicktime"},
    };
    return types.value(extension.toLower(), "application/octet-stream");
}

QByteArray contentOf(const QString& filePath) {
    QFile file{filePath};
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty())
        throw Failure{"The file is missing or empty"};
    return bytes;
}

void assertUploadSucceeded(const FirebaseStorage::Snapshot& snapshot) {
    using enum FirebaseStorage::Snapshot::State;
    if (snapshot.state != Success) {
        const QString state = snapshot.state == Canceled ? "canceled" : "error";
        throw Failure{"Upload ended in state " + state, Failure::Kind::Platform};
    }
    if (snapshot.bytesTransferred == 0)
        throw Failure{"Upload reported 0 bytes transferred", Failure::Kind::Platform};
}

/// A new object may take a moment to get its URL.
Task<QString> getDownloadUrlWithRetry(FirebaseStorage::Reference reference) {
    for (int attempt = 1;; ++attempt) {
        try {
            co_return co_await component<FirebaseStorage>().getDownloadUrl(reference);
        } catch (const Failure&) {
            if (attempt == downloadUrlAttempts)
                throw;
        }
        co_await Clock::delay(attempt * retryStep);
    }
}

} // namespace

Task<std::optional<QString>> uploadImage(QString filePath, QString folder) {
    co_await ensureStorageAuth();
    try {
        const QString extension = extensionOf(filePath);
        const FirebaseStorage::Reference reference{resolvedStorage(), objectPath(folder, extension)};
        const FirebaseStorage::Metadata metadata{cacheForOneYear, getContentType(extension)};
        assertUploadSucceeded(co_await component<FirebaseStorage>().putData(reference, contentOf(filePath), metadata));
        co_return co_await getDownloadUrlWithRetry(reference);
    } catch (const Failure& failure) {
        Log::failure("The upload failed: " + failure.message());
        co_return std::nullopt;
    }
}

} // namespace StorageService
