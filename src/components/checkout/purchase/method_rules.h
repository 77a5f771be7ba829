#pragma once

#include "components/payment/saved_method_rules.h"

enum class PaymentMethod { SavedCard, Wallet, Card, GooglePay, Sepa, Ach, Wire, Net30, Net60 };

/// As the backend names it.
QString idOf(PaymentMethod method);
std::optional<PaymentMethod> paymentMethodWithId(const QString& id);
/// The method under which a saved one is charged; none for a type that the checkout cannot use.
std::optional<PaymentMethod> paymentMethodFor(const SavedMethod& saved);
/// 30 or 60 for payment terms, else nothing.
std::optional<int> termDaysOf(PaymentMethod method);

/// A method, with the saved card or account that it would charge.
struct PaymentSelection {
    PaymentMethod method = PaymentMethod::SavedCard;
    std::optional<SavedMethod> saved;
};
