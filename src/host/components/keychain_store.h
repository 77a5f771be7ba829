#pragma once

#include "platform/storage.h"

/// The macOS Keychain, or the Secret Service on Linux. Operations take effect in the order of their calls.
class KeychainStore : public SecureStore {
public:
    Task<std::optional<QString>> read(QString key) override;
    Task<> write(QString key, QString value) override;
    Task<> remove(QString key) override;
};
