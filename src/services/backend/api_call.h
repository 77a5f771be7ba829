#pragma once

#include "services/backend/api_service.h"
#include "toolkit/http.h"

// How an operation describes its request, and the one sender. Private to this folder.
namespace ApiService {

using enum Http::Method;

/// A path under the API root. Each "{}" takes a value, encoded so that it cannot change the rest of the address.
/// The console sees only the pattern.
struct Path {
    template <typename... Values>
    Path(const char* pattern, const Values&... values) : pattern(pattern), values{Json(values)...} {}

    QString pattern;
    Json::Array values;
};

/// Settled when the operation starts: a later change of the held token does not reach it.
struct Authorization {
    OptionalText token;
    /// Why the request must not be sent.
    OptionalText objection;
};

inline constexpr char notAuthenticated[] = "Not authenticated";
inline constexpr char notLoggedIn[] = "Not logged in";

Authorization bearerRequired(const char* objection = notAuthenticated);
/// Takes an empty token for none.
Authorization nonEmptyBearerRequired();
Authorization bearerIfSignedIn();
Authorization bearerGiven(const QString& token);

inline constexpr std::nullptr_t noBody = nullptr;
inline constexpr Duration standardTimeout = 10s;

struct Call {
    Http::Method method = Get;
    Path path;
    Authorization auth;
    Json body = noBody;
    std::optional<Duration> timeout;
    std::vector<Http::Header> headers{{"Content-Type", "application/json"}};
    /// What the reply carries decides how large it may be: most carry one record or a short answer.
    qsizetype largestReply = Http::recordReplySize;
};

/// The call of a list that may run to many thousands of records, such as the catalogue or the orders: 10,000 products
/// come to some 8 MB and 2,000 orders to some 2 MB, which leaves room for records several times as full. Also any
/// list whose records may carry pictures.
Call listing(Call call);
/// The call of a document that is kept whole, such as an invoice.
Call fetchingFile(Call call);

/// Fails with the authorization's objection, if it has one, before anything is sent.
Task<Http::Response> send(Call call);

/// The object without its null members, for bodies that leave out what is not given.
Json withoutNulls(const Json& object);
/// Null for an empty text.
Json unlessEmpty(const QString& text);

} // namespace ApiService
