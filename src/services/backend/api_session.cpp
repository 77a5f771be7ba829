#include "platform/log.h"
#include "services/backend/api_call.h"
#include "services/backend/device_storage.h"

namespace ApiService {
namespace {

OptionalText token;
OptionalText sessionId;

/// The time in milliseconds, but never the same twice, so that two sign-ins in quick succession differ.
QString newSessionId() {
    static qint64 last = 0;
    last = std::max(last + 1, Clock::now().toMSecsSinceEpoch());
    return QString::number(last);
}

} // namespace

OptionalText getToken() {
    return token;
}

OptionalText currentSessionId() {
    return sessionId;
}

void saveTokenForLogin(const QString& newToken) {
    token = newToken;
    sessionId = newSessionId();
    Log::line("🔑", "Token set for the new session " + *sessionId);
}

void setAccessToken(const QString& newToken) {
    saveTokenForLogin(newToken);
}

void saveToken(const QString& newToken) {
    token = newToken;
    Log::line("🔑", "Token set");
}

void clearToken() {
    token.reset();
    sessionId = "";
    Log::line("🔑", "Token cleared");
}

Task<bool> isLoggedInAsync() {
    if (token)
        co_return true;
    const OptionalText session = sessionId;
    try {
        const OptionalText stored = co_await DeviceStorage::getString("auth_token");
        // The keyring can take its time; a sign-in or sign-out meanwhile has the last word.
        if (stored && !token && session == sessionId)
            saveToken(*stored);
    } catch (const Failure& failure) {
        Log::warning("The stored token could not be read: " + failure.message());
    }
    co_return token.has_value();
}

OptionalText currentUsername() {
    const QStringList parts = token.value_or("").split('.');
    if (parts.size() != 3)
        return std::nullopt;
    const auto payload = QByteArray::fromBase64Encoding(
        parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    try {
        return payload ? Json::parse(*payload)["username"].text() : std::nullopt;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace ApiService
