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

/// These two remove what they can from both stores before they fail: one broken store leaves nothing behind in the
/// other. A credential that the secure store cannot remove now is noted, with those after it, and removed before any
/// later read or write of one.
Task<> remove(QString key);
Task<> clearAll();

/// Removes entries of the secure store by their whole keys. From the first that it cannot remove on, they are noted
/// for removeLater(), and it fails.
Task<> removeSecrets(QStringList secureKeys);
/// Notes entries of the secure store, by their whole keys, for finishRemovals().
void removeLater(const QStringList& secureKeys);
/// Removes what is noted for removal. Fails, keeping the note, while the secure store cannot be reached.
Task<> finishRemovals();
/// Something of the secure store waits to be removed.
bool hasPendingRemovals();

} // namespace DeviceStorage
