#include "services/design/pictures/picture_disk_cache.h"

#include "platform/log.h"
#include "toolkit/clock.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int maximumAgeInDays = 30;
constexpr auto privateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto privateFolder = privateFile | QFile::ExeOwner;
constexpr auto others =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr char indexName[] = "index.sqlite";
constexpr char asideSuffix[] = ".damaged";

QString fileNameOf(const QString& url) {
    return QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool isCopyName(const QString& name) {
    static const QRegularExpression form{"^[0-9a-f]{64}$"};
    return form.match(name).hasMatch();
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
        openIndex();
    } catch (const Failure& failure) {
        m_index.reset();
        if (failure.kind() == Failure::Kind::Format)
            makeIndexAnew(failure);
        else if (failure.kind() != Failure::Kind::Unavailable)
            Log::warning("Pictures are not kept on disk: " + failure.message());
    }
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

void PictureDiskCache::openIndex() {
    m_index = component<Sqlite>().open(m_folder.filePath(indexName));
    // The interface must not wait for the disk over data that can be fetched again.
    m_index->execute("PRAGMA synchronous = OFF");
    m_index->execute("CREATE TABLE IF NOT EXISTS pictures (name TEXT PRIMARY KEY, size INTEGER, stored_at INTEGER)");
}

// The damaged file is kept beside the new one, in place of one set aside before. The copies go with it: the new
// index does not know them, so nothing would bound them.
bool PictureDiskCache::makeIndexAnew(const Failure& damage) {
    m_index.reset();
    if (std::exchange(m_isIndexMadeAnew, true)) {
        Log::warning("Pictures are no longer kept on disk: " + damage.message());
        return false;
    }
    const QString index = m_folder.filePath(indexName), aside = index + asideSuffix;
    // A journal left beside the new index would be played into it, so the journals go first.
    for (const QString suffix : {"-journal", "-wal", "-shm", ""}) {
        QFile::remove(aside + suffix);
        if (QFile::exists(index + suffix) && !QFile::rename(index + suffix, aside + suffix)) {
            Log::warning("Pictures are not kept on disk: their index is damaged and cannot be set aside");
            return false;
        }
    }
    for (const QString& name : m_folder.entryList(QDir::Files)) {
        if (isCopyName(name))
            m_folder.remove(name);
    }
    try {
        openIndex();
    } catch (const Failure& failure) {
        m_index.reset();
        Log::warning("Pictures are not kept on disk: " + failure.message());
        return false;
    }
    Log::warning("The index of the pictures on disk was damaged (" + damage.message() + "); it is kept as " + aside
        + " and made anew");
    return true;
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

void PictureDiskCache::remove(const QString& url) {
    const QString name = fileNameOf(url);
    m_folder.remove(name);
    execute("DELETE FROM pictures WHERE name = ?", {name});
}

// A statement that meets a damaged index runs once more on the new one, so that write() never leaves a file that
// the index does not know.
QList<QVariantList> PictureDiskCache::execute(const QString& statement, const QVariantList& arguments) {
    while (m_index) {
        try {
            return m_index->execute(statement, arguments);
        } catch (const Failure& failure) {
            if (failure.kind() == Failure::Kind::Format) {
                makeIndexAnew(failure);
            } else {
                Log::warning("Pictures are no longer kept on disk: " + failure.message());
                m_index.reset();
            }
        }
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
