#include "components/drivers/route_service.h"

#include "components/orders/coordinate_rules.h"
#include "config/app_config.h"
#include "toolkit/http.h"
#include "utils/geo_distance.h"

#include <cmath>

namespace {

std::vector<GeoPoint> lineOf(const Json& route) {
    std::vector<GeoPoint> points;
    for (const Json& pair : route["geometry"]["coordinates"].items()) {
        if (pair.size() < 2)
            continue;
        const auto longitude = parseCoordinate(pair.at(0));
        const auto latitude = parseCoordinate(pair.at(1));
        if (isValidCoordinatePair(latitude, longitude))
            points.push_back({*latitude, *longitude});
    }
    return points;
}

} // namespace

namespace RouteService {

QString routePath(GeoPoint start, GeoPoint end) {
    return QString("/route/v1/driving/%1,%2;%3,%4?overview=full&geometries=geojson&alternatives=false")
        .arg(decimalText(start.longitude), decimalText(start.latitude), decimalText(end.longitude),
            decimalText(end.latitude));
}

Task<RoutePreview> fetchRouteSegmentPreview(GeoPoint start, GeoPoint end) {
    const bool bothValid = isValidPoint(start) && isValidPoint(end);
    const double straight = std::round(ellipsoidDistanceKm(start, end));
    const RoutePreview fallback{
        .points = {start, end},
        .distanceKm = straight,
        .durationMin = straight > 0 ? straight / fallbackSpeedKmh * 60 : 0,
    };
    if (!bothValid)
        co_return fallback;
    Json route;
    try {
        const Http::Response response = co_await Http::send({
            .url = buildSettings().routerUrl + routePath(start, end),
            .headers = {{"User-Agent", "TilvanaApp/1.0"}, {"Accept", "application/json"}},
            .timeout = timeout,
            // The full line of a road across a continent runs to a hundred thousand points.
            .maximumReplySize = Http::listReplySize,
        });
        if (response.status != 200)
            co_return fallback;
        const Json reply = response.json();
        if (reply["code"].string() != "Ok" || reply["routes"].isEmpty())
            co_return fallback;
        route = reply["routes"].at(0);
    } catch (const Failure&) {
        co_return fallback;
    }
    if (!route.isObject())
        co_return fallback;
    std::vector<GeoPoint> points = lineOf(route);
    const auto metres = parseCoordinate(route["distance"]);
    const auto seconds = parseCoordinate(route["duration"]);
    co_return RoutePreview{
        .points = points.empty() ? fallback.points : std::move(points),
        .distanceKm = metres ? *metres / 1000 : straight,
        .durationMin = seconds ? *seconds / 60 : fallback.durationMin,
    };
}

} // namespace RouteService
