#pragma once

#include "components/checkout/purchase/purchase_flow.h"

/// Bought lines stay in the cart until all their orders exist, and the cart can open a checkout at any time. So that
/// this never leads to a second payment, each line belongs to one purchase at a time. The purchases are held by the
/// signed-in account's record of money in flight (`CheckoutParameters::charges`), and last as long as it does.
namespace OpenPurchases {

/// The signed-in buyer's purchase under way that shares a line with the checkout, or else a new one, which cancels the
/// idle ones that do. The checkout must carry the program's record: a record of its own would know no earlier
/// purchase, and let a second checkout of the same lines pay again.
std::shared_ptr<Purchase> purchaseFor(const CheckoutParameters& checkout);

} // namespace OpenPurchases
