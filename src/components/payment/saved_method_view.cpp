#include "components/payment/saved_method_view.h"

#include "services/design/credit_card_widget.h"
#include "services/localization/app_localizations.h"

using enum SavedMethod::Type;

namespace {

View cardFace(const SavedMethod& card) {
    return CreditCardWidget{{
        .brand = card.brand.textOr("unknown"),
        .last4 = card.last4.textOr("****"),
        .expMonth = card.expMonth.textOr("1"),
        .expYear = card.expYear.textOr(),
        .isDefault = card.isDefault,
    }};
}

View bankFace(const SavedMethod& account, const QString& type) {
    return BankAccountWidget{{
        .type = type,
        .last4 = account.last4.textOr("????"),
        .accountHolderName = account.accountHolderName.textOr(),
        .routingOrSwift = account.routingOrSwift.textOr(),
    }};
}

View faceOf(const SavedMethod& method) {
    switch (method.type) {
    case Card: return cardFace(method);
    case Sepa: return bankFace(method, "sepa");
    case Ach: return bankFace(method, "ach");
    case Wire: return bankFace(method, "wire");
    case Other: break;
    }
    return {};
}

} // namespace

SavedMethodLabel labelOf(const SavedMethod& method) {
    const QString last4 = method.last4.textOr("****");
    const QString holder = method.accountHolderName.textOr();
    switch (method.type) {
    case Card:
        return {method.brand.textOr("card").toUpper() + " •••• " + last4,
            "Expires " + method.expMonth.textOr("--") + '/' + method.expYear.textOr("--"), filled(Icon::CreditCard),
            argb(0xFF42A5F5)};
    case Sepa: return {texts().sepaEndingIn(last4), holder, Icon::Buildings, argb(0xFFAB47BC)};
    case Ach: return {texts().achEndingIn(last4), holder, filled(Icon::CreditCard), argb(0xFF26A69A)};
    case Wire: return {texts().wireEndingIn(last4), holder, Icon::ArrowsLeftRight, argb(0xFFEF5350)};
    case Other: break;
    }
    return {texts().paymentMethod(), {}, Icon::CreditCard, argb(0xFFBDBDBD)};
}

SavedMethodFace::SavedMethodFace(const SavedMethod& method) : View(faceOf(method)) {}
