#pragma once

#include "services/backend/geocoder_client.h"
#include "toolkit/json.h"
#include "utils/geo_point.h"

// Where an order's goods are picked up and delivered, and where its driver is. Backend records carry these points
// under many names, at the top level, in nested address maps (or their JSON text), on the items, or not at all.

/// Used when an order names no pickup point.
inline constexpr GeoPoint defaultPickupPoint{52.520008, 13.404954};
/// Used when an order names no delivery point and no driver position.
inline constexpr GeoPoint defaultDeliveryPoint{51.1657, 10.4515};

/// A number, or a text in which "," reads as "."; nothing for anything else.
std::optional<double> parseCoordinate(const Json& value);
/// Both present, not both 0, and inside the ranges of latitude and longitude.
bool isValidCoordinatePair(std::optional<double> latitude, std::optional<double> longitude);
inline bool isValidPoint(GeoPoint point) {
    return isValidCoordinatePair(point.latitude, point.longitude);
}
/// Closer than 0.0001° in both coordinates; false unless both are valid.
bool isSameCoordinatePair(std::optional<double> latitude, std::optional<double> longitude, GeoPoint other);

/// A map, or a text that holds the JSON of one; else an empty map.
Json addressMapOf(const Json& value);

/// The merged "address", "shipping_address" and "delivery_address" (later ones win), with "name", "street",
/// "house_number", "city", "postal_code" and "country" always set, to a text or null.
Json deliveryAddressMap(const Json& order);

/// The parts of an address map that a geocoder is asked with: for each, the first of its names whose text is neither
/// empty nor "null", trimmed.
struct DeliveryAddressParts {
    QString street, houseNumber, postalCode, city, country, fullAddress;
};
DeliveryAddressParts deliveryAddressParts(const Json& addressMap);
/// A geocoder's free-text search for the parts joined with ", ", else for the full address; nothing without either.
std::optional<std::vector<GeocoderClient::Parameter>> freeTextAddressQuery(const DeliveryAddressParts& parts);
/// The first hit of a geocoder's search, when it is a map with a valid "lat" and "lon".
std::optional<GeoPoint> firstHitPoint(const Json::Array& hits);

/// `openedWith` is the record that the sheet was opened with, where the driver's position may also be.
GeoPoint pickupPoint(const Json& order, const Json& openedWith = {});
GeoPoint deliveryPoint(const Json& order, const Json& openedWith = {});
std::optional<GeoPoint> orderDriverPoint(const Json& order, const Json& openedWith = {});
/// The position of a driver of the available-drivers list.
std::optional<GeoPoint> driverPoint(const Json& driver);

/// The id of the saved address that the order names, above 0.
std::optional<qint64> orderAddressId(const Json& order);
/// The saved address that an order goes to: the one the order names, else the selected one, else the first; null for
/// none.
Json savedDeliveryAddress(const Json& order, const Json::Array& addresses);
/// The delivery point of that saved address. No other address is looked at.
std::optional<GeoPoint> deliveryPointFromSavedAddresses(const Json& order, const Json::Array& addresses);
