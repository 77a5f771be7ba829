#include "components/session/session.h"

#include "services/backend/api_service.h"
#include "services/design/profile_photo.h"

namespace {

QString fullNameOf(const Json& user) {
    const QString composed =
        user.first({"firstname", "first_name"}).textOr() + ' ' + user.first({"lastname", "last_name"}).textOr();
    return user["name"].textOr(composed.trimmed());
}

} // namespace

bool flagIsEnabled(const Json& value) {
    return value.isTrueOrOne()
        || QStringList{"1", "true", "yes"}.contains(value.string().value_or("").trimmed().toLower());
}

void Session::adoptProfile(const Json& user) {
    currentUser = user;
    userEmail = user["email"].textOr();
    userName = fullNameOf(user);
    userUsername = user["username"].textOr();
    userPhone = user["phone"].text();
    userBirthDate = user["birthdate"].toDateTime();
    lastLogin = user["lastLogin"].toDateTime().value_or(Clock::now());
    createdAt = user["createdAt"].toDateTime();
    profileImage = normalizeProfileImageSource(user.first({"profileImage", "profilePic", "profile_image", "avatar"}));
    isBusiness = user["isBusiness"].isTrueOrOne();
    businessName = user.first({"businessName", "business_company"}).text();
    stripeCustomerId = user["stripeCustomerId"].text();

    // A record that is silent about the second factor leaves what is known of it.
    if (!user["has_2fa_enabled"].isNull())
        has2FAEnabled = flagIsEnabled(user["has_2fa_enabled"]);
    if (!has2FAEnabled)
        user2FACode.reset();
    else if (const QString code = user["twofa"].textOr(); !code.isEmpty())
        user2FACode = code;
    changed();
}

void Session::restoreToken() const {
    if (!isLoggedIn)
        ApiService::clearToken();
    else if (ApiService::getToken() != accessToken)
        ApiService::setAccessToken(accessToken);
}

void Session::reset() {
    isLoggedIn = isBusiness = has2FAEnabled = biometricEnabled = isGoogleConnected = false;
    accessToken = userEmail = userName = userUsername = {};
    userPhone = profileImage = businessName = stripeCustomerId = user2FACode = std::nullopt;
    userBirthDate = lastLogin = createdAt = std::nullopt;
    currentUser = {};
    paymentMethods = transactions = {};
    restoreToken();
    changed();
    signedOut.send();
}
