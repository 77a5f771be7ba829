#pragma once

#include "toolkit/http.h"

/// The geocoding service's search, shared by every screen that turns an address into a place. Each caller names how
/// it identifies itself, how long it waits and what a refusal means; reading a hit is the caller's.
namespace GeocoderClient {

struct Parameter {
    QString name;
    QString value;
};

struct Options {
    QByteArray userAgent;
    std::vector<Http::Header> headers;
    std::optional<Duration> timeout;
    /// The one status that counts as an answer; without it, any of 200..299 does.
    std::optional<int> answerStatus;
    /// Whether any other status fails like a broken connection, or counts as an answer without hits.
    bool refusalFails = true;
};

/// The hits of one search, in the order of `parameters`. Fails as the exchange fails, and as Format when the body is
/// not JSON; a body that is no list gives no hits.
Task<Json::Array> search(std::vector<Parameter> parameters, Options options);

} // namespace GeocoderClient
