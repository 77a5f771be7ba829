#pragma once

#include "components/checkout/checkout_parameters.h"
#include "components/checkout/purchase/method_rules.h"
#include "components/payment/card_rules.h"

/// How the buyer wants to pay. The loads preselect a method, but only until the buyer has made a choice.
class PaymentChoice : public Model {
public:
    explicit PaymentChoice(const CheckoutParameters& checkout);

    void load();
    /// What the page shows is what "Complete Order" charges: both read this.
    PaymentSelection selection() const;

    void selectMethod(PaymentMethod method);
    /// False for a type that the checkout cannot use.
    bool selectSaved(const SavedMethod& saved);
    void clearSaved();
    /// The buyer goes ahead with the selection as it stands.
    PaymentSelection confirm();

    std::vector<SavedMethod> savedCards;
    CardForm card;

private:
    Task<> loadSavedCards();
    Task<> loadProductPaymentDefault();
    void apply(PaymentMethod method, const SavedMethod& saved);
    void fallBackToNewCard();

    QString m_accessToken;
    PaymentMethod m_selectedPaymentMethod = PaymentMethod::SavedCard;
    std::optional<SavedMethod> m_selectedSavedCard;
    std::optional<SavedMethod> m_selectedBankMethod;
    bool m_areCardsLoaded = false;
    bool m_hasBuyerChosen = false;
};
