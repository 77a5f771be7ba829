#pragma once

#include "platform/task.h"

#include <optional>

/// Values that belong to this computer: every key is stored with the device id behind it.
///
/// The credentials ("stored_password", "auth_token", "access_token", "refresh_token") live in the secure store, all
/// else in the preferences. An operation fails when its store does, so without a keyring a credential can be neither
/// read nor written.
namespace DeviceStorage {

/// The same for the whole run. Never fails.
QString getDeviceId();

/// A credential that an earlier version left in the preferences moves to the secure store. Fails when the key holds
/// a boolean.
Task<std::optional<QString>> getString(QString key);
Task<> setString(QString key, QString value);
/// False when nothing is stored. Fails when the key holds a text.
bool getBool(const QString& key);
void setBool(const QString& key, bool value);

/// These two remove all that they can before they fail: one broken store leaves nothing behind in the other.
Task<> remove(QString key);
Task<> clearAll();

} // namespace DeviceStorage
