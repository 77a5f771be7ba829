#include "sandbox/order_split.h"

#include "sandbox/server.h"

#include <algorithm>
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
const char* const totalKeys[] = {"total_amount", "totalAmount"};

qint64 centsOf(const Json& amount) {
    return std::llround(amount.toNumber().value_or(0) * 100);
}

/// The cents of the share that moves: what its items are worth, rounded up or down, whichever leaves both orders
/// nearer to their own items.
qint64 movedCents(qint64 whole, double moved, double kept) {
    const auto miss = [&](double part) { return std::max(std::abs(part - moved), std::abs(whole - part - kept)); };
    const double down = std::floor(moved), up = std::ceil(moved);
    return static_cast<qint64>(miss(up) < miss(down) ? up : down);
}

/// Each order's subtotal is what its own items are worth, to the cent, and the two add up to the subtotal before.
/// What the order adds to its items (shipping, fees) is shared by the quantity, and each total is its subtotal and
/// its share of that.
void moveMoney(Json& from, Json& to, const Json::Array& keptItems, const Json::Array& movedItems, double share) {
    const double kept = worthInCents(keptItems), moved = worthInCents(movedItems);
    const bool hasSubtotal = from["subtotal"].toNumber().has_value();
    const qint64 subtotal = hasSubtotal ? centsOf(from["subtotal"]) : std::llround(kept + moved);
    const qint64 movedSubtotal = movedCents(subtotal, moved, kept);
    const auto asMoney = [](qint64 cents) { return Json(static_cast<double>(cents) / 100); };
    if (hasSubtotal) {
        from.set("subtotal", asMoney(subtotal - movedSubtotal));
        to.set("subtotal", asMoney(movedSubtotal));
    }
    for (const char* key : totalKeys) {
        if (!from[key].toNumber())
            continue;
        const qint64 total = centsOf(from[key]);
        const qint64 movedTotal = movedSubtotal + std::llround((total - subtotal) * share);
        from.set(key, asMoney(total - movedTotal));
        to.set(key, asMoney(movedTotal));
    }
}

/// They belong to the vehicle that carries the order, or to its delivery.
const char* const deliveryKeys[] = {"driver_id", "driver_username", "driver_phone", "auction_status", "shipping_cost",
    "shipping_payment_status", "shipping_payment_type", "shipping_payment_due_date", "tracking_number", "securityCode",
    "buyer_waiting_charges", "buyer_waiting_seconds", "waiting_free_minutes", "waiting_rate_per_hour",
    "waiting_charges_paid", "received_date", "shipped_date", "split_orders"};

} // namespace

double worthInCents(const Json::Array& items) {
    double cents = 0;
    for (const Json& item : items) {
        if (const auto line = item["subtotal"].toNumber())
            cents += *line * 100;
        else
            cents +=
                item["price"].toNumber().value_or(0) * item.first({"quantity", "qty"}).toNumber().value_or(1) * 100;
    }
    return cents;
}

Json splitOff(Json& order, qint64 id, double quantity, const QString& unit) {
    const double total = quantityOf(order);
    if (!(quantity > 0) || !(quantity < total))
        throw Reply::json({{"success", false}, {"message", "The quantity to split off is not a part of the order"}},
            400);
    const double share = quantity / total;

    Json remainder = order;
    for (const char* key : deliveryKeys)
        remainder.remove(key);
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
    if (keptItems.empty()) {
        for (const char* key : moneyKeys)
            moveShare(order, remainder, key, share, toCents);
    } else {
        moveMoney(order, remainder, keptItems, movedItems, share);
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
