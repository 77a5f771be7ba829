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
    for (const QString& key : secureKeys) {
        try {
            co_await component<SecureStore>().remove(key);
        } catch (const Failure& failure) {
            firstFailure = firstFailure.value_or(failure);
        }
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
    if (auto secret = co_await component<SecureStore>().read(getKey(key)))
        co_return secret;
    const auto leftInPlainText = readPlain<QString>(getKey(key));
    if (leftInPlainText)
        co_await setString(key, *leftInPlainText);
    co_return leftInPlainText;
}

Task<> setString(QString key, QString value) {
    if (isCredential(key)) {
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

} // namespace DeviceStorage
