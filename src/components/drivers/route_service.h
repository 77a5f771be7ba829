#pragma once

#include "platform/task.h"
#include "toolkit/clock.h"
#include "utils/geo_point.h"

#include <vector>

/// One leg of road, as the routing service drew it or, when it could not, as a straight line.
struct RoutePreview {
    /// From start to end; at least the two ends.
    std::vector<GeoPoint> points;
    double distanceKm = 0;
    double durationMin = 0;
};

namespace RouteService {

inline constexpr Duration timeout = 20s;
/// What the straight-line fallback assumes.
inline constexpr double fallbackSpeedKmh = 55;

/// Never fails: a service that cannot answer gives the straight line at the assumed speed.
Task<RoutePreview> fetchRouteSegmentPreview(GeoPoint start, GeoPoint end);
/// The path and query of the service's request.
QString routePath(GeoPoint start, GeoPoint end);

} // namespace RouteService
