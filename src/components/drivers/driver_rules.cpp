#include "components/drivers/driver_rules.h"

#include "platform/failure.h"
#include "services/localization/app_localizations.h"
#include "utils/wagon_catalog.h"

#include <algorithm>
#include <cmath>

namespace {

/// The record's verdict counts when it is a boolean, a number or one of the texts that mean yes.
std::optional<bool> backendVerdict(const Json& driver) {
    static const QStringList yes{"1", "true"};
    const Json verdict = driver["matches_required_wagon"];
    if (verdict.isBool() || verdict.isNumber() || readsAsYes(verdict, yes))
        return readsAsYes(verdict, yes);
    return std::nullopt;
}

/// `required` is normalised already: the list asks this of every driver.
bool matchesNormalizedWagon(const Json& driver, const QString& required) {
    if (const auto verdict = backendVerdict(driver))
        return *verdict;
    if (required.isEmpty())
        return true;
    const QString own = normalizeWagonTypeId(driver["vehicle_type"].textOr());
    return !own.isEmpty() && own == required;
}

} // namespace

bool readsAsYes(const Json& value, const QStringList& yes) {
    if (value.isNull())
        return false;
    if (value.isBool())
        return value.isTrue();
    if (value.isNumber())
        return *value.number() != 0;
    return yes.contains(value.textOr().trimmed().toLower());
}

bool isTruthy(const Json& value) {
    static const QStringList yes{"1", "true", "yes"};
    return readsAsYes(value, yes);
}

std::optional<qint64> driverIntByKeys(const Json& driver, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const Json value = driver[key];
        if (value.isNull())
            continue;
        if (value.isNumber()) {
            if (const auto whole = value.toInteger())
                return whole;
            continue;
        }
        bool ok = false;
        const qint64 parsed = value.textOr().toLongLong(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

std::optional<double> driverDoubleByKeys(const Json& driver, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const Json value = driver[key];
        if (value.isNull())
            continue;
        if (value.isNumber())
            return value.number();
        bool ok = false;
        const double parsed = value.textOr().replace(',', '.').toDouble(&ok);
        if (ok && std::isfinite(parsed))
            return parsed;
    }
    return std::nullopt;
}

std::optional<qint64> driverId(const Json& driver) {
    return driverIntByKeys(driver, {"id"});
}

bool isDriverOccupied(const Json& driver) {
    static const QStringList occupied{"1", "true", "occupied", "busy", "assigned", "unavailable"};
    return readsAsYes(driver.first({"is_occupied", "is_busy", "busy", "occupied", "availability_status"}), occupied);
}

QString driverDisplayName(const Json& driver) {
    if (const QString username = driver["username"].textOr().trimmed(); !username.isEmpty())
        return '@' + username;
    if (const auto name = driver["name"].text())
        return *name;
    return texts().findDriver();
}

QString driverInitial(const QString& displayName) {
    return displayName.isEmpty() ? QString("D") : displayName.left(1).toUpper();
}

QString driverRatingText(const Json& rating) {
    if (const auto value = rating.toNumber())
        return QString::number(*value, 'f', 1);
    return rating.textOr();
}

bool driverMatchesRequiredWagon(const Json& driver, const QString& requiredWagonType) {
    return matchesNormalizedWagon(driver, normalizeWagonTypeId(requiredWagonType));
}

bool driverPassesRequiredWagonFilter(const Json& driver, const QString& requiredWagonType) {
    return requiredWagonType.trimmed().isEmpty() || driverMatchesRequiredWagon(driver, requiredWagonType);
}

QString requiredWagonLabel(const QString& requiredWagonType) {
    const QString required = requiredWagonType.trimmed();
    return required.isEmpty() ? texts().unknown() : wagonLabelFromType(required);
}

double toSortableDouble(const Json& value) {
    if (value.isNumber())
        return *value.number();
    bool ok = false;
    const double parsed = value.string().value_or("").toDouble(&ok);
    return ok ? parsed : std::nan("");
}

std::vector<Json> sortedDrivers(const Json::Array& drivers, const DriverListFilter& filter,
    const std::function<double(const Json&)>& distanceOf) {
    struct Entry {
        const Json* driver;
        bool matches;
        bool occupied;
        double distance;
    };
    const bool isRequired = !filter.requiredWagonType.trimmed().isEmpty();
    const QString required = normalizeWagonTypeId(filter.requiredWagonType);
    std::vector<Entry> entries;
    entries.reserve(drivers.size());
    for (const Json& driver : drivers) {
        const bool matches = matchesNormalizedWagon(driver, required);
        if (isRequired && !matches)
            continue;
        const bool occupied = isDriverOccupied(driver);
        if (filter.hideOccupied && occupied)
            continue;
        entries.push_back({&driver, matches, occupied, distanceOf(driver)});
    }
    const auto nearer = [](const Entry& a, const Entry& b) {
        if (std::isnan(a.distance) || std::isnan(b.distance))
            return !std::isnan(a.distance) && std::isnan(b.distance);
        return a.distance < b.distance;
    };
    const auto before = [&](const Entry& a, const Entry& b) {
        if (filter.sort == DriverSort::Wagon && a.matches != b.matches)
            return a.matches;
        if (filter.sort != DriverSort::Distance && a.occupied != b.occupied)
            return !a.occupied;
        return nearer(a, b);
    };
    std::ranges::sort(entries, before);
    std::vector<Json> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries)
        sorted.push_back(*entry.driver);
    return sorted;
}

std::optional<AvailableDrivers> readAvailableDrivers(const Json& reply) {
    const Json list = reply["drivers"];
    if (!list.isNull() && !list.isArray())
        throw Failure{"The drivers are not a list", Failure::Kind::Format};
    if (reply["success"] != Json(true))
        return std::nullopt;
    AvailableDrivers result;
    for (const Json& driver : list.items()) {
        if (!driver.isObject())
            throw Failure{"A driver is not a record", Failure::Kind::Format};
        result.drivers.push_back(driver);
    }
    result.requiredWagonType = reply.first({"required_wagon_type", "required_wagon_normalized"}).textOr();
    for (const char* key : {"pickup_lat", "pickup_lng", "delivery_lat", "delivery_lng"}) {
        if (const Json value = reply[key]; !value.isNull())
            result.coordinates.set(key, value);
    }
    return result;
}

Json withReplyCoordinates(Json order, const Json& coordinates) {
    static const std::pair<const char*, const char*> names[]{
        {"pickup_lat", "pickup_latitude"},
        {"pickup_lng", "pickup_longitude"},
        {"delivery_lat", "delivery_latitude"},
        {"delivery_lng", "delivery_longitude"},
    };
    for (const auto& [shortName, longName] : names) {
        if (const Json value = coordinates[shortName]; !value.isNull()) {
            order.set(shortName, value);
            order.set(longName, value);
        }
    }
    return order;
}
