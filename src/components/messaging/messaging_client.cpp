#include "components/messaging/messaging_client.h"

#include "config/app_config.h"
#include "platform/log.h"
#include "services/backend/account_preferences.h"
#include "services/backend/api_service.h"
#include "services/backend/device_storage.h"

namespace MessagingClient {
namespace {

using enum Http::Method;

struct Call {
    Http::Method method = Get;
    /// For the console: the path with its values left out.
    QString label;
    QString path;
    QByteArray body;
    QByteArray contentType = "application/json";
    /// In place of the body.
    std::vector<Http::FormPart> form;
    /// In place of the minute, for an exchange that may take long while it moves.
    std::optional<Duration> stallLimit;
    /// A list whose records carry pictures may be long; any other reply is one record.
    qsizetype largestReply = Http::recordReplySize;
};

Task<std::optional<QString>> stored(QString key) {
    try {
        const auto value = co_await DeviceStorage::getString(key);
        co_return value && !value->isEmpty() ? value : std::nullopt;
    } catch (const Failure& failure) {
        Log::warning(QString("The stored %1 could not be read: %2").arg(key, failure.message()));
        co_return std::nullopt;
    }
}

Task<Http::Response> send(Caller caller, Call call) {
    Http::Request request{call.method, QUrl{AppConfig::apiUrl() + call.path}, {}, std::move(call.body), caller.timeout};
    request.form = std::move(call.form);
    request.stallLimit = call.stallLimit;
    request.maximumReplySize = call.largestReply;
    request.headers.push_back({"Authorization", "Bearer " + caller.token.toUtf8()});
    if (request.form.empty() && !call.contentType.isEmpty())
        request.headers.push_back({"Content-Type", call.contentType});
    if (!caller.username.isEmpty())
        request.headers.push_back({"X-Username", caller.username.toUtf8()});
    const QString label = QString("%1 %2: ").arg(Http::name(call.method), call.label);
    try {
        Http::Response response = co_await Http::send(std::move(request));
        Log::line("📡", label + QString::number(response.status));
        co_return response;
    } catch (const Failure& failure) {
        Log::failure(label + failure.message());
        throw;
    }
}

QString threadPath(const QString& conversationId, const char* rest = "") {
    return "/messages/conversations/" + conversationSegment(conversationId) + "/messages" + rest;
}

QByteArray jsonOf(const Json& body) {
    return body.dump();
}

} // namespace

Task<std::optional<QString>> findToken(TokenSource source) {
    const auto held = ApiService::getToken();
    const bool hasHeld = held && !held->isEmpty();
    if (hasHeld)
        co_return held;
    switch (source) {
    case TokenSource::Held: co_return std::nullopt;
    case TokenSource::HeldOrStored:
        if (auto access = co_await stored("access_token"))
            co_return access;
        co_return co_await stored("auth_token");
    case TokenSource::StoredAccess: co_return co_await stored("access_token");
    case TokenSource::StoredAuth: co_return co_await stored("auth_token");
    }
    co_return std::nullopt;
}

std::optional<QString> usernameFromJwt(const QString& token) {
    const QStringList parts = token.split('.');
    if (parts.size() != 3)
        return std::nullopt;
    const auto payload = QByteArray::fromBase64Encoding(parts[1].toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!payload)
        return std::nullopt;
    const auto claims = Json::tryParse(QString::fromUtf8(*payload));
    const QString name = claims ? (*claims)["username"].textOr().trimmed() : QString{};
    return name.isEmpty() ? std::nullopt : std::optional{name};
}

QString storedNameOf(const QString& stored, const QString& token) {
    const auto named = usernameFromJwt(token);
    const QString trimmed = stored.trimmed();
    return named && !trimmed.isEmpty() && trimmed != *named ? *named : stored;
}

Task<QString> storedUsername(QString token) {
    // The name that preferences which could not be changed keep of an account that has left names nobody: the
    // session's own, or its token's, does.
    if (!AccountPreferences::areReadable())
        co_return ApiService::currentUsername().value_or(usernameFromJwt(token).value_or(""));
    co_return storedNameOf((co_await stored("username")).value_or(""), token);
}

QString conversationSegment(const QString& conversationId) {
    if (conversationId.isEmpty() || conversationId == "." || conversationId == "..")
        throw Failure{"The address is not valid", Failure::Kind::Format};
    return Http::encodeComponent(conversationId).replace("%3A", ":");
}

Task<Http::Response> getConversations(Caller caller) {
    return send(std::move(caller),
        {.label = "/messages/conversations", .path = "/messages/conversations", .largestReply = Http::listReplySize});
}

Task<Http::Response> getMessages(Caller caller, QString conversationId) {
    return send(std::move(caller),
        {
            .label = "/messages/conversations/{}/messages",
            .path = threadPath(conversationId),
            .largestReply = Http::listReplySize,
        });
}

Task<Http::Response> sendText(Caller caller, QString conversationId, QString text) {
    return send(std::move(caller),
        {
            .method = Post,
            .label = "/messages/conversations/{}/messages",
            .path = threadPath(conversationId),
            .body = jsonOf({{"message_text", text}, {"message_type", "text"}}),
        });
}

Task<Http::Response> uploadFile(Caller caller, QString conversationId, FileUpload file) {
    std::vector form{
        Http::FormPart::field("message_type", file.type.toUtf8()),
        Http::FormPart::file("file", file.path, file.name.toUtf8(), "application/octet-stream"),
    };
    co_return co_await send(std::move(caller),
        {
            .method = Post,
            .label = "/messages/conversations/{}/messages/file",
            .path = threadPath(conversationId, "/file"),
            .form = std::move(form),
            .stallLimit = uploadStallLimit,
        });
}

Task<Http::Response> sendFileAddress(Caller caller, QString conversationId, FileUpload file, QString url) {
    return send(std::move(caller),
        {
            .method = Post,
            .label = "/messages/conversations/{}/messages/url",
            .path = threadPath(conversationId, "/url"),
            .body = jsonOf({{"message_type", file.type}, {"file_url", url}, {"file_name", file.name}}),
        });
}

Task<Http::Response> getBlockState(Caller caller, QString username) {
    return send(std::move(caller),
        {.label = "/users/blocked/{}", .path = "/users/blocked/" + conversationSegment(username)});
}

Task<Http::Response> block(Caller caller, QString username) {
    return send(std::move(caller),
        {
            .method = Post,
            .label = "/users/block",
            .path = "/users/block",
            .body = jsonOf({{"blocked_user_id", username}}),
        });
}

Task<Http::Response> unblock(Caller caller, QString username) {
    return send(std::move(caller),
        {
            .method = Delete,
            .label = "/users/unblock/{}",
            .path = "/users/unblock/" + conversationSegment(username),
        });
}

Task<Http::Response> getBlockedUsers(Caller caller) {
    return send(std::move(caller),
        {.label = "/users/blocked", .path = "/users/blocked", .largestReply = Http::listReplySize});
}

Task<Http::Response> searchUsers(Caller caller, QString query) {
    return send(std::move(caller),
        {
            .label = "/users/search?q={}",
            .path = "/users/search?q=" + Http::encodeComponent(query),
            .largestReply = Http::listReplySize,
        });
}

Json objectOf(const Http::Response& response) {
    try {
        const Json reply = response.json();
        return reply.isObject() ? reply : Json{};
    } catch (const Failure&) {
        return {};
    }
}

} // namespace MessagingClient
