#include "components/live_location/live_delivery_flow.h"

#include "components/live_location/live_location_rules.h"
#include "components/orders/coordinate_rules.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/backend/geocoder_client.h"

namespace {

Task<std::optional<GeoPoint>> ask(std::vector<GeocoderClient::Parameter> query) {
    co_return firstHitPoint(co_await GeocoderClient::search(std::move(query),
        {
            .userAgent = liveGeocoderUserAgent,
            .headers = {{"Accept", "application/json"}},
            .refusalFails = false,
        }));
}

} // namespace

Task<std::optional<GeoPoint>> liveDeliveryPointFromSavedAddresses(Json order) {
    try {
        co_return deliveryPointOfSavedAddress(savedDeliveryAddress(order, co_await ApiService::getUserAddresses()));
    } catch (const Failure&) {
        Log::warning("The saved addresses did not load for the live map");
    }
    co_return std::nullopt;
}

Task<std::optional<GeoPoint>> geocodeLiveDeliveryPoint(Json order) {
    try {
        if (const auto structured = liveStructuredDeliveryQuery(order)) {
            if (const auto point = co_await ask(*structured))
                co_return point;
        }
        if (const auto freeText = liveFreeTextDeliveryQuery(order))
            co_return co_await ask(*freeText);
    } catch (const Failure&) {
        // No delivery point this time; the next load asks again.
    }
    co_return std::nullopt;
}

Task<std::optional<GeoPoint>> findLiveDeliveryPoint(Json order) {
    if (const auto saved = co_await liveDeliveryPointFromSavedAddresses(order))
        co_return saved;
    if (const auto own = deliveryPointInOrder(order))
        co_return own;
    co_return co_await geocodeLiveDeliveryPoint(std::move(order));
}
