#include "services/backend/api_replies.h"

namespace ApiService {

void failAsMalformed() {
    throw Failure{"The reply has an unexpected form", Failure::Kind::Format};
}

Json asObject(const Json& value) {
    if (!value.isObject())
        failAsMalformed();
    return value;
}

Json objectOf(const Response& response) {
    return asObject(response.json());
}

Json::Array recordsOf(const Json& list) {
    if (!list.isArray() || !std::ranges::all_of(list.items(), &Json::isObject))
        failAsMalformed();
    return list.items();
}

bool isOkOrCreated(const Response& response) {
    return response.status == 200 || response.status == 201;
}

namespace {

/// A 4xx: the backend says no.
bool isRefusal(const Response& response) {
    return response.status >= 400 && response.status <= 499;
}

[[noreturn]] void failAsServerError(const Response& response) {
    throw Failure{QString("The server failed (status %1)").arg(response.status), Failure::Kind::ServerError};
}

/// A 4xx says no however little its body says: one that is empty or no object, such as a proxy's page, refuses
/// without the backend's words.
Json refusalOf(const Response& response) {
    try {
        return objectOf(response);
    } catch (const Failure&) {
        return Json::object();
    }
}

} // namespace

Json judge(const Response& response, const StatusRule& rule) {
    const bool isAnswer = rule.acceptsCreated ? isOkOrCreated(response) : response.status == 200;
    // Only a 4xx says no. A 202 or a redirect says neither yes nor no, just as a 5xx does.
    if (rule.isServerErrorOpen && !isAnswer && !isRefusal(response))
        failAsServerError(response);
    // What charges or places something is refused by a 4xx whatever its body; anything else needs a readable one.
    const Json reply = rule.isServerErrorOpen && isRefusal(response) ? refusalOf(response) : objectOf(response);
    if (isAnswer)
        return reply;
    for (const QString& key : rule.textKeys) {
        if (const auto text = reply[key].text())
            throw Failure{*text};
    }
    throw Failure{rule.fallback};
}

Json failureReply(const Json& message) {
    return {{"success", false}, {"message", message}};
}

QString quote(const Failure& failure) {
    return failure.kind() == Failure::Kind::Refused ? failure.text() : failure.message();
}

Task<Json> raising(Call call, StatusRule rule) {
    co_return judge(co_await send(std::move(call)), rule);
}

Task<Json> raisingWithPrefix(QString prefix, Call call, Reader read) {
    return attempt(std::move(call), std::move(read),
        [prefix](const Failure& failure) -> Json { throw Failure{prefix + quote(failure), failure.kind()}; });
}

Task<Json> anyStatus(Call call) {
    co_return objectOf(co_await send(std::move(call)));
}

Json chargeReplyOf(const Response& response) {
    // Only the finished answer (a 200 or a 201) and a refusal (a 4xx) tell through their body what became of the
    // request. Anything else says neither yes nor no: a 202 or another 2xx that is not the finished answer, a redirect,
    // a 5xx.
    const bool tells = isOkOrCreated(response) || isRefusal(response);
    if (!tells)
        failAsServerError(response);
    if (!isRefusal(response))
        return objectOf(response);
    // A 4xx says no, whatever its body claims.
    Json reply = refusalOf(response);
    if (reply["success"].isTrue())
        reply.set("success", false);
    return reply;
}

Task<Json> charging(Call call) {
    co_return chargeReplyOf(co_await send(std::move(call)));
}

Task<Json> chargingOrFailureReply(Call call, Reader read) {
    if (call.auth.objection)
        co_return failureReply(*call.auth.objection);
    co_return co_await raisingWithPrefix(networkErrorPrefix, std::move(call), std::move(read));
}

Task<Json> orFailureReply(Call call, Reader read, QString prefix) {
    if (call.auth.objection)
        co_return failureReply(*call.auth.objection);
    co_return co_await attempt(std::move(call), std::move(read),
        [prefix](const Failure& failure) { return failureReply(prefix + quote(failure)); });
}

Task<Json> orDefault(Call call, Json neutral) {
    const auto read = [neutral](const Response& response) {
        return response.status == 200 ? objectOf(response) : neutral;
    };
    return attempt(std::move(call), read, [neutral](const Failure&) { return neutral; });
}

Task<> ignoringOutcome(Call call) {
    return attempt(std::move(call), [](const Response&) {}, [](const Failure&) {});
}

} // namespace ApiService
