#pragma once

#include "components/checkout/purchase/purchase_flow.h"

/// Bought lines stay in the cart until all their orders exist, and the cart can open a checkout at any time. So that
/// this never leads to a second payment, each line belongs to one purchase at a time.
namespace OpenPurchases {

/// The purchase under way that shares a line with the checkout, or else a new one, which cancels the idle ones that do.
std::shared_ptr<Purchase> purchaseFor(const CheckoutParameters& checkout);

/// Lets go of them all. Those that run go on.
void forget();

} // namespace OpenPurchases
