#include "components/live_location/live_location_rules.h"

#include "components/orders/coordinate_rules.h"

namespace {

using Keys = std::initializer_list<const char*>;

constexpr Keys orderLatitudeKeys{"delivery_latitude", "delivery_lat", "address_latitude", "address_lat",
    "buyer_latitude", "buyer_lat", "shipping_latitude", "shipping_lat"};
constexpr Keys orderLongitudeKeys{"delivery_longitude", "delivery_lng", "delivery_lon", "address_longitude",
    "address_lng", "address_lon", "buyer_longitude", "buyer_lng", "buyer_lon", "shipping_longitude", "shipping_lng",
    "shipping_lon"};

/// Any value's text, with "," read as "."; nothing for null or what does not read as a number.
std::optional<double> looseCoordinate(const Json& value) {
    if (value.isNull())
        return std::nullopt;
    if (value.isNumber())
        return value.number();
    bool ok = false;
    const double parsed = value.textOr().trimmed().replace(',', '.').toDouble(&ok);
    return ok ? std::optional{parsed} : std::nullopt;
}

/// Each coordinate from the first of its keys that holds a number; a key that holds none passes to the next.
std::optional<GeoPoint> pointIn(const Json& map, Keys latitudeKeys, Keys longitudeKeys) {
    const auto firstNumber = [&map](Keys keys) -> std::optional<double> {
        for (const char* key : keys) {
            if (const auto value = looseCoordinate(map[key]))
                return value;
        }
        return std::nullopt;
    };
    return validPoint(firstNumber(latitudeKeys), firstNumber(longitudeKeys));
}

/// The parts of the order's own "address"; the live map asks with that map alone.
DeliveryAddressParts addressPartsOf(const Json& order) {
    return deliveryAddressParts(addressMapOf(order["address"]));
}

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

std::optional<GeoPoint> deliveryPointOfSavedAddress(const Json& address) {
    return pointIn(address, {"delivery_latitude", "delivery_lat", "address_latitude", "address_lat", "lat", "latitude"},
        {"delivery_longitude", "delivery_lng", "delivery_lon", "address_longitude", "address_lng", "address_lon", "lng",
            "lon", "longitude"});
}

std::optional<GeoPoint> deliveryPointInOrder(const Json& order) {
    if (const auto point = pointIn(order, orderLatitudeKeys, orderLongitudeKeys))
        return point;
    const Json address = addressMapOf(order["address"]);
    if (const auto point = pointIn(address, orderLatitudeKeys, orderLongitudeKeys))
        return point;
    if (const Json location = address["location"]; location.isObject())
        return pointIn(location, {"latitude", "lat"}, {"longitude", "lng", "lon"});
    return std::nullopt;
}

std::optional<std::vector<GeocoderClient::Parameter>> liveStructuredDeliveryQuery(const Json& order) {
    const DeliveryAddressParts parts = addressPartsOf(order);
    std::vector<GeocoderClient::Parameter> query{{"format", "json"}, {"limit", "1"}, {"addressdetails", "1"}};
    const std::pair<const char*, QString> named[]{
        {"street", (parts.street + ' ' + parts.houseNumber).trimmed()},
        {"city", parts.city},
        {"postalcode", parts.postalCode},
        {"country", parts.country},
    };
    for (const auto& [name, value] : named) {
        if (!value.isEmpty())
            query.push_back({name, value});
    }
    return query.size() > 3 ? std::optional{query} : std::nullopt;
}

std::optional<std::vector<GeocoderClient::Parameter>> liveFreeTextDeliveryQuery(const Json& order) {
    return freeTextAddressQuery(addressPartsOf(order));
}
