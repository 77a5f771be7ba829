#include "host/components/file_preferences.h"

#include "platform/log.h"

#include <QCborArray>
#include <QDir>
#include <QSaveFile>

#include <cstring>
#include <unistd.h>

namespace {

QCborValue encode(const Preferences::Value& value) {
    return std::visit(
        []<typename T>(const T& held) -> QCborValue {
            if constexpr (std::is_same_v<T, QStringList>)
                return QCborArray::fromStringList(held);
            else
                return held;
        },
        value);
}

std::optional<Preferences::Value> decode(const QCborValue& value) {
    switch (value.type()) {
    case QCborValue::String: return value.toString();
    case QCborValue::True:
    case QCborValue::False: return value.toBool();
    case QCborValue::Integer: return value.toInteger();
    case QCborValue::Double: return value.toDouble();
    case QCborValue::Array: return value.toVariant().toStringList();
    default: return std::nullopt;
    }
}

bool setAside(const QString& path) {
    for (int number = 1;; ++number) {
        const QString aside = path + ".damaged-" + QString::number(number);
        if (QFile::exists(aside))
            continue;
        const bool isMoved = QDir{}.rename(path, aside);
        Log::warning("The preferences cannot be read" + (isMoved ? "; they are kept as " + aside : QString{}));
        return isMoved;
    }
}

/// Nothing when an unreadable file is still in the way.
std::optional<QCborMap> load(const QString& path) {
    QFile file{path};
    if (!file.exists())
        return QCborMap{};
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // What a write of an earlier version left on a full disk: there is nothing in it to keep.
        if (bytes.isEmpty())
            return QCborMap{};
        QCborParserError parsing;
        const QCborValue content = QCborValue::fromCbor(bytes, &parsing);
        if (parsing.error == QCborError::NoError && content.isMap())
            return content.toMap();
    }
    return setAside(path) ? std::optional{QCborMap{}} : std::nullopt;
}

/// The system's reason when the file could not be replaced. A write that the buffer takes in fails only when the
/// buffer goes out, and commit() does not count a failure there: it would put an empty file in place of the one
/// there. So the bytes are flushed and synced first, each step checked, and a failed write is cancelled.
std::optional<QString> save(const QString& path, const QCborMap& values) {
    if (!QDir{}.mkpath(QFileInfo{path}.path()))
        return "Its folder cannot be made";
    QSaveFile file{path};
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytes = values.toCborValue().toCbor();
    std::optional<QString> reason;
    if (file.write(bytes) != bytes.size() || !file.flush())
        reason = file.errorString();
    else if (::fsync(file.handle()) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (!file.commit())
        reason = file.errorString();
    if (reason)
        file.cancelWriting(); // The new file goes with the object, and no commit can follow.
    return reason;
}

} // namespace

std::optional<Preferences::Value> FilePreferences::value(const QString& key) const {
    return decode(values().value(key));
}

void FilePreferences::set(const QString& key, const Value& value) {
    if (this->value(key) != value)
        write(key, encode(value));
}

void FilePreferences::remove(const QString& key) {
    if (values().contains(key))
        write(key, QCborValue{});
}

QStringList FilePreferences::keys() const {
    QStringList keys;
    for (const QCborValue& key : values().keys())
        keys << key.toString();
    return keys;
}

const QCborMap& FilePreferences::values() const {
    if (!m_values)
        m_values = load(m_path).value_or(QCborMap{});
    return *m_values;
}

void FilePreferences::write(const QString& key, const QCborValue& value) {
    // From the file, not from memory: a second window may have written other keys meanwhile.
    auto changed = load(m_path);
    if (changed && value.isUndefined())
        changed->remove(key);
    else if (changed)
        changed->insert(key, value);
    if (!changed)
        throw Failure{"The preferences could not be saved", Failure::Kind::Platform};
    if (const auto reason = save(m_path, *changed)) {
        // Once a run: on a full disk every change fails alike, and each caller tells of its own.
        if (!std::exchange(m_isFailureTold, true))
            Log::warning("The preferences could not be saved (" + *reason + "); " + m_path + " stays as it was");
        throw Failure{"The preferences could not be saved", Failure::Kind::Platform};
    }
    m_values = changed;
}
