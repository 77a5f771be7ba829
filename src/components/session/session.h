#pragma once

#include "toolkit/json.h"
#include "toolkit/view/state.h"

/// Who is signed in, and what is known of them.
class Session : public Model {
public:
    bool isLoggedIn = false;
    QString accessToken;
    /// The profile record; null while signed out.
    Json currentUser;
    QString userEmail;
    QString userName;
    QString userUsername;
    std::optional<QString> userPhone;
    std::optional<QDateTime> userBirthDate;
    std::optional<QDateTime> lastLogin;
    std::optional<QDateTime> createdAt;
    /// A data URL or an absolute URL.
    std::optional<QString> profileImage;
    bool isBusiness = false;
    std::optional<QString> businessName;
    std::optional<QString> stripeCustomerId;
    Json::Array paymentMethods;
    Json::Array transactions;

    bool has2FAEnabled = false;
    std::optional<QString> user2FACode;
    bool biometricAvailable = false;
    bool biometricEnabled = false;
    bool isGoogleConnected = false;

    /// A sign-in has completed, also an automatic one.
    Stream<> signedIn;
    Stream<> signedOut;

    /// Takes the user's fields from a profile record.
    void adoptProfile(const Json& user);
    /// The backend client takes up every token that a reply carries. This gives it the session's again, or none.
    void restoreToken() const;
    /// Forgets the user, as after signing out or deleting the account.
    void reset();
};

/// True, 1, or a text that reads "1", "true" or "yes".
bool flagIsEnabled(const Json& value);
