#include "components/live_location/live_location_rules.h"

namespace {

std::optional<DriverSighting> sightingOf(const Json& latitude, const Json& longitude, const Json& time) {
    if (latitude.isNull() || longitude.isNull())
        return std::nullopt;
    const auto point = validPoint(latitude.toNumber(), longitude.toNumber());
    if (!point)
        return std::nullopt;
    return DriverSighting{*point, time.toDateTime()};
}

} // namespace

std::optional<GeoPoint> validPoint(std::optional<double> latitude, std::optional<double> longitude) {
    if (!latitude || !longitude || (*latitude == 0 && *longitude == 0))
        return std::nullopt;
    // NaN fails these as well.
    if (!(*latitude >= -90 && *latitude <= 90 && *longitude >= -180 && *longitude <= 180))
        return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

std::optional<DriverSighting> sightingInReply(const Json& reply) {
    const Json location = reply["location"];
    if (!location.isObject())
        return std::nullopt;
    return sightingOf(location["latitude"], location["longitude"], location["updatedAt"]);
}

std::optional<DriverSighting> sightingInOrder(const Json& order) {
    return sightingOf(order["driver_latitude"], order["driver_longitude"], order["driver_location_updated_at"]);
}

QString ageText(const std::optional<QDateTime>& seenAt, const QDateTime& now) {
    if (!seenAt)
        return "Loading...";
    // A clock that runs behind the server's shows a fresh position, not a negative age.
    const qint64 seconds = std::max<qint64>(0, seenAt->secsTo(now));
    return seconds > 59 ? QString{"%1m ago"}.arg(seconds / 60) : QString{"%1s ago"}.arg(seconds);
}

std::optional<std::vector<NearbyDriver>> nearbyDriversIn(const Json& reply) {
    const Json drivers = reply["drivers"];
    if (drivers.isNull())
        return std::vector<NearbyDriver>{};
    if (!drivers.isArray())
        return std::nullopt;
    std::vector<NearbyDriver> found;
    for (const Json& driver : drivers.items()) {
        if (!driver.isObject())
            return std::nullopt;
        const GeoPoint point{driver["latitude"].toNumber().value_or(0), driver["longitude"].toNumber().value_or(0)};
        if (point.latitude == 0 && point.longitude == 0)
            continue;
        const QString name = driver.first({"name", "username"}).textOr();
        found.push_back({point, name.isEmpty() ? "?" : name.left(1).toUpper()});
    }
    return found;
}
