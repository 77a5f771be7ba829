#pragma once

#include "toolkit/json.h"

// Quantities and units of an order, and whether it fits a vehicle.

/// 1 for none and for anything unreadable; a text keeps only its digits, "." and "," (read as ".").
double parseQuantity(const Json& value);
/// The first of "unit", "unitType", "variant_unit", "product_unit" that is set, as written; else "kg".
QString itemUnit(const Json& item);

struct OrderQuantity {
    double quantity = 0;
    QString unit;
};
/// "total_quantity" in "quantity_unit" where both are given; else the items added up. Items in different units of
/// mass (or of volume) are added in kg (or m³); units that cannot be converted are added as they stand and called kg.
OrderQuantity orderTotalQuantity(const Json& order);

bool isVolumeUnit(const QString& unit);
/// Mass in kg, volume in m³; a unit that is neither leaves the quantity as it is.
double normalizeToBase(const QString& unit, double quantity);
/// 12 for 12.0, 12.3 for 12.34 and 2.50 for 2.5, with a point whatever the number format.
QString fmtQty(double quantity);

/// What a driver's vehicle carries for an order in `orderUnit`: its volume for a volume unit, else its mass. None
/// when the record gives no capacity above 0 beside a unit, so that a vehicle of unknown size is never measured.
std::optional<OrderQuantity> vehicleCapacityFor(const Json& driver, const QString& orderUnit);

struct SuggestedSplit {
    /// Travels with the driver.
    double fittingQty = 0;
    /// Becomes a new order.
    double remainingQty = 0;
    QString unit;

    bool operator==(const SuggestedSplit&) const = default;
};
/// The part of an order of `orderBase` that a vehicle of `capacityBase` takes, in the order's own unit, and the rest.
SuggestedSplit splitOver(const OrderQuantity& order, double orderBase, double capacityBase);
/// How the order would be split for this driver's vehicle; none when it fits, or when the vehicle's capacity is not
/// known. `sectionFraction` is the share of the vehicle on offer, 1 for all of it.
std::optional<SuggestedSplit> suggestedSplitForDriver(const Json& order, const Json& driver,
    double sectionFraction = 1);
/// The split figures that the backend put into a driver record, if any.
std::optional<SuggestedSplit> splitHintFromDriver(const Json& order, const Json& driver);
