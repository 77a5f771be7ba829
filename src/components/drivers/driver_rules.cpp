#include "components/drivers/driver_rules.h"

#include "platform/failure.h"
#include "services/localization/app_localizations.h"
#include "utils/wagon_catalog.h"

#include <algorithm>
#include <cmath>

namespace {

QString trimmedLower(const Json& value) {
    return value.textOr().trimmed().toLower();
}

bool readsAsMatch(const Json& verdict) {
    if (verdict.isBool())
        return verdict.isTrue();
    if (verdict.isNumber())
        return *verdict.number() != 0;
    const QString text = trimmedLower(verdict);
    return text == "1" || text == "true";
}

/// The record's verdict counts when it is a boolean, a number or one of the texts that mean yes.
std::optional<bool> backendVerdict(const Json& driver) {
    const Json verdict = driver["matches_required_wagon"];
    if (verdict.isBool() || verdict.isNumber() || readsAsMatch(verdict))
        return readsAsMatch(verdict);
    return std::nullopt;
}

} // namespace

bool isTruthy(const Json& value) {
    if (value.isNull())
        return false;
    if (value.isBool())
        return value.isTrue();
    if (value.isNumber())
        return *value.number() != 0;
    const QString text = trimmedLower(value);
    return text == "1" || text == "true" || text == "yes";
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
    const Json value = driver.first({"is_occupied", "is_busy", "busy", "occupied", "availability_status"});
    if (value.isNull())
        return false;
    if (value.isBool())
        return value.isTrue();
    if (value.isNumber())
        return *value.number() != 0;
    static const QStringList occupied{"1", "true", "occupied", "busy", "assigned", "unavailable"};
    return occupied.contains(trimmedLower(value));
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

bool driverMatchesRequiredWagon(const Json& driver, const QString& requiredWagonType) {
    if (const auto verdict = backendVerdict(driver))
        return *verdict;
    const QString required = normalizeWagonTypeId(requiredWagonType);
    if (required.isEmpty())
        return true;
    const QString own = normalizeWagonTypeId(driver["vehicle_type"].textOr());
    return !own.isEmpty() && own == required;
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
    std::vector<Entry> entries;
    entries.reserve(drivers.size());
    for (const Json& driver : drivers) {
        if (!driverPassesRequiredWagonFilter(driver, filter.requiredWagonType))
            continue;
        const bool occupied = isDriverOccupied(driver);
        if (filter.hideOccupied && occupied)
            continue;
        entries.push_back({&driver,
            filter.sort == DriverSort::Wagon && driverMatchesRequiredWagon(driver, filter.requiredWagonType), occupied,
            distanceOf(driver)});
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
