#pragma once

#include "platform/task.h"
#include "toolkit/json.h"
#include "utils/geo_point.h"

// The live map's delivery point, looked up afresh at every load: the buyer's saved address, else the order's own
// delivery keys, else the geocoding service. None of them fails; each gives nothing instead.

/// How the live map names itself to the geocoding service.
inline constexpr char liveGeocoderUserAgent[] = "tilvana-app/1.0 (delivery geocode)";

/// The point of the saved address that the order goes to; nothing when it has none or the addresses cannot be read.
Task<std::optional<GeoPoint>> liveDeliveryPointFromSavedAddresses(Json order);
/// The order's "address" by its parts, then as one text. A request that fails, rather than answers without a hit,
/// ends the search.
Task<std::optional<GeoPoint>> geocodeLiveDeliveryPoint(Json order);
/// The three sources in turn.
Task<std::optional<GeoPoint>> findLiveDeliveryPoint(Json order);
