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

/// The part of `value` that moves, and what stays of it in `value`; a count of whole units stays one.
Json moved(Json& value, double share, double (*rounding)(double)) {
    const double whole = value.toNumber().value_or(0);
    const bool isCount = value.isInteger();
    const auto asJson = [isCount](double number) {
        return isCount && number == std::trunc(number) ? Json(static_cast<qint64>(number)) : Json(number);
    };
    const double part = rounding(whole * share);
    value = asJson(rounding(whole - part));
    return asJson(part);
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
    for (const char* key : moneyKeys) {
        if (order[key].isNumber()) {
            Json kept = order[key];
            remainder.set(key, moved(kept, share, toCents));
            order.set(key, kept);
        }
    }
    Json::Array keptItems;
    Json::Array movedItems;
    for (Json item : order["items"].items()) {
        Json part = item;
        for (const char* key : {"quantity", "qty"}) {
            if (item[key].isNumber()) {
                Json kept = item[key];
                part.set(key, moved(kept, share, toThousandths));
                item.set(key, kept);
            }
        }
        if (item["subtotal"].isNumber()) {
            Json kept = item["subtotal"];
            part.set("subtotal", moved(kept, share, toCents));
            item.set("subtotal", kept);
        }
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
