#pragma once

#include "components/session/session.h"

/// Keeps the second sign-in factor the same at the backend, in the session and on this device.
class TwoFactorFlow : public Model {
public:
    explicit TwoFactorFlow(std::shared_ptr<Session> session) : m_session(std::move(session)) {}

    bool isLoading() const { return m_isLoading; }

    /// Leaves everything as it is when the backend does not answer.
    Task<> refresh2FAStateFromServer();

    // These two report their outcome in a banner.

    /// Whether the backend took the code.
    Task<bool> save2FACodeToDatabase(QString code, bool isUpdate);
    Task<> disable2FA();

private:
    Task<> adopt(bool isEnabled, std::optional<QString> code);

    const std::shared_ptr<Session> m_session;
    bool m_isLoading = false;
};
