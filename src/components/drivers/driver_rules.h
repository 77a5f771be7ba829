#pragma once

#include "toolkit/json.h"

#include <functional>

// Readers of the available-drivers reply and its driver records, and the list the buyer sees. A driver record stays
// Json: each screen reads the few keys it needs, under the aliases the backend uses.

/// true, a number other than 0, or "1", "true" or "yes" in any case and with blanks around.
bool isTruthy(const Json& value);
/// A boolean as it is, a number when it is not 0, and a text, trimmed and lower-cased, when it is one of `yes`.
bool readsAsYes(const Json& value, const QStringList& yes);
/// The first key that holds a whole number: a number loses its fraction, a text must read as one.
std::optional<qint64> driverIntByKeys(const Json& driver, std::initializer_list<const char*> keys);
/// As driverIntByKeys, for decimals; a text may use "," as its decimal mark.
std::optional<double> driverDoubleByKeys(const Json& driver, std::initializer_list<const char*> keys);

/// The record's "id" as a whole number.
std::optional<qint64> driverId(const Json& driver);
/// The first of the occupation keys that is set decides.
bool isDriverOccupied(const Json& driver);
/// "@" and the user name, else the name, else "Find Driver".
QString driverDisplayName(const Json& driver);
/// The first letter of a shown name, upper-cased; "D" for none.
QString driverInitial(const QString& displayName);
/// With one decimal, or as it stands when it is no number.
QString driverRatingText(const Json& rating);

/// The backend's own verdict when it gives one; else the driver's wagon against the required one, both normalised.
bool driverMatchesRequiredWagon(const Json& driver, const QString& requiredWagonType);
/// Every driver passes while the order requires no wagon.
bool driverPassesRequiredWagonFilter(const Json& driver, const QString& requiredWagonType);
/// "Unknown" when the order requires none.
QString requiredWagonLabel(const QString& requiredWagonType);

/// A number, or a text that holds one; NaN for anything else.
double toSortableDouble(const Json& value);

enum class DriverSort { Wagon, Status, Distance };

struct DriverListFilter {
    DriverSort sort = DriverSort::Wagon;
    bool hideOccupied = true;
    QString requiredWagonType;
};

/// The drivers that pass the wagon filter and, when asked, are free, in the order of the sort. `distanceOf` gives a
/// driver's km, NaN when unknown; unknown distances come last.
std::vector<Json> sortedDrivers(const Json::Array& drivers, const DriverListFilter& filter,
    const std::function<double(const Json&)>& distanceOf);

/// What a successful available-drivers reply holds.
struct AvailableDrivers {
    Json::Array drivers;
    QString requiredWagonType;
    /// The reply's "pickup_lat", "pickup_lng", "delivery_lat" and "delivery_lng", to be copied into the order.
    Json coordinates = Json::object();
};

/// Nothing for a reply that is not a success, which leaves what was shown before. Fails as Format when "drivers"
/// is no list or holds anything but records.
std::optional<AvailableDrivers> readAvailableDrivers(const Json& reply);
/// The order with the reply's coordinates written under both of their names.
Json withReplyCoordinates(Json order, const Json& coordinates);
