#include "services/design/pictures/picture_disk_cache.h"

#include "platform/log.h"
#include "toolkit/clock.h"

#include <QCryptographicHash>
#include <QStandardPaths>

namespace {

constexpr int maximumAgeInDays = 30;
constexpr auto privateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto privateFolder = privateFile | QFile::ExeOwner;
constexpr auto others =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QString fileNameOf(const QString& url) {
    return QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
}

qint64 oldestAllowed() {
    return Clock::now().addDays(-maximumAgeInDays).toMSecsSinceEpoch();
}

} // namespace

QString PictureDiskCache::standardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures";
}

PictureDiskCache::PictureDiskCache(qint64 capacityInBytes, const QString& folder)
    : m_capacity(capacityInBytes), m_folder(folder) {
    makeFolderPrivate();
    try {
        m_index = component<Sqlite>().open(m_folder.filePath("index.sqlite"));
    } catch (const Failure& failure) {
        if (failure.kind() != Failure::Kind::Unavailable)
            Log::warning("Pictures are not kept on disk: " + failure.message());
    }
    // The interface must not wait for the disk over data that can be fetched again.
    execute("PRAGMA synchronous = OFF");
    execute("CREATE TABLE IF NOT EXISTS pictures (name TEXT PRIMARY KEY, size INTEGER, stored_at INTEGER)");
    trim();
}

// Pictures of private chats are kept here, so nobody else may list or read them; folders of earlier versions were
// open to all. The folder's own modes are changed last, so that they tell whether its files are done.
void PictureDiskCache::makeFolderPrivate() {
    const QString path = m_folder.absolutePath();
    if (QDir{}.mkpath(QFileInfo{path}.path()) && QDir{}.mkdir(path, privateFolder))
        return;
    if (!(QFile::permissions(path) & others))
        return;
    for (const QString& name : m_folder.entryList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(m_folder.filePath(name), privateFile);
    QFile::setPermissions(path, privateFolder);
}

QByteArray PictureDiskCache::read(const QString& url) {
    const QString name = fileNameOf(url);
    if (execute("SELECT 1 FROM pictures WHERE name = ? AND stored_at >= ?", {name, oldestAllowed()}).isEmpty())
        return {};
    QFile file{m_folder.filePath(name)};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

void PictureDiskCache::write(const QString& url, const QByteArray& bytes) {
    const QString name = fileNameOf(url);
    // The entry comes first, so that no file is ever left that trim() does not know.
    execute("INSERT OR REPLACE INTO pictures VALUES (?, ?, ?)", {name, bytes.size(), Clock::now().toMSecsSinceEpoch()});
    QFile file{m_folder.filePath(name)};
    if (m_index && file.open(QIODevice::WriteOnly, privateFile) && (file.write(bytes) != bytes.size() || !file.flush()))
        file.remove();
    trim();
}

QList<QVariantList> PictureDiskCache::execute(const QString& statement, const QVariantList& arguments) {
    try {
        if (m_index)
            return m_index->execute(statement, arguments);
    } catch (const Failure& failure) {
        Log::warning("Pictures are no longer kept on disk: " + failure.message());
        m_index.reset();
    }
    return {};
}

void PictureDiskCache::trim() {
    const auto surplus =
        execute("SELECT name FROM"
                " (SELECT name, stored_at, SUM(size) OVER (ORDER BY rowid DESC) AS total FROM pictures)"
                " WHERE total > ? OR stored_at < ?",
            {m_capacity, oldestAllowed()});
    for (const QVariantList& row : surplus) {
        m_folder.remove(QFileInfo{row[0].toString()}.fileName());
        execute("DELETE FROM pictures WHERE name = ?", row);
    }
}
