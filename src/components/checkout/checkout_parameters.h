#pragma once

#include "components/money/order_charges.h"
#include "toolkit/clock.h"
#include "toolkit/json.h"

/// What a checkout is opened with.
struct CheckoutParameters {
    /// The cart's lines, in its order.
    Json::Array items;
    /// Without shipping.
    double subtotal = 0;
    QString accessToken;
    /// Null when it is not known.
    Json user;
    /// Called once, when the orders exist, the cart is cleaned and the checkout has closed.
    Callback onComplete;
    /// "de" gives German separators.
    QString numberFormat;
    /// Called as soon as the bought lines have left the cart, which can be long before onComplete.
    Callback onCartChanged;
    /// The program's record of money in flight: a payment from the wallet claims the wallet there.
    std::shared_ptr<ChargesUnderWay> charges;
    /// The purchase that pays, set by the purchase: a payment from the wallet that a read finds is that purchase's
    /// alone, and of the one that goes on with its lines.
    quint64 payer = 0;
};
