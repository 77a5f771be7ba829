#include "components/sign_in/stored_sign_in.h"

#include "platform/log.h"
#include "platform/storage.h"
#include "services/backend/account_preferences.h"
#include "services/backend/api_service.h"
#include "services/backend/device_storage.h"

namespace StoredSignIn {
namespace {

constexpr std::array tokenKeys{"access_token", "auth_token"};
constexpr char secondFactorCodeKey[] = "user_2fa_code";
constexpr char secondFactorFlagKey[] = "has_2fa_enabled";

QString nameOf(const Json& user) {
    return user.first({"username", "email"}).textOr();
}

Task<> tolerating(Task<> change) {
    try {
        co_await change;
    } catch (const Failure& failure) {
        Log::warning("The stored sign-in could not be changed: " + failure.message());
    }
}

void setFlags(bool offersAutomaticSignIn, bool isGoogle) {
    DeviceStorage::setBool("auto_login_enabled", offersAutomaticSignIn);
    DeviceStorage::setBool("is_google_login", isGoogle);
    DeviceStorage::setBool("is_apple_login", false);
}

Task<> writeUser(Json user) {
    // Off until the tokens are in: a keyring that refuses them may still hold those of the user before.
    setFlags(false, false);
    for (const char* key : {"stored_username", "username"})
        co_await DeviceStorage::setString(key, nameOf(user));
}

Task<bool> write(SignIn signIn) {
    // A flag that could not be turned off would offer these tokens under the name of the user before, and theirs in
    // place of this sign-in: without its tokens it offers nothing.
    if (DeviceStorage::getBool("auto_login_enabled")) {
        for (const char* key : tokenKeys)
            co_await tolerating(DeviceStorage::remove(key));
        co_return false;
    }
    const auto isCurrent = [&signIn] { return ApiService::getToken() == signIn.accessToken; };
    for (const char* key : tokenKeys) {
        if (!isCurrent())
            co_return false;
        co_await DeviceStorage::setString(key, signIn.accessToken);
    }
    if (signIn.refreshToken && isCurrent())
        co_await DeviceStorage::setString("refresh_token", *signIn.refreshToken);
    if (!isCurrent())
        co_return false;
    setFlags(true, signIn.isGoogle);
    co_return true;
}

Task<> removeSecondFactorCode() {
    // While something waits for the keyring, asking it again would only raise its prompt again.
    if (DeviceStorage::hasPendingRemovals())
        DeviceStorage::removeLater({secondFactorCodeKey});
    else
        co_await DeviceStorage::removeSecrets({secondFactorCodeKey});
}

Task<> writeSecondFactor(bool isEnabled, std::optional<QString> code) {
    component<Preferences>().set(secondFactorFlagKey, isEnabled);
    if (code) {
        co_await DeviceStorage::finishRemovals();
        co_await component<SecureStore>().write(secondFactorCodeKey, *code);
    } else {
        co_await removeSecondFactorCode();
    }
    if (!isEnabled)
        component<Preferences>().remove("two_factor_code"); // Where earlier versions kept it.
}

Task<> removeTokens() {
    setFlags(false, false);
    for (const char* key : tokenKeys)
        co_await DeviceStorage::remove(key);
    co_await DeviceStorage::remove("refresh_token"); // Written with them by a link's sign-in.
}

/// Another account's name, or one that cannot be read, also when that account never signed out: it may have signed
/// in without being remembered, or this start may not have reached the backend to sign it in again.
Task<bool> isAnotherAccountStored(QString name) {
    try {
        const QString stored = (co_await DeviceStorage::getString("stored_username")).value_or("");
        co_return !stored.isEmpty() && stored != name;
    } catch (const Failure&) {
        co_return true;
    }
}

} // namespace

Task<> begin(Json user) {
    if (co_await isAnotherAccountStored(nameOf(user)))
        AccountPreferences::removeAll();
    co_await tolerating(writeUser(std::move(user)));
}

Task<bool> save(SignIn signIn) {
    try {
        co_return co_await write(std::move(signIn));
    } catch (const Failure& failure) {
        Log::warning("The sign-in could not be stored: " + failure.message());
        co_return false;
    }
}

Task<std::optional<SignIn>> load() {
    if (!DeviceStorage::getBool("auto_login_enabled"))
        co_return std::nullopt;
    for (const char* key : tokenKeys) {
        if (const QString token = (co_await DeviceStorage::getString(key)).value_or(""); !token.isEmpty())
            co_return SignIn{.accessToken = token, .isGoogle = DeviceStorage::getBool("is_google_login")};
    }
    co_return std::nullopt;
}

Task<QString> username() {
    co_return (co_await DeviceStorage::getString("stored_username")).value_or("");
}

bool isLockedByBiometrics() {
    return DeviceStorage::getBool("biometric_enabled");
}

bool wasSocialSignIn() {
    return DeviceStorage::getBool("is_google_login") || DeviceStorage::getBool("is_apple_login");
}

Task<> saveSecondFactor(bool isEnabled, std::optional<QString> code) {
    return tolerating(writeSecondFactor(isEnabled, std::move(code)));
}

Task<std::optional<QString>> secondFactorCode() {
    try {
        if (component<Preferences>().getBool(secondFactorFlagKey).value_or(false)) {
            co_await DeviceStorage::finishRemovals();
            co_return co_await component<SecureStore>().read(secondFactorCodeKey);
        }
    } catch (const Failure& failure) {
        Log::warning("The two-factor code could not be read: " + failure.message());
    }
    co_return std::nullopt;
}

Task<> forgetToken() {
    return tolerating(removeTokens());
}

Task<bool> wipe() {
    co_await tolerating(DeviceStorage::clearAll());
    AccountPreferences::removeAll();
    co_await saveSecondFactor(false, std::nullopt);
    co_return !DeviceStorage::hasPendingRemovals();
}

Task<> finishRemovals() {
    return tolerating(DeviceStorage::finishRemovals());
}

} // namespace StoredSignIn
