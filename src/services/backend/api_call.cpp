#include "services/backend/api_call.h"

#include "config/app_config.h"
#include "platform/log.h"

namespace ApiService {
namespace {

QUrl urlOf(const Path& path) {
    const QStringList pieces = path.pattern.split("{}");
    QString url = AppConfig::apiUrl() + pieces.front();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString value = path.values.at(i - 1).textOr("null");
        // An empty value names nothing, and a server may fold its empty segment away; no encoding keeps a server from
        // resolving the dots against the segments around them. Any of them would reach another endpoint.
        if (value.isEmpty() || value == "." || value == "..")
            throw Failure{"The address is not valid", Failure::Kind::Format};
        url += Http::encodeComponent(value) + pieces[i];
    }
    return url;
}

Http::Request requestFor(const Call& call) {
    Http::Request request{call.method, urlOf(call.path), call.headers, {}, call.timeout};
    request.maximumReplySize = call.largestReply;
    if (call.auth.token)
        request.headers.push_back({"Authorization", "Bearer " + call.auth.token->toUtf8()});
    if (!call.body.isNull())
        request.body = call.body.dump();
    return request;
}

} // namespace

Authorization bearerRequired(const char* objection) {
    return getToken() ? bearerIfSignedIn() : Authorization{.objection = objection};
}

Authorization nonEmptyBearerRequired() {
    return getToken().value_or("").isEmpty() ? Authorization{.objection = "User is not logged in"} : bearerIfSignedIn();
}

Authorization bearerIfSignedIn() {
    return {.token = getToken()};
}

Authorization bearerGiven(const QString& token) {
    return {.token = token};
}

Call listing(Call call) {
    call.largestReply = Http::listReplySize;
    return call;
}

Call fetchingFile(Call call) {
    call.largestReply = Http::fileReplySize;
    return call;
}

Task<Http::Response> send(Call call) {
    if (call.auth.objection)
        throw Failure{*call.auth.objection};
    const QString label = QString("%1 %2: ").arg(Http::name(call.method), call.path.pattern);
    try {
        Http::Response response = co_await Http::send(requestFor(call));
        Log::line("📡", label + QString::number(response.status));
        co_return response;
    } catch (const Failure& failure) {
        Log::failure(label + failure.message());
        throw;
    }
}

Json withoutNulls(const Json& object) {
    Json::Object members = object.members();
    std::erase_if(members, [](const Json::Member& member) { return member.value.isNull(); });
    return members;
}

Json unlessEmpty(const QString& text) {
    return text.isEmpty() ? Json() : Json(text);
}

} // namespace ApiService
