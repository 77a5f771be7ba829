#pragma once

#include "components/orders/order_charges.h"

/// Stands where a charge was offered while its outcome is open: the payment may have gone through, and the charge is
/// offered again only once the order, read again, still owes it. Its button asks the sheet that shows the order for
/// that read.
View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges);

/// A charge of the order's money ended without an outcome. Charging again could charge twice, so every sheet of the
/// order holds the money in doubt until the order, read again, tells, and the buyer hears that the payment may have
/// gone through.
void leaveChargeInDoubt(const std::shared_ptr<OrderCharges>& charges, OrderMoney money, OrderCharges::Record record,
    const Context& where, std::optional<QString> title = {});
