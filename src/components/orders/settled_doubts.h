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
/// by the order grown a part or shrunk, a cancellation by its status.
SettledFinding findingOf(const OrderCharges::Settled& settled, const Json& read, const Json& before,
    const OrderSession& session);

/// Tells, where the sheet of the order stands, what the read found of each doubt that it settled, as the answer that
/// did not come would have. What was done is not spoken of as in doubt any more; what was not done keeps its notice
/// beside the control offered again, until the buyer acts.
void tellSettled(const std::vector<OrderCharges::Settled>& settled, const std::shared_ptr<OrderCharges>& charges,
    const Json& read, const Json& before, const OrderSession& session);
