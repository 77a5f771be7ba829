#pragma once

#include "components/orders/order_session.h"

/// The buyer splits the order shown by hand: it keeps a first quantity, and the rest becomes a new order with the
/// same delivery address. Tells why when the order has no quantity to split. After a split, `refresh` fetches the
/// order anew while the sheet still shows it, so that it offers only what is left.
void showManualSplitFlow(std::shared_ptr<OrderSession> session, Callback refresh);
