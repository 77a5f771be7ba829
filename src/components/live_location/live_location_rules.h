#pragma once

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
