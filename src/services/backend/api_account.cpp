#include "config/app_config.h"
#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

Call setTwoFactor(const QString& code, bool isEnabled) {
    return {Put, "/users/2fa", bearerRequired(), {{"twofa", code}, {"has_2fa_enabled", isEnabled}}, standardTimeout};
}

Json finishDeletion(const Response& response) {
    const Json reply = objectOf(response);
    if (response.status != 200)
        return failureReply(reply["message"].orElse("Failed to delete account")).set("error", reply["error"]);
    clearToken();
    return {{"success", true}, {"message", reply["message"].orElse("Account deleted successfully")}};
}

/// Not a success, so that the caller keeps the follows that it has stored.
Json noFollowList(const char* reason) {
    return failureReply(reason).set("users", Json::array()).set("count", 0);
}

Task<bool> postPushToken(const char* path, Json body) {
    const Call call{Post, path, nonEmptyBearerRequired(), body, standardTimeout};
    if (call.auth.objection || body["token"].textOr().isEmpty())
        co_return false;
    co_return co_await attempt(call, std::mem_fn(&Response::isSuccess), [](const Failure&) { return false; });
}

} // namespace

Task<std::optional<Json>> getUserProfile() {
    const int session = currentSessionId();
    const Response response = co_await send({Get, "/users/profile", bearerRequired(), noBody, standardTimeout});
    if (session != currentSessionId())
        co_return std::nullopt;
    try {
        co_return judge(response, {"Error loading profile"});
    } catch (const Failure& failure) {
        if (response.status != 401)
            throw;
        throw Failure{failure.message(), Failure::Kind::SignedOut};
    }
}

Task<std::optional<Json>> getUserOfToken(QString token) {
    const Response response = co_await send({Get, "/users/profile", bearerGiven(token), noBody, standardTimeout});
    if (response.status == 401 || response.status == 403 || response.status == 404)
        co_return std::nullopt;
    const Json user = judge(response, {"Error loading profile"})["user"];
    co_return user.isObject() ? std::optional{user} : std::nullopt;
}

Task<Json> updateUserProfile(ProfileUpdate update) {
    const Json body = withoutNulls({
        {"username", update.username},
        {"name", update.name},
        {"email", update.email},
        {"phone", update.phone},
        {"birthdate", update.birthdate},
        {"profileImage", update.profileImage},
        {"address", update.address},
        {"street", update.street},
        {"house_number", update.houseNumber},
        {"postal_code", update.postalCode},
        {"city", update.city},
        {"country", update.country},
        {"businessName", update.businessName},
        {"businessDescription", update.businessDescription},
        {"businessSize", update.businessSize},
        {"businessCountry", update.businessCountry},
    });
    return raising({Put, "/users/profile", bearerRequired(), body}, {"Error updating profile"});
}

Task<Json> updateUserSettings(Json settings) {
    return raising({Put, "/users/settings", bearerRequired(), settings}, {"Error updating settings"});
}

Task<Json> save2FACode(QString code) {
    return raising(setTwoFactor(code, true), {"2FA save error"});
}

Task<Json> disable2FA() {
    return raising(setTwoFactor("", false), {"2FA disable error"});
}

Task<Json> deleteAccount(QString password) {
    const Json body{{"password", password}, {"confirmation", buildSettings().deleteConfirmation}};
    const Call call{Delete, "/users/account", bearerRequired(), body, standardTimeout};
    return orFailureReply(call, finishDeletion, "Error deleting account: ");
}

Task<Json> getFavorites() {
    return raising(listing({Get, "/users/favorites", bearerRequired(notLoggedIn)}), {"Error loading favorites"});
}

Task<Json> getFollowedUsers() {
    const Response response = co_await send(listing({Get, "/users/following", bearerRequired(notLoggedIn)}));
    if (response.status == 404)
        co_return noFollowList("Following feature not yet implemented");
    if (response.status != 200)
        throw Failure{QString("Error loading followed users: Status %1").arg(response.status)};
    const Json reply = objectOf(response);
    const Json users = reply["users"];
    if (!users.isArray())
        co_return noFollowList("Invalid response format");
    co_return Json{{"success", true}, {"users", users}, {"count", reply["count"].orElse(users.size())}};
}

Task<Json> followUser(QString username) {
    return raising({Post, {"/users/{}/follow", username}, bearerRequired(notLoggedIn)}, {"Error following user"});
}

Task<Json> unfollowUser(QString username) {
    return raising({Delete, {"/users/{}/follow", username}, bearerRequired(notLoggedIn)}, {"Error unfollowing user"});
}

Task<std::optional<Json>> getUserByUsername(QString username) {
    const Call call{.path = {"/users/by-username/{}", username}, .timeout = standardTimeout};
    const Json reply = co_await orDefault(call, nullptr);
    co_return reply.isNull() ? std::nullopt : std::optional{reply};
}

Task<bool> registerDevicePushToken(QString pushToken) {
    const Json body{{"token", pushToken}, {"platform", "macos"}, {"app_name", "tilvana_app"}};
    return postPushToken("/notifications/register-device", body);
}

Task<bool> unregisterDevicePushToken(QString pushToken) {
    return postPushToken("/notifications/unregister-device", {{"token", pushToken}});
}

} // namespace ApiService
