#include "components/drivers/delivery_geocoding.h"

#include "components/orders/coordinate_rules.h"
#include "services/backend/api_service.h"

namespace {

using GeocoderClient::Parameter;

/// The first of the keys whose text says something: not empty, and not "null" in any case.
QString pick(const Json& addressMap, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const QString text = addressMap[key].textOr().trimmed();
        if (!text.isEmpty() && text.compare("null", Qt::CaseInsensitive) != 0)
            return text;
    }
    return {};
}

/// The parts of an address that a search names, in the order of the free text.
struct AddressParts {
    QString street, houseNumber, postalCode, city, country, fullAddress;
};

AddressParts partsOf(const Json& addressMap) {
    return {
        .street = pick(addressMap, {"street", "address_line1", "line1"}),
        .houseNumber = pick(addressMap, {"house_number", "houseNo"}),
        .postalCode = pick(addressMap, {"postal_code", "zip_code", "zipCode", "zip"}),
        .city = pick(addressMap, {"city", "town"}),
        .country = pick(addressMap, {"country"}),
        .fullAddress = pick(addressMap, {"address", "full_address"}),
    };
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
    const AddressParts parts = partsOf(addressMap);
    std::vector<Parameter> query{{"format", "json"}, {"limit", "1"}, {"addressdetails", "1"}};
    const std::pair<const char*, QString> named[]{
        {"street", (parts.street + ' ' + parts.houseNumber).trimmed()},
        {"postalcode", parts.postalCode},
        {"city", parts.city},
        {"country", parts.country},
    };
    for (const auto& [name, value] : named) {
        if (!value.isEmpty())
            query.push_back({name, value});
    }
    return query.size() > 3 ? std::optional{query} : std::nullopt;
}

std::optional<std::vector<Parameter>> freeTextDeliveryQuery(const Json& addressMap) {
    const AddressParts parts = partsOf(addressMap);
    QStringList named{parts.street, parts.houseNumber, parts.postalCode, parts.city, parts.country};
    named.removeAll(QString());
    QString text = named.join(", ").trimmed();
    if (text.isEmpty())
        text = parts.fullAddress;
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
