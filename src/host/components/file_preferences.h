#pragma once

#include "platform/storage.h"

#include <QCborMap>

/// Preferences in one file that only the user can read. It is CBOR, which keeps every type apart, also 2 from 2.0.
/// Each write replaces the file atomically, and one that does not reach the disk whole (a full disk) fails and leaves
/// the file as it was. A file that cannot be read is set aside as "<name>.damaged-<n>"; an empty one holds nothing to
/// keep and reads as no preferences.
class FilePreferences : public Preferences {
public:
    explicit FilePreferences(QString path) : m_path(std::move(path)) {}

    std::optional<Value> value(const QString& key) const override;
    void set(const QString& key, const Value& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;

private:
    const QCborMap& values() const;
    /// An undefined value removes the key.
    void write(const QString& key, const QCborValue& value);

    QString m_path;
    mutable std::optional<QCborMap> m_values;
    bool m_isFailureTold = false;
};
