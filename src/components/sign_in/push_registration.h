#pragma once

#include "toolkit/view/state.h"

/// Keeps this device's push token registered for the signed-in user. Nothing here fails or bothers the user.
class PushRegistration : public Model {
public:
    /// Only the first call does anything.
    Task<> initializePushNotifications();
    Task<> syncToken();
    Task<> removeToken();

private:
    Task<> registerToken(QString pushToken);

    Subscription m_foregroundSubscription;
    Subscription m_tokenRefreshSubscription;
    bool m_isInitialized = false;
};
