#include "platform/log.h"
#include "services/backend/api_call.h"
#include "services/backend/device_storage.h"

namespace ApiService {
namespace {

OptionalText token;
/// Counts sign-ins and sign-outs. Unlike the time of day, a count tells any two of them apart.
int sessionId = 0;

void startSession(const QString& newToken, const char* operation) {
    token = newToken;
    ++sessionId;
    Log::line("🔑", QString("%1: token set for the new session %2").arg(operation).arg(sessionId));
}

} // namespace

OptionalText getToken() {
    return token;
}

int currentSessionId() {
    return sessionId;
}

void saveTokenForLogin(const QString& newToken) {
    startSession(newToken, "saveTokenForLogin");
}

void setAccessToken(const QString& newToken) {
    startSession(newToken, "setAccessToken");
}

void saveToken(const QString& newToken) {
    token = newToken;
    Log::line("🔑", QString("saveToken: token set in session %1").arg(sessionId));
}

void clearToken() {
    token.reset();
    ++sessionId;
    Log::line("🔑", "clearToken: token cleared");
}

Task<bool> isLoggedInAsync() {
    if (token)
        co_return true;
    const int session = sessionId;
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
    const auto payload = QByteArray::fromBase64Encoding(parts[1].toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    try {
        return payload ? Json::parse(*payload)["username"].text() : std::nullopt;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace ApiService
