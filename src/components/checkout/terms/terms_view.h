#pragma once

#include "components/checkout/terms/terms_road_flow.h"
#include "components/payment/business_form_rules.h"

/// What paying on terms would mean for this checkout.
struct TermsOffer {
    PaymentMethod method;
    Quote quote;
    double weeklyUsage = 0;

    int termDays() const { return termDaysOf(method).value(); }
    TermsLimit limit() const { return {quote.total(), weeklyUsage}; }
    double invoiceTotal() const { return limit().totalWithFee(); }
};

View termsOverview(const TermsOffer& offer);
View termsReview(const TermsOffer& offer, const BusinessForm& form, std::optional<SettlementType> settlementType,
    View settlementChoice);
