#pragma once

#include "components/payment/business_form_rules.h"
#include "components/payment/saved_method_rules.h"
#include "toolkit/view/graphics.h"
#include "toolkit/view/icon.h"

#include <QDateTime>

// How the shipping payment of an order reads, and what paying it gives.

/// "$42.50": two decimals, no separators; none for a cost of 0 or less.
std::optional<QString> shippingAmountText(double cost);

struct ShippingFigures {
    QString status;
    double cost = 0;
    QString incoterm;
    QString paymentType;
    QString dueDate;
};

/// The card that says where the payment of the shipping stands.
struct ShippingStatusCard {
    QString title;
    QString subtitle;
    Glyph icon = Icon::WarningCircle;
    /// For the one who owes the driver: the buyer while it is pending, the seller when the seller pays.
    bool offersPayment = false;
    QString payLabel;
};
/// `username` is the signed-in user's.
ShippingStatusCard shippingStatusCard(const ShippingFigures& figures, const Json& order, const QString& username);
/// "Due on 5.3.2026"; the text as it came when it is no date.
QString shippingDueText(const QString& dueDate);

/// What "Pay Driver Now" charges: the default for shipping, a saved method when the default names one.
struct ShippingDefault {
    QString type = "card";
    std::optional<SavedMethod> method;
};
ShippingDefault shippingDefaultOf(const Json& defaults, const Json::Array& methods);
struct ShippingDefaultLabel {
    QString title;
    Glyph icon;
};
ShippingDefaultLabel labelOf(const ShippingDefault& choice);

/// What a charge reply means for the order and for the buyer.
struct ShippingChargeOutcome {
    /// "paid" or "deferred"; empty when nothing was charged.
    QString status;
    std::optional<QString> paymentType;
    std::optional<QString> dueDate;
    QString title;
    QString message;
};
ShippingChargeOutcome chargeOutcome(const Json& reply, const QString& paymentType);

// ---- Paying at acceptance

/// The methods that shipping can be paid with, in the groups that the payment sheet shows, in the backend's order.
struct SavedShippingMethods {
    std::vector<SavedMethod> cards, sepa, ach, wire;

    bool isEmpty() const { return cards.empty() && sepa.empty() && ach.empty() && wire.empty(); }
};
SavedShippingMethods groupShippingMethods(const Json::Array& records);

enum class ShippingPaymentChoice { SavedMethod, Card, Sepa, Ach, Wire, Net30, Net60 };
/// "Pay $35.50", or "Accept Net 30 Terms".
QString payButtonLabel(ShippingPaymentChoice choice, const QString& amount);
/// White space tidied, and a word that repeats the one before it dropped.
QString normalizeSheetLabel(const QString& text);

/// A shipping amount on terms, against the full limit.
struct ShippingTerms {
    int termDays = 30;
    double amount = 0;

    static constexpr double creditLimit = 75'000;
    static constexpr double overLimitFeePercent = 1;
    bool isOverLimit() const { return amount > creditLimit; }
    double overLimitFee() const { return isOverLimit() ? (amount - creditLimit) * overLimitFeePercent / 100 : 0; }
    /// "payment_30_days"; "net_30" as the sheet names it.
    QString paymentType() const;
};

/// The message about the first of the business's details that is missing, in the order that the terms sheet asks
/// them; blanks count as missing and the house number may stay empty.
std::optional<QString> validateShippingBusiness(const BusinessForm& form);
