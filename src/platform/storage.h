#pragma once

#include "platform/component_registry.h"
#include "platform/task.h"

#include <QVariant>

#include <optional>
#include <variant>

/// The key-value preferences store. A key that is missing or holds another type reads as nothing; a write that
/// cannot be saved fails and changes nothing.
class Preferences : public Component {
public:
    static constexpr char key[] = "preferences";
    using Value = std::variant<QString, bool, qint64, double, QStringList>;

    virtual std::optional<Value> value(const QString& key) const = 0;
    virtual void set(const QString& key, const Value& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual QStringList keys() const = 0;

    std::optional<QString> getString(const QString& key) const { return get<QString>(key); }
    std::optional<bool> getBool(const QString& key) const { return get<bool>(key); }
    std::optional<qint64> getInt(const QString& key) const { return get<qint64>(key); }
    std::optional<double> getDouble(const QString& key) const { return get<double>(key); }
    std::optional<QStringList> getStringList(const QString& key) const { return get<QStringList>(key); }

private:
    template <typename T>
    std::optional<T> get(const QString& key) const {
        const auto stored = value(key);
        return stored && std::holds_alternative<T>(*stored) ? std::optional{std::get<T>(*stored)} : std::nullopt;
    }
};

/// The system's store for secrets. Without a keyring every operation fails as Unavailable: there is no plain fallback.
class SecureStore : public Component {
public:
    static constexpr char key[] = "secure_store";

    virtual Task<std::optional<QString>> read(QString key) = 0;
    virtual Task<> write(QString key, QString value) = 0;
    /// Removing a key that is not there succeeds.
    virtual Task<> remove(QString key) = 0;
};

class Database {
public:
    virtual ~Database() = default;
    /// Runs one statement with its "?" bound to the arguments and returns the rows. A file that is damaged, or is no
    /// database, fails as Format.
    virtual QList<QVariantList> execute(const QString& statement, const QVariantList& arguments = {}) = 0;
};

class Sqlite : public Component {
public:
    static constexpr char key[] = "sqlite";

    /// Creates the file when it is missing. The file and its journals are the user's only.
    virtual std::unique_ptr<Database> open(const QString& path) = 0;
};
