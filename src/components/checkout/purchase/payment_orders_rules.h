#pragma once

#include "toolkit/json.h"

// How the buyer's list of orders is read for those of one payment, whose creation replies may have been lost.

/// The orders of one payment that a list holds.
struct PaymentOrders {
    /// Their ids, oldest first.
    QStringList ids;
    /// An entry that may belong to the payment has no id or reference that can be read, so `ids` may lack an order.
    bool hasUnreadableEntry = false;
};

/// Fails as Format for a reply that is not a successful one with a list: that tells nothing of the orders.
PaymentOrders paymentOrdersIn(const Json& reply, const QString& reference);

/// Those of the payment's orders that no line counted as placed holds, oldest first. A line counted without an id
/// holds one that no known id names; as the lines are placed one after another, it holds one of the oldest.
QStringList ordersBeyondThePlaced(const PaymentOrders& orders, const QStringList& placedIds);
