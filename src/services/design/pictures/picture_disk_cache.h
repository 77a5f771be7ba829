#pragma once

#include "platform/storage.h"

#include <QDir>

/// Copies of network pictures, bounded in size and age, in a folder that only the user can read. Where the index
/// cannot be used it simply holds nothing.
class PictureDiskCache {
public:
    explicit PictureDiskCache(qint64 capacityInBytes = 64 * 1024 * 1024, const QString& folder = standardFolder());

    static QString standardFolder();

    /// Empty when there is no copy.
    QByteArray read(const QString& url);
    void write(const QString& url, const QByteArray& bytes);

private:
    void makeFolderPrivate();
    QList<QVariantList> execute(const QString& statement, const QVariantList& arguments = {});
    /// Removes the copies that are too old, and the oldest of those that exceed the capacity.
    void trim();

    qint64 m_capacity;
    QDir m_folder;
    std::unique_ptr<Database> m_index;
};
