#include "components/checkout/purchase/payment_orders_rules.h"

#include "platform/failure.h"

namespace {

/// Backend ids are whole numbers, or texts.
std::optional<QString> idOf(const Json& order) {
    const Json id = order["id"];
    if (id.isInteger() || (id.isString() && !id.string()->isEmpty()))
        return id.text();
    return std::nullopt;
}

/// The backend counts its ids up. Those that are no number keep the list's order, after them.
void sortOldestFirst(QStringList& ids) {
    std::ranges::stable_sort(ids, {}, [](const QString& id) {
        const auto number = Json(id).toInteger();
        return std::pair{!number.has_value(), number.value_or(0)};
    });
}

} // namespace

PaymentOrders paymentOrdersIn(const Json& reply, const QString& reference) {
    // The orders page reads such a reply as no orders; here it would place them all again.
    if (!reply["success"].isTrue() || !reply["orders"].isArray())
        throw Failure{"Invalid response format", Failure::Kind::Format};
    PaymentOrders orders;
    for (const Json& order : reply["orders"].items()) {
        // A reference that is no text may be this payment's, written another way.
        const Json orderReference = order.first({"payment_intent_id", "paymentIntentId"});
        if (!order.isObject() || !(orderReference.isNull() || orderReference.isString())) {
            orders.hasUnreadableEntry = true;
            continue;
        }
        if (orderReference.string() != reference)
            continue;
        if (const auto id = idOf(order); !id)
            orders.hasUnreadableEntry = true;
        else if (!orders.ids.contains(*id))
            orders.ids << *id;
    }
    sortOldestFirst(orders.ids);
    return orders;
}

QStringList ordersBeyondThePlaced(const PaymentOrders& orders, const QStringList& placedIds) {
    QStringList unseen = orders.ids;
    unseen.removeIf([&](const QString& id) { return placedIds.contains(id); });
    const qsizetype placedWithoutId = placedIds.count(QString{});
    return unseen.mid(std::min(placedWithoutId, unseen.size()));
}
