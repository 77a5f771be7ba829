#pragma once

#include "services/backend/geocoder_client.h"
#include "toolkit/json.h"
#include "utils/geo_point.h"

#include <QDateTime>

#include <optional>
#include <vector>

/// Where the driver was seen, and when, if the source said.
struct DriverSighting {
    GeoPoint point;
    std::optional<QDateTime> seenAt;

    bool operator==(const DriverSighting&) const = default;
};

/// Both present, not both 0, and on the globe.
std::optional<GeoPoint> validPoint(std::optional<double> latitude, std::optional<double> longitude);

/// From a reply of the driver-location endpoint: its "location" with "latitude", "longitude" and "updatedAt".
std::optional<DriverSighting> sightingInReply(const Json& reply);
/// The position that the order itself carries: "driver_latitude", "driver_longitude", "driver_location_updated_at".
std::optional<DriverSighting> sightingInOrder(const Json& order);

/// How old the shown position is: "Loading..." before there is one.
QString ageText(const std::optional<QDateTime>& seenAt, const QDateTime& now);

/// A driver around the order, drawn as a round badge with an initial.
struct NearbyDriver {
    GeoPoint point;
    QString initial;

    bool operator==(const NearbyDriver&) const = default;
};

/// The drivers of an available-drivers reply that have a position. Nothing when the reply is malformed, which keeps
/// the drivers shown before; a reply without drivers, as a failed one, gives none.
std::optional<std::vector<NearbyDriver>> nearbyDriversIn(const Json& reply);

// Where the order's goods go, as the live map looks for it: the buyer's saved address, else the order's own delivery
// keys, else the geocoding service asked with the order's "address". Unlike the order sheet, it never takes the
// driver's position or a default point for the delivery point, and it reads a key list up to the first key that holds
// a number.

/// The point of a saved address, from its delivery or plain coordinate keys.
std::optional<GeoPoint> deliveryPointOfSavedAddress(const Json& address);
/// From the order's own delivery keys, then those of its "address" map (or its JSON text) and that map's "location".
std::optional<GeoPoint> deliveryPointInOrder(const Json& order);
/// The parts of the order's "address" by name, then all of them as one text; either may be missing.
std::optional<std::vector<GeocoderClient::Parameter>> liveStructuredDeliveryQuery(const Json& order);
std::optional<std::vector<GeocoderClient::Parameter>> liveFreeTextDeliveryQuery(const Json& order);
