#include "components/drivers/route_service.h"

#include "config/app_config.h"
#include "toolkit/http.h"
#include "utils/geo_distance.h"

#include <cmath>

namespace {

bool isOnGlobe(double latitude, double longitude) {
    return !(latitude == 0 && longitude == 0) && latitude >= -90 && latitude <= 90 && longitude >= -180
        && longitude <= 180;
}

std::optional<double> coordinateOf(const Json& value) {
    if (value.isNumber())
        return value.number();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double parsed = value.string()->trimmed().replace(',', '.').toDouble(&ok);
    return ok ? std::optional{parsed} : std::nullopt;
}

std::vector<GeoPoint> lineOf(const Json& route) {
    std::vector<GeoPoint> points;
    for (const Json& pair : route["geometry"]["coordinates"].items()) {
        if (pair.size() < 2)
            continue;
        const auto longitude = coordinateOf(pair.at(0));
        const auto latitude = coordinateOf(pair.at(1));
        if (latitude && longitude && isOnGlobe(*latitude, *longitude))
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
    const bool bothValid = isOnGlobe(start.latitude, start.longitude) && isOnGlobe(end.latitude, end.longitude);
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
    const auto metres = coordinateOf(route["distance"]);
    const auto seconds = coordinateOf(route["duration"]);
    co_return RoutePreview{
        .points = points.empty() ? fallback.points : std::move(points),
        .distanceKm = metres ? *metres / 1000 : straight,
        .durationMin = seconds ? *seconds / 60 : fallback.durationMin,
    };
}

} // namespace RouteService
