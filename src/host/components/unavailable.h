#pragma once

#include "platform/cloud.h"
#include "platform/desktop.h"

// Components that need a vendor's native kit, which this host is built without.

class UnavailableBiometrics : public Biometrics {
public:
    bool isAvailable() const override { return false; }
    QList<Kind> enrolledKinds() const override { return {}; }
    Task<bool> authenticate(QString reason) override;
};

class UnavailablePushMessaging : public PushMessaging {
public:
    Task<bool> requestPermission() override;
    Task<std::optional<QString>> getToken() override;
};

class UnavailablePaymentSheet : public PaymentSheet {
public:
    void setPublishableKey(const QString& key) override { m_hasKey = !key.isEmpty(); }
    Task<> prepare(Setup setup) override;
    Task<> present() override;

private:
    bool m_hasKey = false;
};
