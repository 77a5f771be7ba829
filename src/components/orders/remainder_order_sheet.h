#pragma once

#include "components/orders/order_session.h"

/// What a split left to travel as an order of its own.
struct RemainderOrder {
    /// A charge that was taken at once: "paid", "amount", "method", "last4"; null without one.
    Json charge;
    /// The new order as fetched after the split; null when it could not be.
    Json order;
    /// The new order's id as the split's reply gave it: a number, a text or null.
    Json orderId;
    QString unit;
    double remainingQuantity = 0;
};

/// The order that a split created, by the id that its reply gave: the reply's "order", or the reply itself when it is
/// one. Null when the id is no whole number or the order cannot be fetched.
Task<Json> fetchRemainderOrder(Json orderId);

/// Tells the buyer that the split succeeded and offers to open the new order in a sheet of its own. Ends when the
/// sheet has closed.
Task<> showRemainderOrderSheet(std::shared_ptr<OrderSession> session, RemainderOrder remainder);
