#pragma once

#include "components/drivers/driver_estimates.h"
#include "components/drivers/route_service.h"
#include "components/drivers/section_rules.h"
#include "toolkit/json.h"

// What the driver map shows of a driver and of the road to the pickup and on to the delivery point.

/// The road figures of one driver's job, as its route preview measured them. A figure is missing where the preview
/// gave nothing above 0.
struct DriverRouteSummary {
    std::optional<double> toPickupKm;
    std::optional<double> toPickupMin;
    std::optional<double> pickupToDeliveryKm;
    std::optional<double> pickupToDeliveryMin;
    std::optional<double> totalKm;

    bool operator==(const DriverRouteSummary&) const = default;
};

/// The figures of the two legs, with the whole job's km: the legs added when both were measured, else the driver's
/// own estimate, else whichever of its own or the measured legs are known.
DriverRouteSummary routeSummaryOf(const RoutePreview& toPickup, const RoutePreview& toDelivery, const Json& driver,
    const EstimateContext& context);
/// The road as the service drew it, or the straight line between the ends when it gave fewer than 4 points.
std::vector<GeoPoint> routeLineOf(const RoutePreview& leg, GeoPoint start, GeoPoint end);

/// "—" for none; "45 min" below an hour, else "2h" or "2h 15m".
QString formatRouteDuration(std::optional<double> minutes);

/// "12 drivers • 9 free • 3 occupied", or without the first part.
QString driverCountsLine(const std::vector<Json>& drivers, bool withTotal);
/// "Required wagon: Grain".
QString requiredWagonLine(const QString& requiredWagonType);

/// The detail panel's name for a driver: one at sign and the first of "driver_username", "username" and "name".
QString mapDriverHandle(const Json& driver);
/// The first letter after the at sign, upper-cased; "D" for none.
QString mapDriverInitial(const QString& handle);
/// The first part of the pricing detail: the driver's rate, or "—".
QString mapDriverRate(const Json& driver, bool usesMiles);

/// "Sections · 2 free · 1 occupied", with " · 1 unknown" where a section's state is not known.
QString sectionSummaryLine(const SectionStates& states);
/// "Section 2 · Free"; a section whose state is not known reads "?" on an occupied vehicle and free on another.
QString sectionChipText(const SectionStates& states, int index, bool isDriverOccupied);

/// A key for the driver's marker that stays while the driver stays in the list.
QString driverMarkerKey(const Json& driver, int index);
/// Whether the two records are the same driver, by their "id" as stored.
bool isSameDriver(const Json& driver, const Json& other);
