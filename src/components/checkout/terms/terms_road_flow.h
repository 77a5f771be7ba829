#pragma once

#include "components/checkout/purchase/road.h"
#include "components/payment/terms_limit_rules.h"

/// By which a business will settle its invoice.
enum class SettlementType { Ach, Sepa };

struct Invoice {
    int termDays = 30;
    QDateTime dueDate;
    bool isApproved = false;
    TermsLimit limit;
};

/// Creates orders that are invoices, due in 30 or 60 days into a virtual account.
class TermsRoad final : public Road {
public:
    struct Terms {
        PaymentMethod method;
        SettlementType settlementType;
        Json businessInfo;
        /// Else its verification is still open, and the orders wait for it.
        bool isApproved = false;
        double weeklyUsage = 0;
    };

    TermsRoad(const CheckoutParameters& checkout, Terms terms);

    std::optional<PaymentSelection> selection() const override { return PaymentSelection{m_terms.method}; }
    Task<> prepare(Quote quote) override;
    Json nextOrderRecord(const Receipt& receipt) override;
    Task<> announce(PricedLine line, QString orderId) override;
    Task<> showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) override;
    QString successText(const Receipt& receipt) const override;
    QString failureText(const Failure& failure) const override;

private:
    Json paymentTermsDetails(double feeShare) const;

    Terms m_terms;
    int m_termDays;
    TermsLimit m_limit;
    /// Null until the account is open.
    Json m_accountKeys;
    /// Of the latest order.
    QDateTime m_orderTime;
};
