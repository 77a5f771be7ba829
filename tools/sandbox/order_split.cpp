#include "sandbox/order_split.h"

#include "sandbox/server.h"

#include <cmath>

namespace sandbox {
namespace {

/// What the client reads as the order's quantity: its total where it names a unit, else the sum of its items.
double quantityOf(const Json& order) {
    if (const auto total = order["total_quantity"].toNumber(); total && !order["quantity_unit"].textOr().isEmpty())
        return *total;
    double sum = 0;
    for (const Json& item : order["items"].items())
        sum += item.first({"quantity", "qty"}).toNumber().value_or(1);
    return sum;
}

double toCents(double amount) {
    return std::round(amount * 100) / 100;
}

/// Quantities keep what a person types; the float noise of a share goes.
double toThousandths(double quantity) {
    return std::round(quantity * 1000) / 1000;
}

/// Moves `share` of the number at `key` from `from` to `to`, where `from` keeps the rest; a count of whole units
/// stays one. A key without a number stays as it is.
void moveShare(Json& from, Json& to, const char* key, double share, double (*rounding)(double)) {
    const Json value = from[key];
    if (!value.isNumber())
        return;
    const double whole = value.toNumber().value_or(0);
    const auto asJson = [isCount = value.isInteger()](double number) {
        return isCount && number == std::trunc(number) ? Json(static_cast<qint64>(number)) : Json(number);
    };
    const double part = rounding(whole * share);
    from.set(key, asJson(rounding(whole - part)));
    to.set(key, asJson(part));
}

const char* const moneyKeys[] = {"total_amount", "totalAmount", "subtotal"};

/// They belong to the vehicle that carries the order, or to its delivery.
const char* const deliveryKeys[] = {"driver_id", "driver_username", "driver_phone", "auction_status", "shipping_cost",
    "shipping_payment_status", "shipping_payment_type", "shipping_payment_due_date", "tracking_number", "securityCode",
    "buyer_waiting_charges", "buyer_waiting_seconds", "waiting_free_minutes", "waiting_rate_per_hour",
    "waiting_charges_paid", "received_date", "shipped_date", "split_orders"};

} // namespace

Json splitOff(Json& order, qint64 id, double quantity, const QString& unit) {
    const double total = quantityOf(order);
    if (!(quantity > 0) || !(quantity < total))
        throw Reply::json({{"success", false}, {"message", "The quantity to split off is not a part of the order"}},
            400);
    const double share = quantity / total;

    Json remainder = order;
    for (const char* key : deliveryKeys)
        remainder.remove(key);
    for (const char* key : moneyKeys)
        moveShare(order, remainder, key, share, toCents);
    Json::Array keptItems;
    Json::Array movedItems;
    for (Json item : order["items"].items()) {
        Json part = item;
        for (const char* key : {"quantity", "qty"})
            moveShare(item, part, key, share, toThousandths);
        moveShare(item, part, "subtotal", share, toCents);
        keptItems.push_back(item);
        movedItems.push_back(part);
    }
    if (!keptItems.empty()) {
        order.set("items", keptItems);
        remainder.set("items", movedItems);
    }

    Json::Array family = order["split_orders"].isArray() ? order["split_orders"].items() : Json::Array{};
    family.push_back(id);
    const QString ownUnit = unit.isEmpty() ? order["quantity_unit"].textOr() : unit;
    order = order.merged({{"total_quantity", toThousandths(total - quantity)}, {"quantity_unit", ownUnit},
        {"split_orders", family}});
    return remainder.merged({
        {"id", id},
        {"parent_order_id", order["id"]},
        {"split_order", 1},
        {"split_order_part", static_cast<qint64>(family.size() + 1)},
        {"total_quantity", toThousandths(quantity)},
        {"quantity_unit", ownUnit},
    });
}

} // namespace sandbox
