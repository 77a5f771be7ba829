#pragma once

#include "components/checkout/paying/payment_choice_flow.h"
#include "components/checkout/purchase/purchase_flow.h"
#include "components/checkout/terms/terms_application_flow.h"

/// The state of one checkout, which its pages and the sheets that they open share and keep alive.
struct CheckoutParts {
    std::shared_ptr<Purchase> purchase;
    std::shared_ptr<PaymentChoice> payment;
    std::shared_ptr<TermsApplication> terms;
    Purchase::Presenter presenter;
};
