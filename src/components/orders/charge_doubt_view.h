#pragma once

#include "components/orders/order_charges.h"

/// Stands where a charge was offered while its outcome is open: the payment may have gone through, and the charge is
/// offered again only once the order, read again, still owes it. Its button asks the sheet that shows the order for
/// that read.
View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges);
