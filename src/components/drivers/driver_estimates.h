#pragma once

#include "toolkit/json.h"
#include "utils/geo_point.h"

#include <QHash>

// How far a driver's job is and what it would cost, from what the driver record carries and the road distances
// that have arrived. Distances are km and count only above 0; nothing here is stored.

inline constexpr double kmPerMile = 1.609344;

/// The straight lines from drivers' positions to the pickup, each measured once: the list is sorted by them at every
/// change of a chip, and the ellipsoid's formula is the costliest part of that.
class StraightLines {
public:
    /// In whole km.
    double km(GeoPoint from, GeoPoint pickup);

private:
    GeoPoint m_pickup;
    QHash<std::pair<double, double>, double> m_kmFrom;
};

/// What the estimates read beside the driver record: the order's points and the road distances measured for it.
struct EstimateContext {
    std::optional<GeoPoint> pickup;
    /// Road km from each driver to the pickup, by driver id.
    const QHash<qint64, double>* leg1KmByDriverId = nullptr;
    std::optional<double> roadPickupToDeliveryKm;
    bool usesMiles = false;
    bool requiresCleaningCertificate = false;
    /// Where a driver of the list is.
    std::function<std::optional<GeoPoint>(const Json&)> driverPosition;
    /// Measured afresh for each call without it.
    std::shared_ptr<StraightLines> straightLines;
};

std::optional<double> driverDistanceToPickupKm(const Json& driver);
std::optional<double> driverDistancePickupToDeliveryKm(const Json& driver);
/// Whole km, so 0 for a driver within half a km of the pickup.
std::optional<double> driverStraightLineDriverToPickupKm(const Json& driver, const EstimateContext& context);
/// A measured road first, then the record's own figure, then the straight line.
std::optional<double> driverLeg1KmForTotal(const Json& driver, const EstimateContext& context);
std::optional<double> driverDistanceTotalKm(const Json& driver, const EstimateContext& context);
/// NaN when there is no distance at all.
double driverSortDistanceKm(const Json& driver, const EstimateContext& context);
/// The distance of a list row, or nothing.
std::optional<QString> driverDistanceCompact(const Json& driver, const EstimateContext& context);
/// "—" for none; one decimal below 100 of the unit shown.
QString formatRouteDistance(std::optional<double> km, bool usesMiles);

std::optional<double> driverEffectivePricePerKm(const Json& driver);
/// Rounded to cents; `totalKmOverride` counts only above 0.
std::optional<double> driverEstimatedPrice(const Json& driver, const EstimateContext& context,
    std::optional<double> totalKmOverride = std::nullopt);
/// The rate and the cleaning surcharge, joined by " • "; empty when the record has neither.
QString driverPricingDetail(const Json& driver, bool usesMiles);

/// The order's "requires_cleaning_certificate".
bool orderRequiresCleaningCertificate(const Json& order);
