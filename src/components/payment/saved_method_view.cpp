#include "components/payment/saved_method_view.h"

#include "services/design/credit_card_widget.h"
#include "services/localization/app_localizations.h"

using enum SavedMethod::Type;

namespace {

View cardFace(const SavedMethod& card, const SavedMethodStyle& style) {
    return CreditCardWidget{{
        .brand = card.brand.textOr(style.brand),
        .last4 = card.last4.textOr(style.last4),
        .expMonth = card.expMonth.textOr(style.expMonth),
        .expYear = card.expYear.textOr(style.expYear),
        .isDefault = card.isDefault,
        .cardholderName = style.showsCardholder ? card.cardholderName.textOr() : QString{},
    }};
}

View bankFace(const SavedMethod& account, const QString& type, const SavedMethodStyle& style) {
    return BankAccountWidget{{
        .type = type,
        .last4 = account.last4.textOr(style.bankLast4),
        .accountHolderName = account.accountHolderName.textOr(),
        .routingOrSwift = account.routingOrSwift.textOr(),
        .isDefault = style.marksDefaultAccount && account.isDefault,
    }};
}

} // namespace

SavedMethodStyle SavedMethodStyle::ofPaymentMethods() {
    SavedMethodStyle style{.brand = "card",
        .expMonth = "**",
        .expYear = "**",
        .showsCardholder = true,
        .marksDefaultAccount = true,
        .otherIcon = Icon::CurrencyCircleDollar};
    style.knownTypes.push_back(Wise);
    return style;
}

SavedMethod::Type SavedMethodStyle::typeOf(const SavedMethod& method) const {
    return std::ranges::find(knownTypes, method.type) != knownTypes.end() ? method.type : Other;
}

SavedMethodLabel labelOf(const SavedMethod& method, const SavedMethodStyle& style) {
    const QString last4 = method.last4.textOr(method.type == Card ? style.last4 : style.bankLast4);
    const QString holder = method.accountHolderName.textOr();
    switch (style.typeOf(method)) {
    case Card:
        return {method.brand.textOr("card").toUpper() + " •••• " + last4,
            "Expires " + method.expMonth.textOr("--") + '/' + method.expYear.textOr("--"), filled(Icon::CreditCard),
            argb(0xFF42A5F5)};
    case Sepa: return {texts().sepaEndingIn(last4), holder, Icon::Buildings, argb(0xFFAB47BC)};
    case Ach: return {texts().achEndingIn(last4), holder, filled(Icon::CreditCard), argb(0xFF26A69A)};
    case Wire: return {texts().wireEndingIn(last4), holder, Icon::ArrowsLeftRight, argb(0xFFEF5350)};
    case Wise: return {texts().wiseEndingIn(last4), holder, Icon::PaperPlaneTilt, argb(0xFF9CCC65)};
    case Other: break;
    }
    return {texts().paymentMethod(), {}, style.otherIcon, argb(0xFFBDBDBD)};
}

QString shortLabelOf(const SavedMethod& method) {
    const auto ending = [&](const QString& prefix) { return prefix + " ••" + method.last4.textOr("??"); };
    switch (method.type) {
    case Card: return method.brand.textOr().toUpper() + " ••" + method.last4.textOr("????");
    case Sepa: return ending("IBAN");
    case Ach: return ending("ACH");
    case Wire: return ending("Wire");
    case Wise: return ending("Wise");
    case Other: break;
    }
    return method.kind.toUpper();
}

bool hasFace(const SavedMethod& method) {
    return method.type != Wise && method.type != Other;
}

SavedMethodFace::SavedMethodFace(const SavedMethod& method, const SavedMethodStyle& style)
    : View([&]() -> View {
          switch (method.type) {
          case Card: return cardFace(method, style);
          case Sepa: return bankFace(method, "sepa", style);
          case Ach: return bankFace(method, "ach", style);
          case Wire: return bankFace(method, "wire", style);
          case Wise:
          case Other: break;
          }
          return {};
      }()) {}
