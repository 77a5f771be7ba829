#include "components/session/session.h"

void Session::reset() {
    isLoggedIn = isBusiness = has2FAEnabled = biometricEnabled = isGoogleConnected = false;
    accessToken = userEmail = userName = userUsername = {};
    userPhone = profileImage = businessName = stripeCustomerId = user2FACode = std::nullopt;
    userBirthDate = lastLogin = createdAt = std::nullopt;
    currentUser = {};
    paymentMethods = transactions = {};
    changed();
    signedOut.send();
}
