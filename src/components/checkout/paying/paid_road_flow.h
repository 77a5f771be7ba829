#pragma once

#include "components/checkout/purchase/road.h"
#include "components/payment/card_rules.h"

/// Takes the money first, from a card, a saved bank account, the wallet or Google Pay, and orders under its reference.
class PaidRoad : public Road {
public:
    struct Payment {
        PaymentSelection selection;
        CardForm card;
        /// Of an earlier application for payment terms, or null.
        Json businessInfo;
    };

    /// Reads the card's fields now; what is typed later changes nothing. A payment from the wallet holds its money in
    /// the buyer's record of it, as a top-up does.
    PaidRoad(const CheckoutParameters& checkout, std::shared_ptr<OrderCharges> wallet, const Payment& payment);

    std::optional<PaymentSelection> selection() const override { return m_selection; }
    bool takesPayment() const override { return true; }
    std::optional<QString> paymentReference() const override {
        return m_paymentReference.isEmpty() ? std::nullopt : std::optional{m_paymentReference};
    }
    std::optional<QString> objection() const override { return m_objection; }
    std::optional<QString> wait() const override;
    bool mayHaveTakenPayment() const override { return m_isRefusedAfterAnAnswer; }
    bool hasFoundPayment(const Quote& quote) const override;
    Task<> prepare(Quote quote) override;
    Json nextOrderRecord(const Receipt& receipt) override;
    Task<> announce(PricedLine line, QString orderId) override;
    Task<> showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) override;
    QString successText(const Receipt& receipt) const override;
    QString failureText(const Failure& failure) const override;
    std::optional<QString> failureTitle(const Failure& failure) const override;

private:
    Json paymentIntentRequest(const Quote& quote, const Json& paymentData) const;
    /// Also where the user's is blank.
    QString customerEmail() const;

    std::shared_ptr<OrderCharges> m_wallet;
    PaymentSelection m_selection;
    std::optional<QString> m_objection;
    Json m_paymentData;
    Json m_businessInfo;
    QString m_paymentReference;
    bool m_isRefusedAfterAnAnswer = false;
};

/// A new card, paid from its own sheet. Its orders are marked as the parts of one.
class CardSheetRoad final : public PaidRoad {
public:
    CardSheetRoad(const CheckoutParameters& checkout, std::shared_ptr<OrderCharges> wallet, const CardForm& card,
        const Json& businessInfo);

    Json nextOrderRecord(const Receipt& receipt) override;
    Task<> showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) override;
    QString successText(const Receipt& receipt) const override { return ordersPlacedText(receipt); }

    static QString ordersPlacedText(const Receipt& receipt);

private:
    QString m_last4;
};
