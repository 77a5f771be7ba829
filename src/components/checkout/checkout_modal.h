#pragma once

#include "components/checkout/checkout_parameters.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The sheet that turns the cart into orders: first the items, then the payment.
class CheckoutModal : public Sheet {
public:
    explicit CheckoutModal(CheckoutParameters parameters);

    View build() override;
};
