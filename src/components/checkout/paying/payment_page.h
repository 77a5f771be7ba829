#pragma once

#include "components/checkout/checkout_parts.h"

/// The checkout's second page: every way to pay, and the saved card or account that would be charged.
class PaymentPage final : public State {
public:
    explicit PaymentPage(CheckoutParts parts) : m_parts(std::move(parts)) {}

    View build() override;
    /// Pays by the selected method.
    Task<> processPayment();

private:
    View buildPaymentMethodSelector(const PaymentSelection& shown);
    View buildGroup(const QString& title, std::initializer_list<PaymentMethod> methods, PaymentMethod selected);
    View buildPaymentOption(PaymentMethod method, bool isSelected);
    View buildSelectedPaymentCard(const SavedMethod& saved);
    View buildSavedCardsSelector(const PaymentSelection& shown);

    bool canChoose() const { return m_parts.purchase->isOpen(); }
    void onMethodTapped(PaymentMethod method);
    Task<> showSavedPaymentMethodsSheet();

    CheckoutParts m_parts;
    bool m_isLoadingSavedMethods = false;
};
