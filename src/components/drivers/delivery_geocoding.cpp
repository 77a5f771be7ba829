#include "components/drivers/delivery_geocoding.h"

#include "components/orders/coordinate_rules.h"
#include "services/backend/api_service.h"

namespace {

using GeocoderClient::Parameter;

QString partOf(const Json& addressMap, const char* key) {
    return addressMap[key].textOr().trimmed();
}

std::optional<GeoPoint> firstHit(const Json::Array& hits) {
    if (hits.empty() || !hits.front().isObject())
        return std::nullopt;
    const auto latitude = parseCoordinate(hits.front()["lat"]);
    const auto longitude = parseCoordinate(hits.front()["lon"]);
    if (!isValidCoordinatePair(latitude, longitude))
        return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

Task<std::optional<GeoPoint>> ask(std::vector<Parameter> query) {
    co_return firstHit(co_await GeocoderClient::search(std::move(query),
        {
            .userAgent = "TilvanaApp/1.0",
            .headers = {{"Accept", "application/json"}},
            .timeout = deliveryGeocodeTimeout,
            .refusalFails = false,
        }));
}

} // namespace

std::optional<std::vector<Parameter>> structuredDeliveryQuery(const Json& addressMap) {
    std::vector<Parameter> query{{"format", "json"}, {"limit", "1"}, {"addressdetails", "1"}};
    const QString street = (partOf(addressMap, "street") + ' ' + partOf(addressMap, "house_number")).trimmed();
    const std::pair<const char*, QString> parts[]{
        {"street", street},
        {"postalcode", partOf(addressMap, "postal_code")},
        {"city", partOf(addressMap, "city")},
        {"country", partOf(addressMap, "country")},
    };
    for (const auto& [name, value] : parts) {
        if (!value.isEmpty())
            query.push_back({name, value});
    }
    return query.size() > 3 ? std::optional{query} : std::nullopt;
}

std::optional<std::vector<Parameter>> freeTextDeliveryQuery(const Json& addressMap) {
    QStringList parts;
    for (const char* key : {"street", "house_number", "postal_code", "city", "country"}) {
        if (const QString part = partOf(addressMap, key); !part.isEmpty())
            parts << part;
    }
    QString text = parts.join(", ").trimmed();
    if (text.isEmpty())
        text = addressMap.first({"address", "full_address"}).textOr().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return std::vector<Parameter>{{"format", "json"}, {"limit", "1"}, {"q", text}};
}

Task<std::optional<GeoPoint>> geocodeDeliveryCoordinates(Json order) {
    const Json addressMap = deliveryAddressMap(order);
    try {
        if (const auto structured = structuredDeliveryQuery(addressMap)) {
            if (const auto point = co_await ask(*structured))
                co_return point;
        }
        if (const auto freeText = freeTextDeliveryQuery(addressMap))
            co_return co_await ask(*freeText);
    } catch (const Failure&) {
    }
    co_return std::nullopt;
}

Task<std::optional<GeoPoint>> resolveDeliveryPoint(Json order, Json openedWith) {
    try {
        if (const auto saved = deliveryPointFromSavedAddresses(order, co_await ApiService::getUserAddresses()))
            co_return saved;
    } catch (const Failure&) {
        // Without the saved addresses the order's own keys still tell.
    }
    if (const GeoPoint own = deliveryPoint(order, openedWith); own != defaultDeliveryPoint)
        co_return own;
    co_return co_await geocodeDeliveryCoordinates(order);
}

Task<GeoPoint> resolveDeliveryCoordinatesForMap(Json order, Json openedWith) {
    co_return (co_await resolveDeliveryPoint(std::move(order), std::move(openedWith))).value_or(defaultDeliveryPoint);
}
