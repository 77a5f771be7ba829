#include "components/driver_map/driver_map_rules.h"

#include "components/drivers/driver_rules.h"
#include "services/localization/app_localizations.h"

#include <cmath>

namespace {

constexpr int minimumRoadPoints = 4;

std::optional<double> aboveZero(std::optional<double> value) {
    return value && *value > 0 ? value : std::nullopt;
}

} // namespace

DriverRouteSummary routeSummaryOf(const RoutePreview& toPickup, const RoutePreview& toDelivery, const Json& driver,
    const EstimateContext& context) {
    const double kmA = toPickup.distanceKm;
    const double kmB = toDelivery.distanceKm;
    std::optional<double> total;
    if (kmA > 0 && kmB > 0) {
        total = kmA + kmB;
    } else if (const auto own = aboveZero(driverDistanceTotalKm(driver, context))) {
        total = own;
    } else {
        const double first = aboveZero(driverDistanceToPickupKm(driver)).value_or(kmA);
        const double second = aboveZero(driverDistancePickupToDeliveryKm(driver)).value_or(kmB);
        total = aboveZero(std::max(first, 0.0) + std::max(second, 0.0));
    }
    return {
        .toPickupKm = kmA,
        .toPickupMin = toPickup.durationMin,
        .pickupToDeliveryKm = kmB,
        .pickupToDeliveryMin = toDelivery.durationMin,
        .totalKm = total,
    };
}

std::vector<GeoPoint> routeLineOf(const RoutePreview& leg, GeoPoint start, GeoPoint end) {
    if (leg.points.size() >= minimumRoadPoints)
        return leg.points;
    return {start, end};
}

QString formatRouteDuration(std::optional<double> minutes) {
    if (!minutes || !std::isfinite(*minutes))
        return "—";
    // Halves away from zero, as std::round does.
    const auto whole = static_cast<qint64>(std::round(*minutes));
    if (whole < 60)
        return QString::number(whole) + " min";
    const qint64 hours = whole / 60;
    const qint64 rest = whole % 60;
    return rest == 0 ? QString{"%1h"}.arg(hours) : QString{"%1h %2m"}.arg(hours).arg(rest);
}

QString driverCountsLine(const std::vector<Json>& drivers, bool withTotal) {
    const auto occupied = std::ranges::count_if(drivers, isDriverOccupied);
    const auto free = static_cast<qsizetype>(drivers.size()) - occupied;
    QStringList parts;
    if (withTotal)
        parts << QString{"%1 %2"}.arg(drivers.size()).arg(texts().drivers().toLower());
    parts << QString{"%1 %2"}.arg(free).arg(texts().free().toLower());
    parts << QString{"%1 %2"}.arg(occupied).arg(texts().occupied().toLower());
    return parts.join(" • ");
}

QString requiredWagonLine(const QString& requiredWagonType) {
    return texts().requiredWagon() + ": " + requiredWagonLabel(requiredWagonType);
}

QString mapDriverHandle(const Json& driver) {
    QString name = driver.first({"driver_username", "username", "name"}).textOr("driver");
    qsizetype ats = 0;
    while (ats < name.size() && name[ats] == '@')
        ++ats;
    return '@' + name.mid(ats);
}

QString mapDriverInitial(const QString& handle) {
    const QString bare = handle.mid(1);
    return bare.isEmpty() ? QString("D") : bare.left(1).toUpper();
}

QString mapDriverRate(const Json& driver, bool usesMiles) {
    const QString rate = driverPricingDetail(driver, usesMiles).split(" • ").value(0).trimmed();
    return rate.isEmpty() ? QString("—") : rate;
}

QString sectionSummaryLine(const SectionStates& states) {
    const auto free = std::ranges::count(states, std::optional{true});
    const auto occupied = std::ranges::count(states, std::optional{false});
    const auto unknown = std::ranges::count_if(states, [](const std::optional<bool>& state) { return !state; });
    QString line =
        QString{"Sections · %1 %2 · %3 %4"}.arg(free).arg(texts().free()).arg(occupied).arg(texts().occupied());
    if (unknown > 0)
        line += QString{" · %1 unknown"}.arg(unknown);
    return line;
}

QString sectionChipText(const SectionStates& states, int index, bool isDriverOccupied) {
    const std::optional<bool> state =
        index >= 0 && index < static_cast<int>(states.size()) ? states[static_cast<size_t>(index)] : std::nullopt;
    const QString word =
        state ? (*state ? texts().free() : texts().occupied()) : (isDriverOccupied ? QString("?") : texts().free());
    return QString{"Section %1 · %2"}.arg(index + 1).arg(word);
}

QString driverMarkerKey(const Json& driver, int index) {
    if (const auto id = driver["id"].text())
        return "driver " + *id;
    return QString{"driver #%1"}.arg(index);
}

bool isSameDriver(const Json& driver, const Json& other) {
    const Json id = driver["id"];
    return !id.isNull() && id == other["id"];
}
