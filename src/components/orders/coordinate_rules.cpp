#include "components/orders/coordinate_rules.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using Keys = std::initializer_list<const char*>;

struct Pair {
    std::optional<double> latitude, longitude;

    bool isValid() const { return isValidCoordinatePair(latitude, longitude); }
    GeoPoint point() const { return {*latitude, *longitude}; }
    /// Looks up, in that map, each coordinate that is still missing.
    void fillFrom(const Json& map, Keys latitudeKeys, Keys longitudeKeys) {
        if (!latitude)
            latitude = parseCoordinate(map.first(latitudeKeys));
        if (!longitude)
            longitude = parseCoordinate(map.first(longitudeKeys));
    }
};

constexpr Keys pickupLatitudeKeys{"pickup_latitude", "pickup_lat", "origin_latitude", "origin_lat", "seller_latitude",
    "seller_lat", "location_latitude", "location_lat"};
constexpr Keys pickupLongitudeKeys{"pickup_longitude", "pickup_lng", "pickup_lon", "origin_longitude", "origin_lng",
    "origin_lon", "seller_longitude", "seller_lng", "seller_lon", "location_longitude", "location_lng", "location_lon"};
constexpr Keys addressPickupLatitudeKeys{"pickup_latitude", "pickup_lat", "origin_latitude", "origin_lat",
    "seller_latitude", "seller_lat", "location_latitude", "location_lat", "latitude", "lat"};
constexpr Keys addressPickupLongitudeKeys{"pickup_longitude", "pickup_lng", "pickup_lon", "origin_longitude",
    "origin_lng", "origin_lon", "seller_longitude", "seller_lng", "seller_lon", "location_longitude", "location_lng",
    "location_lon", "longitude", "lng", "lon"};
constexpr Keys deliveryLatitudeKeys{"delivery_latitude", "delivery_lat", "address_latitude", "address_lat",
    "buyer_latitude", "buyer_lat", "shipping_latitude", "shipping_lat"};
constexpr Keys deliveryLongitudeKeys{"delivery_longitude", "delivery_lng", "address_longitude", "address_lng",
    "buyer_longitude", "buyer_lng", "shipping_longitude", "shipping_lng"};
constexpr Keys addressDeliveryLatitudeKeys{"delivery_latitude", "delivery_lat", "address_latitude", "address_lat",
    "buyer_latitude", "buyer_lat", "shipping_latitude", "shipping_lat", "latitude", "lat"};
constexpr Keys addressDeliveryLongitudeKeys{"delivery_longitude", "delivery_lng", "address_longitude", "address_lng",
    "buyer_longitude", "buyer_lng", "shipping_longitude", "shipping_lng", "longitude", "lng", "lon"};
constexpr Keys locationLatitudeKeys{"lat", "latitude"};
constexpr Keys locationLongitudeKeys{"lng", "longitude", "lon"};

void fillFromAddress(Pair& pair, const Json& address, Keys latitudeKeys, Keys longitudeKeys) {
    pair.fillFrom(address, latitudeKeys, longitudeKeys);
    if (const Json location = address["location"]; location.isObject())
        pair.fillFrom(location, locationLatitudeKeys, locationLongitudeKeys);
}

Json::Array itemsToScan(const Json& order) {
    Json::Array items = order["items"].items();
    Json cart = order["cart"];
    if (cart.isString() && !cart.string()->trimmed().isEmpty())
        cart = Json::tryParse(*cart.string()).value_or(cart);
    const Json::Array cartItems = cart.isArray() ? cart.items() : cart["items"].items();
    items.insert(items.end(), cartItems.begin(), cartItems.end());
    return items;
}

QString trimmedText(const Json& value) {
    return value.textOr().trimmed();
}

/// The trimmed text of the first present value, or null.
Json firstText(std::initializer_list<Json> candidates) {
    for (const Json& candidate : candidates) {
        if (!candidate.isNull())
            return trimmedText(candidate);
    }
    return nullptr;
}

} // namespace

Json addressMapOf(const Json& value) {
    if (value.isObject())
        return value;
    if (value.isString() && !value.string()->trimmed().isEmpty()) {
        if (const Json decoded = value.decoded(); decoded.isObject())
            return decoded;
    }
    return Json::object();
}

std::optional<double> parseCoordinate(const Json& value) {
    if (value.isNumber())
        return value.number();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double parsed = value.string()->trimmed().replace(',', '.').toDouble(&ok);
    return ok ? std::optional{parsed} : std::nullopt;
}

bool isValidCoordinatePair(std::optional<double> latitude, std::optional<double> longitude) {
    if (!latitude || !longitude || (*latitude == 0 && *longitude == 0))
        return false;
    return *latitude >= -90 && *latitude <= 90 && *longitude >= -180 && *longitude <= 180;
}

bool isSameCoordinatePair(std::optional<double> latitude, std::optional<double> longitude, GeoPoint other) {
    if (!isValidCoordinatePair(latitude, longitude) || !isValidCoordinatePair(other.latitude, other.longitude))
        return false;
    return std::abs(*latitude - other.latitude) < 0.0001 && std::abs(*longitude - other.longitude) < 0.0001;
}

Json deliveryAddressMap(const Json& order) {
    Json map = addressMapOf(order["address"])
                   .merged(addressMapOf(order["shipping_address"]))
                   .merged(addressMapOf(order["delivery_address"]));
    const QString fullName = QStringList{trimmedText(order.first({"firstname", "first_name"})),
        trimmedText(order.first({"lastname", "last_name"}))}
                                 .filter(QRegularExpression{"."})
                                 .join(' ');
    QString name = map.first({"name", "full_name"}).textOr(fullName).trimmed();
    map.set("name", name.isEmpty() ? fullName : name);
    map.set("street", firstText({map["street"], map["address_line1"], map["line1"], map["address"], order["street"]}));
    map.set("house_number", firstText({map["house_number"], map["houseNo"], order["house_number"]}));
    map.set("city", firstText({map["city"], map["town"], order["city"]}));
    map.set("postal_code",
        firstText({map["postal_code"], map["postalCode"], map["zip_code"], map["zipCode"], map["zip"],
            order["postal_code"], order["zip"]}));
    map.set("country", firstText({map["country"], order["country"]}));
    return map;
}

DeliveryAddressParts deliveryAddressParts(const Json& addressMap) {
    const auto pick = [&addressMap](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            const QString text = addressMap[key].textOr().trimmed();
            if (!text.isEmpty() && text.compare("null", Qt::CaseInsensitive) != 0)
                return text;
        }
        return QString();
    };
    return {
        .street = pick({"street", "address_line1", "line1"}),
        .houseNumber = pick({"house_number", "houseNo"}),
        .postalCode = pick({"postal_code", "zip_code", "zipCode", "zip"}),
        .city = pick({"city", "town"}),
        .country = pick({"country"}),
        .fullAddress = pick({"address", "full_address"}),
    };
}

std::optional<std::vector<GeocoderClient::Parameter>> freeTextAddressQuery(const DeliveryAddressParts& parts) {
    QStringList named{parts.street, parts.houseNumber, parts.postalCode, parts.city, parts.country};
    named.removeAll(QString());
    QString text = named.join(", ").trimmed();
    if (text.isEmpty())
        text = parts.fullAddress;
    if (text.isEmpty())
        return std::nullopt;
    return std::vector<GeocoderClient::Parameter>{{"format", "json"}, {"limit", "1"}, {"q", text}};
}

std::optional<GeoPoint> firstHitPoint(const Json::Array& hits) {
    if (hits.empty() || !hits.front().isObject())
        return std::nullopt;
    const auto latitude = parseCoordinate(hits.front()["lat"]);
    const auto longitude = parseCoordinate(hits.front()["lon"]);
    if (!isValidCoordinatePair(latitude, longitude))
        return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

std::optional<GeoPoint> orderDriverPoint(const Json& order, const Json& openedWith) {
    for (const Json& map : {order, openedWith}) {
        Pair pair;
        pair.fillFrom(map, {"driver_latitude", "driver_lat", "latitude", "lat"},
            {"driver_longitude", "driver_lng", "driver_lon", "longitude", "lng", "lon"});
        if (pair.isValid())
            return pair.point();
    }
    return std::nullopt;
}

GeoPoint deliveryPoint(const Json& order, const Json& openedWith) {
    Pair pair;
    pair.fillFrom(order, deliveryLatitudeKeys, deliveryLongitudeKeys);
    fillFromAddress(pair, deliveryAddressMap(order), addressDeliveryLatitudeKeys, addressDeliveryLongitudeKeys);
    if (pair.isValid())
        return pair.point();
    return orderDriverPoint(order, openedWith).value_or(defaultDeliveryPoint);
}

GeoPoint pickupPoint(const Json& order, const Json& openedWith) {
    Pair pair;
    pair.fillFrom(order, pickupLatitudeKeys, pickupLongitudeKeys);
    if (const Json address = addressMapOf(order["address"]); !address.isEmpty())
        fillFromAddress(pair, address, addressPickupLatitudeKeys, addressPickupLongitudeKeys);
    if (!pair.isValid()) {
        for (const Json& item : itemsToScan(order)) {
            Pair fromItem;
            if (item.isObject())
                fromItem.fillFrom(item, {"pickup_latitude", "pickup_lat", "product_latitude", "product_lat"},
                    {"pickup_longitude", "pickup_lng", "pickup_lon", "product_longitude", "product_lng",
                        "product_lon"});
            if (fromItem.isValid()) {
                pair = fromItem;
                break;
            }
        }
    }
    if (isSameCoordinatePair(pair.latitude, pair.longitude, deliveryPoint(order, openedWith)))
        return defaultPickupPoint;
    return pair.isValid() ? pair.point() : defaultPickupPoint;
}

std::optional<GeoPoint> driverPoint(const Json& driver) {
    Pair pair;
    pair.fillFrom(driver, {"latitude", "lat", "current_latitude", "currentLatitude"},
        {"longitude", "lng", "lon", "current_longitude", "currentLongitude"});
    if (const Json location = driver["location"]; location.isObject())
        fillFromAddress(pair, Json{{"location", location}}, {}, {});
    return pair.isValid() ? std::optional{pair.point()} : std::nullopt;
}

std::optional<qint64> orderAddressId(const Json& order) {
    const Json address = addressMapOf(order["address"]);
    bool ok = false;
    const qint64 id = address["id"].textOr().toLongLong(&ok);
    return ok && id > 0 ? std::optional{id} : std::nullopt;
}

Json savedDeliveryAddress(const Json& order, const Json::Array& addresses) {
    if (const auto id = orderAddressId(order)) {
        for (const Json& address : addresses) {
            if (address["id"].textOr().toLongLong() == *id)
                return address;
        }
    }
    for (const Json& address : addresses) {
        const Json selected = address["is_selected"];
        if (address["isSelected"].isTrue() || selected.isTrue() || selected.number() == 1.0
            || selected.textOr().toLower() == "true")
            return address;
    }
    return addresses.empty() ? Json{} : addresses.front();
}

std::optional<GeoPoint> deliveryPointFromSavedAddresses(const Json& order, const Json::Array& addresses) {
    const Json address = savedDeliveryAddress(order, addresses);
    Pair pair;
    pair.fillFrom(address, {"delivery_latitude", "delivery_lat", "address_latitude", "address_lat", "lat", "latitude"},
        {"delivery_longitude", "delivery_lng", "delivery_lon", "address_longitude", "address_lng", "address_lon", "lng",
            "lon", "longitude"});
    return pair.isValid() ? std::optional{pair.point()} : std::nullopt;
}
