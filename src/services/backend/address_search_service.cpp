#include "services/backend/address_search_service.h"

#include "config/app_config.h"
#include "platform/log.h"
#include "toolkit/http.h"

namespace {

constexpr qsizetype minimumQueryLength = 3;

void require(bool isWellFormed) {
    if (!isWellFormed)
        throw Failure{"The search result has an unexpected form", Failure::Kind::Format};
}

QString textOf(const Json& part) {
    require(part.isNull() || part.isString());
    return part.textOr();
}

QString labelOf(const Json& address) {
    const QString road = textOf(address.first({"road", "street"}));
    const QString houseNumber = textOf(address["house_number"]);
    QStringList parts{
        road.isEmpty() || houseNumber.isEmpty() ? road : road + ' ' + houseNumber,
        textOf(address["postcode"]),
        textOf(address.first({"city", "town", "village", "municipality"})),
        textOf(address["country"]),
    };
    parts.removeAll(QString());
    return parts.join(", ");
}

Http::Request searchRequest(const QString& query) {
    return {
        .url = buildSettings().geocoderUrl + "/search?q=" + Http::encodeComponent(query)
            + "&format=json&limit=5&addressdetails=1&extratags=1&accept-language=en",
        .headers = {{"User-Agent", "TilvanaApp/1.0.0"}, {"Accept-Language", "en"}},
    };
}

std::vector<AddressSuggestion> suggestionsOf(const Http::Response& response) {
    if (response.status != 200)
        throw Failure{QString("Status %1").arg(response.status)};
    std::vector<AddressSuggestion> suggestions;
    for (const Json& hit : response.json().items())
        suggestions.push_back(AddressSuggestion::fromJson(hit));
    return suggestions;
}

} // namespace

AddressSuggestion AddressSuggestion::fromJson(const Json& hit) {
    const Json address = hit["address"].orElse(Json::object());
    require(hit.isObject() && address.isObject());
    const QString label = labelOf(address);
    return {
        .displayName = label.isEmpty() ? textOf(hit["display_name"]) : label,
        .latitude = hit["lat"].toNumber().value_or(0),
        .longitude = hit["lon"].toNumber().value_or(0),
    };
}

Task<std::vector<AddressSuggestion>> AddressSearchService::searchAddresses(QString query) {
    if (query.trimmed().isEmpty() || query.size() < minimumQueryLength)
        co_return {};
    try {
        co_return suggestionsOf(co_await Http::send(searchRequest(query)));
    } catch (const Failure& failure) {
        Log::failure("The address search failed: " + failure.message());
        co_return {};
    }
}
