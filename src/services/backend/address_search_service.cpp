#include "services/backend/address_search_service.h"

#include "platform/log.h"
#include "services/backend/geocoder_client.h"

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

Task<Json::Array> searchHits(const QString& query) {
    return GeocoderClient::search(
        {
            {"q", query},
            {"format", "json"},
            {"limit", "5"},
            {"addressdetails", "1"},
            {"extratags", "1"},
            {"accept-language", "en"},
        },
        // A 203 may come from a proxy that rewrote the hits, and a 204 has none to give.
        {.userAgent = "TilvanaApp/1.0.0", .headers = {{"Accept-Language", "en"}}, .answerStatus = 200});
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
        std::vector<AddressSuggestion> suggestions;
        for (const Json& hit : co_await searchHits(query))
            suggestions.push_back(AddressSuggestion::fromJson(hit));
        co_return suggestions;
    } catch (const Failure& failure) {
        Log::failure("The address search failed: " + failure.message());
        co_return {};
    }
}
