#pragma once

#include "toolkit/json.h"

namespace sandbox {

/// Moves `quantity` of `order`, in its own unit, into a new order with `id`, as the backend does when an order travels
/// in two vehicles: the new order takes that share of every item, and `order` keeps the rest. Each order's money is
/// what its own items are worth, to the cent, and the two add up to the order before. The new order is still to be
/// shipped: nothing of the driver, the shipping or the waiting at the door comes with it. Throws a refusal when the
/// quantity is not a part of the order.
Json splitOff(Json& order, qint64 id, double quantity, const QString& unit);

/// What the items are worth in cents, unrounded: each its own line amount, else its price times its quantity.
double worthInCents(const Json::Array& items);

} // namespace sandbox
