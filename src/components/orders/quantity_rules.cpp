#include "components/orders/quantity_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

/// The digits, "." and "," of a text, "," read as ".", as a number.
std::optional<double> readDigits(const Json& value) {
    if (value.isNumber())
        return value.number();
    if (!value.isString())
        return std::nullopt;
    static const QRegularExpression others{"[^0-9.,]"};
    const QString digits = value.string()->remove(others).replace(',', '.');
    bool ok = false;
    const double parsed = digits.toDouble(&ok);
    return ok && std::isfinite(parsed) ? std::optional{parsed} : std::nullopt;
}

QString normalizedUnit(const QString& unit) {
    return unit.trimmed().toLower();
}

struct UnitFactor {
    enum Base { Mass, Volume } base;
    double factor;
};

std::optional<UnitFactor> factorOf(const QString& unit) {
    static const std::map<QString, UnitFactor> table{
        {"kg", {UnitFactor::Mass, 1}},
        {"t", {UnitFactor::Mass, 1000}},
        {"ton", {UnitFactor::Mass, 1000}},
        {"tonne", {UnitFactor::Mass, 1000}},
        {"tonnes", {UnitFactor::Mass, 1000}},
        {"lbs", {UnitFactor::Mass, 0.453592}},
        {"lb", {UnitFactor::Mass, 0.453592}},
        {"pound", {UnitFactor::Mass, 0.453592}},
        {"pounds", {UnitFactor::Mass, 0.453592}},
        {"g", {UnitFactor::Mass, 0.001}},
        {"gram", {UnitFactor::Mass, 0.001}},
        {"grams", {UnitFactor::Mass, 0.001}},
        {"oz", {UnitFactor::Mass, 0.0283495}},
        {"m³", {UnitFactor::Volume, 1}},
        {"m3", {UnitFactor::Volume, 1}},
        {"cbm", {UnitFactor::Volume, 1}},
        {"ft³", {UnitFactor::Volume, 0.0283168}},
        {"ft3", {UnitFactor::Volume, 0.0283168}},
        {"cbf", {UnitFactor::Volume, 0.0283168}},
        {"l", {UnitFactor::Volume, 0.001}},
        {"liter", {UnitFactor::Volume, 0.001}},
        {"litre", {UnitFactor::Volume, 0.001}},
        {"liters", {UnitFactor::Volume, 0.001}},
        {"litres", {UnitFactor::Volume, 0.001}},
        {"ml", {UnitFactor::Volume, 0.000001}},
        {"gallon", {UnitFactor::Volume, 0.00378541}},
        {"gallons", {UnitFactor::Volume, 0.00378541}},
        {"gal", {UnitFactor::Volume, 0.00378541}},
    };
    const auto found = table.find(normalizedUnit(unit));
    return found == table.end() ? std::nullopt : std::optional{found->second};
}

struct ItemQuantity {
    double quantity;
    QString unit;
};

OrderQuantity addUp(const std::vector<ItemQuantity>& items) {
    double sum = 0;
    bool isMixed = false;
    for (const ItemQuantity& item : items) {
        sum += item.quantity;
        isMixed |= normalizedUnit(item.unit) != normalizedUnit(items.front().unit);
    }
    if (!isMixed)
        return {sum, items.front().unit};

    // Different units of one kind are added in its base unit.
    const auto kind = factorOf(items.front().unit);
    double inBase = 0;
    for (const ItemQuantity& item : items) {
        const auto factor = factorOf(item.unit);
        if (!kind || !factor || factor->base != kind->base)
            return {sum, "kg"};
        inBase += item.quantity * factor->factor;
    }
    return {inBase, kind->base == UnitFactor::Mass ? "kg" : "m³"};
}

} // namespace

double parseQuantity(const Json& value) {
    if (value.isNull())
        return 1;
    return readDigits(value).value_or(1);
}

QString itemUnit(const Json& item) {
    for (const char* key : {"unit", "unitType", "variant_unit", "product_unit"}) {
        if (const QString unit = item[key].textOr(); !unit.isEmpty())
            return unit;
    }
    return "kg";
}

OrderQuantity orderTotalQuantity(const Json& order) {
    if (const QString unit = order["quantity_unit"].textOr(); !order["total_quantity"].isNull() && !unit.isEmpty())
        return {parseQuantity(order["total_quantity"]), unit};
    std::vector<ItemQuantity> items;
    for (const Json& item : order["items"].items())
        items.push_back({parseQuantity(item.first({"quantity", "qty", "amount"})), itemUnit(item)});
    return items.empty() ? OrderQuantity{0, "kg"} : addUp(items);
}

bool isVolumeUnit(const QString& unit) {
    const auto factor = factorOf(unit);
    return factor && factor->base == UnitFactor::Volume;
}

double normalizeToBase(const QString& unit, double quantity) {
    const auto factor = factorOf(unit);
    return factor ? quantity * factor->factor : quantity;
}

QString fmtQty(double quantity) {
    if (quantity == std::trunc(quantity))
        return QString::number(quantity, 'f', 0);
    return QString::number(quantity, 'f', quantity >= 10 ? 1 : 2);
}

std::optional<OrderQuantity> vehicleCapacityFor(const Json& driver, const QString& orderUnit) {
    const bool isVolume = isVolumeUnit(orderUnit);
    const auto capacity = readDigits(driver[isVolume ? "cargo_capacity" : "payload_capacity"]);
    const QString unit = driver[isVolume ? "cargo_unit" : "payload_unit"].textOr();
    if (!capacity || *capacity <= 0 || unit.isEmpty())
        return std::nullopt;
    return OrderQuantity{*capacity, unit};
}

SuggestedSplit splitOver(const OrderQuantity& order, double orderBase, double capacityBase) {
    const double ratio = capacityBase > 0 ? std::clamp(capacityBase / orderBase, 0.0, 1.0) : 0;
    const double fitting = ratio * order.quantity;
    return {fitting, order.quantity - fitting, order.unit};
}

std::optional<SuggestedSplit> suggestedSplitForDriver(const Json& order, const Json& driver, double sectionFraction) {
    const OrderQuantity total = orderTotalQuantity(order);
    if (total.quantity <= 0)
        return std::nullopt;
    const auto capacity = vehicleCapacityFor(driver, total.unit);
    if (!capacity)
        return std::nullopt;
    const double orderBase = normalizeToBase(total.unit, total.quantity);
    const double capacityBase = normalizeToBase(capacity->unit, capacity->quantity * sectionFraction);
    if (orderBase <= 0 || capacityBase <= 0 || orderBase <= capacityBase)
        return std::nullopt;
    const SuggestedSplit split = splitOver(total, orderBase, capacityBase);
    return split.remainingQty > 0 ? std::optional{split} : std::nullopt;
}

namespace {

std::optional<double> firstPositive(const Json& driver, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const Json value = driver[key]; !value.isNull() && parseQuantity(value) > 0)
            return parseQuantity(value);
    }
    return std::nullopt;
}

} // namespace

std::optional<SuggestedSplit> splitHintFromDriver(const Json& order, const Json& driver) {
    const OrderQuantity total = orderTotalQuantity(order);
    auto remaining =
        firstPositive(driver, {"remaining_qty", "remaining_quantity", "split_remaining_quantity", "overflow_quantity"});
    auto fitting =
        firstPositive(driver, {"fitting_qty", "fitting_quantity", "section_capacity", "split_section_capacity"});
    QString unit = total.unit.trimmed();
    for (const char* key : {"split_unit", "quantity_unit", "order_unit"}) {
        if (const QString named = driver[key].textOr().trimmed(); !named.isEmpty()) {
            unit = named;
            break;
        }
    }
    if (fitting && !remaining && *fitting < total.quantity)
        remaining = total.quantity - *fitting;
    else if (remaining && !fitting && *remaining < total.quantity)
        fitting = total.quantity - *remaining;
    if (!fitting || !remaining)
        return std::nullopt;
    return SuggestedSplit{*fitting, *remaining, unit};
}
