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

/// Tells the buyer that the split succeeded and offers to open the new order in a sheet of its own. Ends when the
/// sheet has closed.
Task<> showRemainderOrderSheet(std::shared_ptr<OrderSession> session, RemainderOrder remainder);
