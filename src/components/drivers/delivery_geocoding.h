#pragma once

#include "platform/task.h"
#include "services/backend/geocoder_client.h"
#include "toolkit/json.h"
#include "utils/geo_point.h"

// Where an order's goods go, for the road from the pickup and for maps: the buyer's saved address, else the order's own
// keys, else the geocoding service asked with the order's delivery address.

inline constexpr Duration deliveryGeocodeTimeout = 15s;

/// The structured query of the address map's parts, then its free text; either may be missing.
std::optional<std::vector<GeocoderClient::Parameter>> structuredDeliveryQuery(const Json& addressMap);
std::optional<std::vector<GeocoderClient::Parameter>> freeTextDeliveryQuery(const Json& addressMap);

/// Nothing when the service finds nothing. A request that fails, rather than answers without a hit, ends the search.
Task<std::optional<GeoPoint>> geocodeDeliveryCoordinates(Json order);
/// Never nothing: the delivery default point when every source fails.
Task<GeoPoint> resolveDeliveryCoordinatesForMap(Json order, Json openedWith);
