#include "services/backend/geocoder_client.h"

#include "config/app_config.h"

namespace GeocoderClient {

Task<Json::Array> search(std::vector<Parameter> parameters, Options options) {
    QStringList query;
    for (const Parameter& parameter : parameters)
        query << Http::encodeComponent(parameter.name) + '=' + Http::encodeComponent(parameter.value);
    Http::Request request{
        .url = buildSettings().geocoderUrl + "/search?" + query.join('&'),
        .headers = {{"User-Agent", options.userAgent}},
        .timeout = options.timeout,
    };
    request.headers.insert(request.headers.end(), options.headers.begin(), options.headers.end());
    const Http::Response response = co_await Http::send(std::move(request));
    if (options.answerStatus ? response.status != *options.answerStatus : !response.isSuccess()) {
        if (options.refusalFails)
            throw Failure{QString("Status %1").arg(response.status)};
        co_return {};
    }
    co_return response.json().items();
}

} // namespace GeocoderClient
