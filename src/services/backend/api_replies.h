#pragma once

#include "services/backend/api_call.h"

// The rules by which replies are judged, and the failure styles built from them. Private to this folder.
namespace ApiService {

using Http::Response;

// ---- Reading a reply

[[noreturn]] void failAsMalformed();
/// These three fail as Format for a value of another shape.
Json asObject(const Json& value);
Json objectOf(const Response& response);
Json::Array recordsOf(const Json& list);

bool isOkOrCreated(const Response& response);

/// Which statuses count as an answer, and what to say about the others.
struct StatusRule {
    QString fallback;
    /// Where the backend's own text stands; the first that is present wins over the fallback.
    QStringList textKeys = {"message"};
    bool acceptsCreated = false;
    /// For a request that charges or places something: a failure of the backend (5xx), or any other status that is
    /// neither an answer nor a refusal (4xx), may have come after the work was done, so it fails as ServerError, whose
    /// outcome is open, and never as a refusal.
    bool isServerErrorOpen = false;
};

/// The reply object of an answer; fails with the text of a refusal.
Json judge(const Response& response, const StatusRule& rule);

// ---- Telling of a failure

inline constexpr char networkErrorPrefix[] = "Network error: ";

Json failureReply(const Json& message);
/// A failure as it stands inside another text. Only a refusal keeps its "Exception: ": the others end up in failure
/// replies, which screens show as they are.
QString quote(const Failure& failure);

// ---- The failure styles

/// Gives what `read` makes of the response; when that or the exchange fails, what `recover` makes of the failure.
/// A missing token is raised all the same.
template <typename Read, typename Recover, typename Result = std::invoke_result_t<Read, Response>>
Task<Result> attempt(Call call, Read read, Recover recover) {
    if (call.auth.objection)
        throw Failure{*call.auth.objection};
    try {
        co_return read(co_await send(std::move(call)));
    } catch (const Failure& failure) {
        co_return recover(failure);
    }
}

using Reader = std::function<Json(const Response&)>;

Task<Json> raising(Call call, StatusRule rule);
/// Raises every failure again, behind the prefix and with its kind kept.
Task<Json> raisingWithPrefix(QString prefix, Call call, Reader read);
Task<Json> anyStatus(Call call);
/// The reply object of a request that moves money or changes an order, for its finished answer (200 or 201) or a
/// refusal (4xx). For any other status (an unfinished 2xx such as a 202, a redirect, a 5xx) whether it was done is not
/// known, and it fails as ServerError; a reply that cannot be read fails as Format, also an open outcome.
Task<Json> charging(Call call);
/// How `charging` reads a response: the reply object of a finished answer or a refusal, or a failure whose outcome is
/// open.
Json chargeReplyOf(const Response& response);
/// Never fails, not even for a missing token.
Task<Json> orFailureReply(Call call, Reader read = objectOf, QString prefix = networkErrorPrefix);
/// As `charging`, but a request that is not sent gives a failure reply. A failure of the exchange or of the backend
/// is raised with its kind behind the network prefix, so that a reply that was lost is never taken for a refusal.
Task<Json> chargingOrFailureReply(Call call, Reader read = chargeReplyOf);
/// The reply object of a 200, or else the default.
Task<Json> orDefault(Call call, Json neutral);
Task<> ignoringOutcome(Call call);

} // namespace ApiService
