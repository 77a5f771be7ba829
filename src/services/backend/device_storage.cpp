#include "services/backend/device_storage.h"

#include "platform/desktop.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "toolkit/clock.h"

namespace DeviceStorage {
namespace {

constexpr std::array credentialKeys{"stored_password", "auth_token", "access_token", "refresh_token"};

bool isCredential(const QString& key) {
    return std::ranges::find(credentialKeys, key) != credentialKeys.end();
}

QString queryDeviceId() {
    try {
        return component<DeviceInfo>().systemGUID().value_or("macos_unknown");
    } catch (const Failure& failure) {
        Log::warning("The device id could not be read: " + failure.message());
        return "fallback_" + QString::number(Clock::now().toMSecsSinceEpoch());
    }
}

QString getKey(const QString& key) {
    return key + '_' + getDeviceId();
}

/// A key holds one kind of value, so one of the other kind is damage that its caller has to hear of.
template <typename T>
std::optional<T> readPlain(const QString& scopedKey) {
    const auto stored = component<Preferences>().value(scopedKey);
    if (!stored)
        return std::nullopt;
    if (!std::holds_alternative<T>(*stored))
        throw Failure{scopedKey + " holds another kind of value", Failure::Kind::Format};
    return std::get<T>(*stored);
}

/// Not scoped to the device, since it holds whole keys of the secure store.
constexpr char pendingRemovalsKey[] = "secrets_to_remove";
/// What could not be noted in the preferences: it is still removed in this run, and still told of.
QStringList unnotedRemovals;

QStringList pendingRemovals() {
    QStringList pending = unnotedRemovals;
    try {
        for (const QString& key : component<Preferences>().getStringList(pendingRemovalsKey).value_or(QStringList{})) {
            if (!pending.contains(key))
                pending << key;
        }
    } catch (const Failure& failure) {
        Log::warning("The entries of the secure store left to remove could not be read: " + failure.message());
    }
    return pending;
}

void notePending(const QStringList& pending) {
    unnotedRemovals.clear();
    try {
        if (pending.isEmpty())
            component<Preferences>().remove(pendingRemovalsKey);
        else
            component<Preferences>().set(pendingRemovalsKey, pending);
    } catch (const Failure& failure) {
        unnotedRemovals = pending;
        Log::failure("Entries of the secure store that are left to remove could not be noted: " + failure.message());
    }
}

/// Tries every key, and then fails as the first one did that could not be removed.
Task<> removeEach(QStringList plainKeys, QStringList secureKeys) {
    std::optional<Failure> firstFailure;
    for (const QString& key : plainKeys) {
        try {
            component<Preferences>().remove(key);
        } catch (const Failure& failure) {
            firstFailure = firstFailure.value_or(failure);
        }
    }
    try {
        co_await removeSecrets(secureKeys);
    } catch (const Failure& failure) {
        firstFailure = firstFailure.value_or(failure);
    }
    if (firstFailure)
        throw *firstFailure;
}

} // namespace

QString getDeviceId() {
    static std::optional<QString> cachedDeviceId;
    if (!cachedDeviceId) {
        cachedDeviceId = queryDeviceId();
        Log::info("Device id: " + *cachedDeviceId);
    }
    return *cachedDeviceId;
}

Task<std::optional<QString>> getString(QString key) {
    if (!isCredential(key))
        co_return readPlain<QString>(getKey(key));
    co_await finishRemovals(); // Or it would read what a sign-out left behind.
    if (auto secret = co_await component<SecureStore>().read(getKey(key)))
        co_return secret;
    const auto leftInPlainText = readPlain<QString>(getKey(key));
    if (leftInPlainText)
        co_await setString(key, *leftInPlainText);
    co_return leftInPlainText;
}

Task<> setString(QString key, QString value) {
    if (isCredential(key)) {
        co_await finishRemovals(); // Or they would remove it later.
        co_await component<SecureStore>().write(getKey(key), value);
        component<Preferences>().remove(getKey(key));
    } else {
        component<Preferences>().set(getKey(key), value);
    }
    Log::line("💾", "Stored " + getKey(key));
}

bool getBool(const QString& key) {
    return readPlain<bool>(getKey(key)).value_or(false);
}

void setBool(const QString& key, bool value) {
    component<Preferences>().set(getKey(key), value);
    Log::line("💾", "Stored " + getKey(key) + (value ? ": true" : ": false"));
}

Task<> remove(QString key) {
    const QStringList keys{getKey(key)};
    co_await removeEach(keys, isCredential(key) ? keys : QStringList{});
    Log::line("🗑️", "Removed " + getKey(key));
}

Task<> clearAll() {
    QStringList plainKeys = component<Preferences>().keys();
    plainKeys.removeIf([suffix = getKey("")](const QString& key) { return !key.endsWith(suffix); });
    QStringList secureKeys;
    for (const char* key : credentialKeys)
        secureKeys << getKey(key);
    co_await removeEach(plainKeys, secureKeys);
    Log::line("🗑️", QString("Removed %1 preferences of device %2").arg(plainKeys.size()).arg(getDeviceId()));
}

Task<> removeSecrets(QStringList secureKeys) {
    for (qsizetype index = 0; index < secureKeys.size(); ++index) {
        try {
            co_await component<SecureStore>().remove(secureKeys[index]);
        } catch (const Failure&) {
            // The rest would fail as this one did, each after a prompt of its own.
            removeLater(secureKeys.mid(index));
            throw;
        }
    }
}

void removeLater(const QStringList& secureKeys) {
    QStringList pending = pendingRemovals();
    for (const QString& key : secureKeys) {
        if (!pending.contains(key))
            pending << key;
    }
    notePending(pending);
    Log::warning(QString("%1 entries of the secure store are left to remove").arg(secureKeys.size()));
}

Task<> finishRemovals() {
    const QStringList pending = pendingRemovals();
    if (pending.isEmpty())
        co_return;
    for (const QString& key : pending)
        co_await component<SecureStore>().remove(key);
    // What was noted meanwhile stays noted.
    QStringList left = pendingRemovals();
    left.removeIf([&pending](const QString& key) { return pending.contains(key); });
    notePending(left);
    Log::line("🗑️", QString("Removed %1 entries of the secure store that were left").arg(pending.size()));
}

bool hasPendingRemovals() {
    return !pendingRemovals().isEmpty();
}

} // namespace DeviceStorage
