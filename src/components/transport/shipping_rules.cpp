#include "components/transport/shipping_rules.h"

#include "services/localization/app_localizations.h"
#include "toolkit/view/icon.h"
#include "utils/joining.h"

std::optional<QString> shippingAmountText(double cost) {
    if (cost <= 0)
        return std::nullopt;
    return '$' + QString::number(cost, 'f', 2);
}

QString shippingDueText(const QString& dueDate) {
    const auto date = Json(dueDate).toDateTime();
    if (!date)
        return dueDate;
    const QDate day = date->date();
    return texts().shippingDeferredDueOn() + ' ' + QString("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year());
}

ShippingStatusCard shippingStatusCard(const ShippingFigures& figures, const Json& order, const QString& username) {
    const QString amount = shippingAmountText(figures.cost).value_or(QString{});
    ShippingStatusCard card;
    QStringList parts{amount};
    if (figures.status == "paid") {
        card.title = texts().shippingPaymentPaid();
        card.icon = filled(Icon::SealCheck);
        parts << figures.paymentType.toUpper().replace('_', ' ');
    } else if (figures.status == "seller_pays") {
        card.title = texts().sellerPaysShipping();
        card.icon = Icon::Package;
        parts << figures.incoterm;
    } else if (figures.status == "deferred") {
        card.title = texts().shippingDeferredTitle();
        card.icon = Icon::CalendarPlus;
        parts << (figures.dueDate.isEmpty() ? QString{} : shippingDueText(figures.dueDate));
    } else {
        card.title = texts().shippingPaymentRequired();
        card.icon = Icon::WarningCircle;
        parts << figures.incoterm;
    }
    card.subtitle = joinPresent(parts, "  ·  ");
    const bool isBuyer = !username.isEmpty() && username == order["username"].textOr();
    const bool isSeller = !username.isEmpty() && username == order["seller_username"].textOr();
    card.offersPayment = (figures.status == "pending" && isBuyer) || (figures.status == "seller_pays" && isSeller);
    card.payLabel = amount.isEmpty() ? QString("Pay Driver Now") : "Pay Driver Now " + amount;
    return card;
}

ShippingDefault shippingDefaultOf(const Json& defaults, const Json::Array& methods) {
    const QString named = defaults["default_payment_shipping"].textOr("card");
    for (const Json& record : methods) {
        if (record["id"].textOr() == named)
            return {record["type"].textOr("card"), readSavedMethod(record)};
    }
    if (named == "wallet")
        return {"wallet", std::nullopt};
    for (const Json& record : methods) {
        if (record["type"].textOr() == named)
            return {named, readSavedMethod(record)};
    }
    return {named, std::nullopt};
}

ShippingDefaultLabel labelOf(const ShippingDefault& choice) {
    const QString type = choice.type;
    if (!choice.method) {
        if (type == "wallet")
            return {texts().t("zelmoro_wallet"), Icon::CurrencyCircleDollar};
        if (type == "card")
            return {texts().payNowCard(), Icon::CreditCard};
        if (type == "sepa")
            return {"SEPA", Icon::ArrowsClockwise};
        if (type == "ach")
            return {"ACH", Icon::Bank};
        return {type.toUpper(), Icon::CreditCard};
    }
    const SavedMethod& method = *choice.method;
    // This sheet's own fallback for digits that the record left out.
    const QString last4 = method.last4.textOr("••••");
    if (type == "card")
        return {method.brand.textOr("Card") + " ••" + last4, Icon::CreditCard};
    if (type == "sepa")
        return {"IBAN ••" + last4, Icon::ArrowsClockwise};
    if (type == "ach")
        return {"ACH ••" + last4, Icon::Bank};
    return {type.toUpper(), Icon::CreditCard};
}

namespace {

QString twoDecimals(const Json& value) {
    return QString::number(value.toNumber().value_or(0), 'f', 2);
}

} // namespace

ShippingChargeOutcome chargeOutcome(const Json& reply, const QString& paymentType) {
    const QString message = reply["message"].textOr();
    if (reply["success"].isTrue() && reply["deferred"].isTrue()) {
        return {
            .status = "deferred",
            .paymentType = reply["payment_type"].text(),
            .dueDate = reply["due_date"].text(),
            .message = "📅 " + (message.isEmpty() ? QString("Shipping deferred") : message),
        };
    }
    if (reply["success"].isTrue()) {
        ShippingChargeOutcome paid{.status = "paid", .paymentType = paymentType};
        if (paymentType == "wallet") {
            const Json balance = reply["wallet_balance"];
            const QString balanceText = balance.isNull() ? "0.00"
                : balance.isNumber()                     ? twoDecimals(balance)
                                                         : balance.textOr();
            paid.message =
                "💰 Paid from Zelmoro Wallet: $" + twoDecimals(reply["amount"]) + " — Balance: $" + balanceText;
        } else {
            const QString last4 = reply["payment_method"]["last4"].textOr();
            paid.message = "✅ Shipping paid: $" + twoDecimals(reply["amount"]) + " ••••" + last4;
        }
        return paid;
    }
    const QString error = reply["error"].textOr();
    if (error == "insufficient_balance")
        return {.title = texts().insufficientBalance(),
            .message = (message.isEmpty() ? QString("Not enough funds.") : message) + '\n' + texts().topUpFirst()};
    if (error == "no_wallet")
        return {.title = texts().t("zelmoro_wallet"),
            .message = message.isEmpty() ? QString("No wallet found. Please top up first.") : message};
    if (error == "no_payment_method")
        return {.title = texts().noPaymentMethodTitle(), .message = texts().noPaymentMethodDescription()};
    return {.title = "Payment failed", .message = reply.first({"message", "error"}).textOr("Unknown error")};
}

SavedShippingMethods groupShippingMethods(const Json::Array& records) {
    SavedShippingMethods groups;
    for (const Json& record : records) {
        const QString type = record["type"].textOr();
        // The shared reader knows each account type by one name and its last digits by one key.
        Json read = record;
        if (type == "sepa" || type == "sepa_debit") {
            read.set("type", "sepa").set("iban_last4", record["iban_last4"].orElse(record["last4"]));
            groups.sepa.push_back(readSavedMethod(read));
        } else if (type == "ach" || type == "us_bank_account") {
            read.set("type", "ach").set("account_number_last4", record["account_number_last4"].orElse(record["last4"]));
            groups.ach.push_back(readSavedMethod(read));
        } else if (type == "wire") {
            read.set("account_number_last4", record["account_number_last4"].orElse(record["last4"]));
            groups.wire.push_back(readSavedMethod(read));
        } else if (type == "card") {
            groups.cards.push_back(readSavedMethod(read));
        }
    }
    return groups;
}

QString payButtonLabel(ShippingPaymentChoice choice, const QString& amount) {
    switch (choice) {
    case ShippingPaymentChoice::Net30: return texts().t("accept_net_30_terms");
    case ShippingPaymentChoice::Net60: return texts().t("accept_net_60_terms");
    default: break;
    }
    return texts().payAmount(amount);
}

QString normalizeSheetLabel(const QString& text) {
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return text.trimmed();
    QStringList kept;
    for (const QString& word : words) {
        if (kept.isEmpty() || kept.last().compare(word, Qt::CaseInsensitive) != 0)
            kept << word;
    }
    return kept.join(' ');
}

QString ShippingTerms::paymentType() const {
    return termDays == 60 ? "payment_60_days" : "payment_30_days";
}

std::optional<QString> validateShippingBusiness(const BusinessForm& form) {
    const std::pair<const TextController*, QString> required[] = {
        {&form.businessNameController, texts().pleaseEnterYourBusinessName()},
        {&form.taxIdController, texts().pleaseEnterYourTaxIdEin()},
        {&form.businessEmailController, texts().pleaseEnterYourBusinessEmail()},
        {&form.phoneController, texts().pleaseEnterYourBusinessPhone()},
        {&form.streetController, texts().pleaseEnterYourStreetAddress()},
        {&form.cityController, texts().pleaseEnterYourCity()},
        {&form.postalCodeController, texts().pleaseEnterYourPostalCode()},
        {&form.countryController, texts().pleaseEnterYourCountry()},
    };
    for (const auto& [field, message] : required) {
        if (field->trimmed().isEmpty())
            return message;
    }
    return std::nullopt;
}
