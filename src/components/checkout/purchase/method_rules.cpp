#include "components/checkout/purchase/method_rules.h"

using enum PaymentMethod;

namespace {

const QMap<PaymentMethod, QString>& ids() {
    static const QMap<PaymentMethod, QString> table{
        {SavedCard, "saved_card"},
        {Wallet, "wallet"},
        {Card, "card"},
        {GooglePay, "google_pay"},
        {Sepa, "sepa"},
        {Ach, "ach"},
        {Wire, "wire"},
        {Net30, "payment_30_days"},
        {Net60, "payment_60_days"},
    };
    return table;
}

} // namespace

QString idOf(PaymentMethod method) {
    return ids()[method];
}

std::optional<PaymentMethod> paymentMethodWithId(const QString& id) {
    const auto found = ids().keys(id);
    return found.isEmpty() ? std::nullopt : std::optional{found.first()};
}

std::optional<PaymentMethod> paymentMethodFor(const SavedMethod& saved) {
    switch (saved.type) {
    case SavedMethod::Type::Card: return SavedCard;
    case SavedMethod::Type::Sepa: return Sepa;
    case SavedMethod::Type::Ach: return Ach;
    case SavedMethod::Type::Wire: return Wire;
    case SavedMethod::Type::Wise:
    case SavedMethod::Type::Other: break;
    }
    return std::nullopt;
}

std::optional<int> termDaysOf(PaymentMethod method) {
    if (method == Net30)
        return 30;
    return method == Net60 ? std::optional{60} : std::nullopt;
}
