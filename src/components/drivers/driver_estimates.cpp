#include "components/drivers/driver_estimates.h"

#include "components/drivers/driver_rules.h"
#include "utils/geo_distance.h"
#include "utils/number_formatters.h"

#include <cmath>

namespace {

std::optional<double> positive(std::optional<double> value) {
    return value && *value > 0 ? value : std::nullopt;
}

std::optional<double> inKm(std::optional<double> miles) {
    return miles ? std::optional{*miles * kmPerMile} : std::nullopt;
}

std::optional<double> recordTotalKm(const Json& driver) {
    if (const auto km = positive(driverDoubleByKeys(driver, {"distance_total_km", "total_distance_km", "distance_km"})))
        return km;
    if (const auto miles = positive(driverDoubleByKeys(driver,
            {"distance_total_miles", "total_distance_miles", "distance_miles", "distance_mi"})))
        return inKm(miles);
    if (const auto distance = positive(driverDoubleByKeys(driver, {"distance"}))) {
        static const QStringList miles{"mi", "mile", "miles"};
        const QString unit = driver.first({"distance_unit", "unit"}).textOr().trimmed().toLower();
        return miles.contains(unit) ? *distance * kmPerMile : *distance;
    }
    return std::nullopt;
}

std::optional<double> perMileRate(const Json& driver) {
    return positive(driverDoubleByKeys(driver, {"price_per_mile", "pricePerMile"}));
}

std::optional<double> perKmRate(const Json& driver) {
    return positive(driverDoubleByKeys(driver, {"price_per_km", "pricePerKm"}));
}

double roundedToCents(double amount) {
    return QString::number(amount, 'f', 2).toDouble();
}

} // namespace

double StraightLines::km(GeoPoint from, GeoPoint pickup) {
    if (pickup != m_pickup) {
        m_kmFrom.clear();
        m_pickup = pickup;
    }
    const std::pair key{from.latitude, from.longitude};
    if (const auto known = m_kmFrom.constFind(key); known != m_kmFrom.cend())
        return *known;
    return *m_kmFrom.insert(key, std::round(ellipsoidDistanceKm(from, pickup)));
}

std::optional<double> driverDistanceToPickupKm(const Json& driver) {
    if (const auto km = positive(driverDoubleByKeys(driver,
            {"distance_to_pickup_km", "driver_to_pickup_km", "distance_driver_to_pickup_km"})))
        return km;
    return inKm(positive(driverDoubleByKeys(driver,
        {"distance_to_pickup_miles", "driver_to_pickup_miles", "distance_driver_to_pickup_miles"})));
}

std::optional<double> driverDistancePickupToDeliveryKm(const Json& driver) {
    if (const auto km = positive(driverDoubleByKeys(driver,
            {"distance_pickup_to_delivery_km", "pickup_to_delivery_km", "distance_pickup_delivery_km"})))
        return km;
    return inKm(positive(driverDoubleByKeys(driver,
        {"distance_pickup_to_delivery_miles", "pickup_to_delivery_miles", "distance_pickup_delivery_miles"})));
}

std::optional<double> driverStraightLineDriverToPickupKm(const Json& driver, const EstimateContext& context) {
    if (!context.pickup || !context.driverPosition)
        return std::nullopt;
    const auto position = context.driverPosition(driver);
    if (!position)
        return std::nullopt;
    return context.straightLines ? context.straightLines->km(*position, *context.pickup)
                                 : std::round(ellipsoidDistanceKm(*position, *context.pickup));
}

std::optional<double> driverLeg1KmForTotal(const Json& driver, const EstimateContext& context) {
    if (const auto id = driverId(driver); id && context.leg1KmByDriverId) {
        if (const auto cached = context.leg1KmByDriverId->constFind(*id);
            cached != context.leg1KmByDriverId->cend() && *cached > 0)
            return *cached;
    }
    if (const auto own = driverDistanceToPickupKm(driver))
        return own;
    return driverStraightLineDriverToPickupKm(driver, context);
}

std::optional<double> driverDistanceTotalKm(const Json& driver, const EstimateContext& context) {
    if (const auto leg1 = positive(driverLeg1KmForTotal(driver, context))) {
        if (const auto road = positive(context.roadPickupToDeliveryKm))
            return *leg1 + *road;
        if (const auto own = driverDistancePickupToDeliveryKm(driver))
            return *leg1 + *own;
        return leg1;
    }
    return recordTotalKm(driver);
}

double driverSortDistanceKm(const Json& driver, const EstimateContext& context) {
    if (const auto total = positive(driverDistanceTotalKm(driver, context)))
        return *total;
    return toSortableDouble(driver.first({"distance_km", "distance"}));
}

std::optional<QString> driverDistanceCompact(const Json& driver, const EstimateContext& context) {
    if (const auto total = driverDistanceTotalKm(driver, context))
        return formatRouteDistance(total, context.usesMiles);
    const auto leg1 = driverLeg1KmForTotal(driver, context);
    if (!leg1)
        return std::nullopt;
    const QString first = formatRouteDistance(leg1, context.usesMiles);
    if (const auto road = positive(context.roadPickupToDeliveryKm))
        return first + " → " + formatRouteDistance(road, context.usesMiles);
    if (const auto own = driverDistancePickupToDeliveryKm(driver))
        return first + " → " + formatRouteDistance(own, context.usesMiles);
    return first;
}

QString formatRouteDistance(std::optional<double> km, bool usesMiles) {
    if (!km)
        return "—";
    const double value = usesMiles ? *km / kmPerMile : *km;
    return QString::number(value, 'f', value < 100 ? 1 : 0) + (usesMiles ? " mi" : " km");
}

std::optional<double> driverEffectivePricePerKm(const Json& driver) {
    if (const auto rate = perKmRate(driver))
        return rate;
    if (const auto perMile = perMileRate(driver))
        return *perMile / kmPerMile;
    return std::nullopt;
}

std::optional<double> driverEstimatedPrice(const Json& driver, const EstimateContext& context,
    std::optional<double> totalKmOverride) {
    const auto estimate = positive(driverDoubleByKeys(driver, {"estimated_price", "price"}));
    const auto km = positive(totalKmOverride) ? totalKmOverride : driverDistanceTotalKm(driver, context);
    if (!positive(km))
        return estimate ? std::optional{roundedToCents(*estimate)} : std::nullopt;

    double price = 0;
    if (const auto rate = driverEffectivePricePerKm(driver)) {
        const auto perMile = perMileRate(driver);
        price = context.usesMiles && perMile ? *km / kmPerMile * *perMile : *km * *rate;
    } else if (estimate) {
        price = *estimate;
    } else if (const auto base = driverDoubleByKeys(driver, {"estimated_base_price", "base_price"});
        base && *base >= 0) {
        price = *base + *km * 1.2;
    } else {
        price = std::max(*km * 1.5, 25.0);
    }
    if (const auto cleaning = positive(driverDoubleByKeys(driver, {"cleaning_certificate_price"}));
        cleaning && context.requiresCleaningCertificate)
        price += *cleaning;
    return roundedToCents(price);
}

QString driverPricingDetail(const Json& driver, bool usesMiles) {
    QStringList pieces;
    const auto perKm = perKmRate(driver);
    const auto perMile = perMileRate(driver);
    if (usesMiles) {
        if (perMile)
            pieces << formatCurrencyUsd(*perMile) + "/mi";
        else if (perKm)
            pieces << formatCurrencyUsd(*perKm * kmPerMile) + "/mi";
    } else if (perKm) {
        pieces << formatCurrencyUsd(*perKm) + "/km";
    } else if (perMile) {
        pieces << formatCurrencyUsd(*perMile / kmPerMile) + "/km";
    }
    if (const auto cleaning = positive(driverDoubleByKeys(driver, {"cleaning_certificate_price"})))
        pieces << "Cleaning " + formatCurrencyUsd(*cleaning);
    return pieces.join(" • ");
}

bool orderRequiresCleaningCertificate(const Json& order) {
    return isTruthy(order["requires_cleaning_certificate"]);
}
