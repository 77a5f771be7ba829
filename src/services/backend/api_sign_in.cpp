#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

Call anonymousPost(const char* path, const Json& body, std::optional<Duration> timeout = {}) {
    return {Post, path, {}, body, timeout};
}

bool isAccepted(const Json& reply) {
    if (!reply["success"].isBool())
        failAsMalformed();
    return reply["success"].isTrue();
}

/// Starts a session with the token of an accepted reply, and passes the reply on.
Json signInWith(const Json& reply) {
    const Json token = reply["accessToken"];
    if (isAccepted(reply) && !token.isNull()) {
        if (!token.isString())
            failAsMalformed();
        saveTokenForLogin(*token.string());
    }
    return reply;
}

Json secondStepChallenge(const QString& identifier, const Json& username) {
    const Json user{{"email", identifier}, {"username", username}, {"has_2fa_enabled", true}};
    return {{"success", true}, {"requiresTwoFactor", true}, {"username", username}, {"user", user}};
}

Task<Json> passwordResetStep(const char* path, const Json& body, const char* fallback) {
    const auto read = [fallback](const Response& response) {
        const Json reply = objectOf(response);
        return response.status == 200 ? reply : failureReply(reply["message"].orElse(fallback));
    };
    return attempt(anonymousPost(path, body), read,
        [](const Failure&) { return failureReply("An error occurred. Please try again."); });
}

} // namespace

Task<Json> login(QString identifier, QString password) {
    const Json body{{"email", identifier}, {"password", password}};
    const Json reply = co_await raising(anonymousPost("/auth/login", body), {"Login error"});
    if (isAccepted(reply) && reply["requiresTwoFactor"].isTrue())
        co_return secondStepChallenge(identifier, reply["username"]);
    co_return signInWith(reply);
}

Task<Json> verify2FA(QString username, QString code) {
    const Json body{{"username", username}, {"twoFactorCode", code}};
    co_return signInWith(co_await raising(anonymousPost("/auth/verify-2fa", body), {"2FA verification error"}));
}

Task<Json> sendLoginEmailCode(QString username) {
    const Json body{{"username", username}};
    return raising(anonymousPost("/auth/send-login-email-code", body, standardTimeout), {"Failed to send login code"});
}

Task<Json> verifyLoginEmailCode(QString username, QString code) {
    const Json body{{"username", username}, {"code", code}};
    const Response response = co_await send(anonymousPost("/auth/verify-login-email-code", body, standardTimeout));
    const Json reply = objectOf(response);
    if (response.status != 200 || !reply["success"].isTrue())
        throw Failure{reply["message"].textOr("Invalid login code")};
    co_return signInWith(reply);
}

Task<Json> registerUser(Registration registration) {
    Json body{
        {"name", registration.name},
        {"email", registration.email},
        {"password", registration.password},
        {"family", registration.family},
        {"phone", registration.phone},
        {"address", registration.address},
        {"username", registration.username},
        {"birthdate", registration.birthdate},
        {"latitude", nullptr},
        {"longitude", nullptr},
        {"company_name", registration.companyName},
        {"company_website", registration.companyWebsite},
        {"company_description", registration.companyDescription},
        {"business_size", registration.businessSize},
        {"country", registration.country},
        {"tax_id", registration.taxId},
    };
    if (registration.profileImage)
        body.set("profileImage", registration.profileImage);
    return raising(anonymousPost("/auth/register", body), {"Registration failed", {"message", "error"}});
}

Task<Json> verifyEmail(QString code, QString email) {
    const Call call = anonymousPost("/auth/verify-email", {{"email", email}, {"code", code}});
    co_return signInWith(co_await raising(call, {.fallback = "Verification error", .acceptsCreated = true}));
}

Task<Json> resendVerificationCode(QString email) {
    const Call call = anonymousPost("/auth/resend-verification-code", {{"email", email}}, standardTimeout);
    return raising(call, {"Failed to resend code", {"message", "error"}});
}

Task<Json> checkUsernameAvailability(QString username) {
    const QString name = username.trimmed().toLower();
    if (name.isEmpty())
        co_return Json{{"success", false}, {"available", false}, {"message", "Username is required"}};
    const Call call{.path = {"/auth/check-username/{}", name}, .timeout = standardTimeout};
    co_return co_await raising(call, {"Username check failed", {"message", "error"}});
}

Task<Json> requestPasswordReset(QString email) {
    return passwordResetStep("/auth/forgot-password", {{"email", email}}, "Failed to send reset link");
}

Task<Json> resetPassword(QString code, QString email, QString newPassword) {
    const Json body{{"email", email}, {"code", code}, {"newPassword", newPassword}};
    return passwordResetStep("/auth/reset-password", body, "Failed to reset password");
}

Task<Json> changePassword(QString token, QString currentPassword, QString newPassword) {
    const Json body{{"currentPassword", currentPassword}, {"newPassword", newPassword}};
    return raising({Post, "/auth/change-password", bearerGiven(token), body}, {"Error changing password"});
}

} // namespace ApiService
