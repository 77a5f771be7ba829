#include "components/orders/payment_rules.h"

#include "services/localization/app_localizations.h"

namespace {

bool holds(const Json& order, const char* key) {
    return !order[key].isNull();
}

QString typeOf(const Json& order) {
    return order["payment_method_type"].textOr().toLower();
}

/// The first of the keys that holds a value, as text.
std::optional<QString> firstValue(const Json& map, std::initializer_list<const char*> keys) {
    return map.first(keys).text();
}

} // namespace

QString actualPaymentType(const Json& order) {
    const QString type = typeOf(order);
    if (holds(order, "ach_details") || type == "ach" || type == "us_bank_account")
        return "ach";
    if (holds(order, "sepa_details") || type == "sepa" || type == "sepa_debit")
        return "sepa";
    if (holds(order, "wire_details") || type == "wire" || type == "wire_transfer")
        return "wire";
    return type;
}

QString paymentMethodName(const QString& type) {
    const QString lower = type.toLower();
    if (lower == "card")
        return texts().creditCard();
    if (lower == "sepa" || lower == "sepa_debit")
        return texts().sepaDirectDebit();
    if (lower == "ach" || lower == "us_bank_account")
        return texts().achBankTransfer();
    if (lower == "wire" || lower == "wire_transfer")
        return texts().wireTransfer();
    if (lower == "payment_30_days")
        return texts().paymentTerms30Days();
    if (lower == "payment_60_days")
        return texts().paymentTerms60Days();
    return QString{type}.replace('_', ' ').toUpper();
}

Glyph paymentMethodIcon(const QString& type) {
    const QString lower = type.toLower();
    if (lower == "sepa" || lower == "sepa_debit")
        return Icon::Bank;
    if (lower == "ach" || lower == "us_bank_account")
        return filled(Icon::CurrencyCircleDollar);
    if (lower == "wire" || lower == "wire_transfer")
        return Icon::ArrowsLeftRight;
    if (lower == "payment_30_days" || lower == "payment_60_days")
        return Icon::Clock;
    return Icon::CreditCard;
}

Json paymentTermsRecord(const Json& order) {
    const Json terms = order["payment_terms_details"];
    if (terms.isObject())
        return terms;
    if (terms.isString() && !terms.string()->trimmed().isEmpty()) {
        if (const Json decoded = terms.decoded(); decoded.isObject())
            return decoded;
    }
    return nullptr;
}

Verification verificationOf(const Json& terms) {
    const Json business = terms["business_info"];
    if (!business.isObject())
        return Verification::None;
    const QString status = business["verification_status"].textOr().toLower();
    if (status == "approved")
        return Verification::Accepted;
    if (status == "rejected")
        return Verification::Rejected;
    if (status == "pending")
        return Verification::Pending;
    return Verification::None;
}

DueDateState dueDateState(const Json& dueDate, const QDateTime& now) {
    const auto due = dueDate.toDateTime();
    const std::optional<qint64> remaining = due ? std::optional{now.msecsTo(*due)} : std::nullopt;
    const qint64 days = remaining ? *remaining / 86'400'000 : 0;
    const bool isOverdue = remaining && *remaining < 0;
    const bool isSoon = remaining && *remaining >= 0 && days < 7;
    const QString chip = isOverdue ? QString{"Overdue"} : days == 0 ? QString{"Today"} : QString("%1d left").arg(days);
    return {isOverdue, isSoon, chip};
}

QString formatPaymentTermsDate(const Json& value) {
    static const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (value.isNull())
        return "N/A";
    const auto date = value.toDateTime();
    if (!date)
        return value.textOr();
    const QDate day = date->date();
    return QString("%1 %2, %3").arg(months[day.month() - 1]).arg(day.day()).arg(day.year());
}

std::vector<LateFeeStep> lateFeeSteps(const Json& schedule) {
    std::vector<LateFeeStep> steps;
    if (!schedule.isObject())
        return steps;
    const std::pair<const char*, Glyph> keys[] = {
        {"first_reminder", Icon::Warning},
        {"account_suspended", Icon::Prohibit},
        {"legal_action", filled(Icon::Shield)},
    };
    for (const auto& [key, icon] : keys) {
        const Json step = schedule[key];
        if (!step.isObject())
            continue;
        QString subtitle = "Day " + step["day"].textOr();
        if (const auto fee = step["fee_percent"].toNumber(); fee && *fee != 0)
            subtitle += " · +" + QString::number(*fee) + "% fee";
        steps.push_back({step["action"].textOr(), subtitle, icon});
    }
    return steps;
}

TransferKind transferKindOf(const Json& order) {
    const QString type = typeOf(order);
    if (holds(order, "ach_details") || type == "ach")
        return TransferKind::Ach;
    if (holds(order, "wire_details") || type == "wire")
        return TransferKind::Wire;
    return TransferKind::Sepa;
}

std::vector<TransferRow> transferRows(const Json& order, TransferKind kind) {
    const QString notAvailable = texts().t("not_available_1");
    std::vector<TransferRow> rows;
    const auto addIfPresent = [&rows](const QString& label, const QString& value) {
        if (!value.isEmpty())
            rows.push_back({label, value, false});
    };
    const auto bankOr = [](const Json& details, const QString& fallback) {
        const QString bank = details["bank_name"].string().value_or("");
        return bank.isEmpty() ? fallback : bank;
    };
    switch (kind) {
    case TransferKind::Ach: {
        const Json details = order["ach_details"];
        addIfPresent(texts().t("account_holder"), details["account_holder"].textOr());
        rows.push_back({"Bank", bankOr(details, texts().usBankAccount()), false});
        rows.push_back({texts().t("routing_number"),
            firstValue(details, {"virtual_routing_number", "routing_number"}).value_or(notAvailable)});
        rows.push_back({texts().t("account_number"),
            firstValue(details, {"virtual_account_number", "account_number"}).value_or(notAvailable)});
        break;
    }
    case TransferKind::Wire: {
        const Json details = order["wire_details"];
        rows.push_back({"Bank", bankOr(details, texts().internationalWire()), false});
        addIfPresent(texts().bankAddress(), details["bank_address"].textOr());
        rows.push_back({texts().swiftbicCode(),
            firstValue(details, {"virtual_routing_number", "swift_code"}).value_or(notAvailable)});
        rows.push_back({texts().t("account_number"),
            firstValue(details, {"virtual_account_number", "account_number"}).value_or(notAvailable)});
        break;
    }
    case TransferKind::Sepa: {
        const Json details = order["sepa_details"];
        addIfPresent(texts().t("account_holder"), details["account_holder"].textOr());
        rows.push_back({texts().t("iban"), details["virtual_iban"].text().value_or(texts().ibanNotAvailable())});
        if (const QString bic = details["bic"].textOr(); !bic.isEmpty())
            rows.push_back({texts().bicSwift(), bic});
        break;
    }
    }
    return rows;
}

bool isCopyableValue(const QString& value) {
    return value != texts().t("not_available_1") && value != texts().t("iban_not_available");
}

std::optional<PaymentDeadline> paymentDeadline(const Json& order, const QDateTime& now) {
    const auto ordered = order.first({"order_date", "date", "created_at"}).toDateTime();
    if (!ordered)
        return std::nullopt;
    const qint64 remaining = now.msecsTo(ordered->addSecs(172'800));
    const qint64 hours = remaining / 3'600'000;
    const qint64 minutes = remaining / 60'000;
    using Stage = PaymentDeadline::Stage;
    const Stage stage = remaining < 0 ? Stage::Expired
        : hours < 6                   ? Stage::Urgent
        : hours < 24                  ? Stage::LastDay
                                      : Stage::Running;
    return PaymentDeadline{stage, hours / 24, hours % 24, minutes % 60};
}
