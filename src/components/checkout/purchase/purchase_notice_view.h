#pragma once

#include "components/checkout/purchase/purchase_flow.h"

/// Where the buyer's money and orders stand; nothing while there is nothing to tell.
struct PurchaseNotice : View {
    explicit PurchaseNotice(const Purchase& purchase);
};
