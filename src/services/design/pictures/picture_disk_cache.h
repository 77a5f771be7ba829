#pragma once

#include "platform/storage.h"

#include <QDir>

/// Copies of network pictures, bounded in size and age, in a folder that only the user can read. A damaged index is
/// set aside and made anew, once a run; where the index cannot be used at all the cache simply holds nothing.
class PictureDiskCache {
public:
    explicit PictureDiskCache(qint64 capacityInBytes = 64 * 1024 * 1024, const QString& folder = standardFolder());

    static QString standardFolder();

    /// Empty when there is no copy.
    QByteArray read(const QString& url);
    void write(const QString& url, const QByteArray& bytes);
    /// For a copy that turned out to be damaged.
    void remove(const QString& url);

private:
    void makeFolderPrivate();
    void openIndex();
    /// False when the index cannot be made anew; the cache then holds nothing for the rest of the run.
    bool makeIndexAnew(const Failure& damage);
    QList<QVariantList> execute(const QString& statement, const QVariantList& arguments = {});
    /// Removes the copies that are too old, and the oldest of those that exceed the capacity.
    void trim();

    qint64 m_capacity;
    QDir m_folder;
    std::unique_ptr<Database> m_index;
    bool m_isIndexMadeAnew = false;
};
