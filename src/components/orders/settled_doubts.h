#pragma once

#include "components/money/charge_doubt_view.h"
#include "components/orders/order_session.h"

/// What a read of the order found of a request whose outcome was open: done or not, in the words of the answer that
/// would have told it.
struct SettledFinding {
    bool isDone = false;
    QString text;
};

/// Judged by what the order shows now against the order as the sheet showed it before the read: a payment by the money
/// marked paid, an acceptance and a request to a driver by the driver assigned, terms by the shipping deferred, a split
/// by the order grown a part or shrunk, a cancellation by its status, a receipt by the order completed, the own
/// shipping by the delivery service off. The start and the end of an auction only its auction tells: `auction` is the
/// auction as read (null when the order has none), or nothing when it was not read, and then nothing is told of them.
SettledFinding findingOf(const OrderCharges::Settled& settled, const Json& read, const Json& before,
    const OrderSession& session, const std::optional<Json>& auction = std::nullopt);

/// Tells, where the sheet of the order stands, what the read found of each doubt that it settled, as the answer that
/// did not come would have. What was done is not spoken of as in doubt any more; what was not done keeps its notice
/// beside the control offered again, until the buyer acts.
void tellSettled(const std::vector<OrderCharges::Settled>& settled, const std::shared_ptr<OrderCharges>& charges,
    const Json& read, const Json& before, const OrderSession& session,
    const std::optional<Json>& auction = std::nullopt);

// The words of a finished answer that a read which finds the work done tells again.

/// An acceptance of the bid of that driver that charged nothing at once.
QString driverAcceptedText(const QString& driverName);
/// An auction ended by "Cancel driver request", when the backend's answer names no message of its own.
QString driverRequestCancelledText();
