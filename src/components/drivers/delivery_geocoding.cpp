#include "components/drivers/delivery_geocoding.h"

#include "components/orders/coordinate_rules.h"
#include "services/backend/api_service.h"

namespace {

using GeocoderClient::Parameter;

Task<std::optional<GeoPoint>> ask(std::vector<Parameter> query) {
    co_return firstHitPoint(co_await GeocoderClient::search(std::move(query),
        {
            .userAgent = "TilvanaApp/1.0",
            .headers = {{"Accept", "application/json"}},
            .timeout = deliveryGeocodeTimeout,
            .refusalFails = false,
        }));
}

} // namespace

std::optional<std::vector<Parameter>> structuredDeliveryQuery(const Json& addressMap) {
    const DeliveryAddressParts parts = deliveryAddressParts(addressMap);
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
    return freeTextAddressQuery(deliveryAddressParts(addressMap));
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

Task<GeoPoint> resolveDeliveryCoordinatesForMap(Json order, Json openedWith) {
    try {
        if (const auto saved = deliveryPointFromSavedAddresses(order, co_await ApiService::getUserAddresses()))
            co_return *saved;
    } catch (const Failure&) {
        // Without the saved addresses the order's own keys still tell.
    }
    if (const GeoPoint own = deliveryPoint(order, openedWith); own != defaultDeliveryPoint)
        co_return own;
    co_return (co_await geocodeDeliveryCoordinates(order)).value_or(defaultDeliveryPoint);
}
