#include "components/wallet/wallet_rules.h"

#include "components/payment/saved_method_view.h"
#include "services/design/digit_grouping.h"
#include "services/localization/app_localizations.h"

using enum SavedMethod::Type;

WalletMovement WalletMovement::read(const Json& record) {
    const QString type = record["type"].textOr();
    return {
        .id = record["id"],
        .label = record["description"].text().value_or(txTypeLabel(type)),
        .amount = std::abs(record["amount"].number().value_or(0)),
        .isCredit = type == "topup" || type == "refund" || type == "bonus",
        .createdAt = record["created_at"].toDateTime(),
    };
}

std::optional<QString> WalletMovement::dateText() const {
    if (!createdAt)
        return std::nullopt;
    const QDate date = createdAt->timeSpec() == Qt::LocalTime ? createdAt->date() : createdAt->toUTC().date();
    return QString("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString txTypeLabel(const QString& type) {
    if (type == "topup")
        return texts().walletTopup();
    if (type == "payment")
        return texts().walletPayment();
    if (type == "refund")
        return texts().walletRefund();
    if (type == "bonus")
        return texts().walletBonus();
    return type;
}

std::optional<double> readAmount(const Json& value) {
    if (const auto number = value.number())
        return number;
    return value.isString() ? value.toNumber() : std::nullopt;
}

std::vector<double> chartValues(const std::vector<WalletMovement>& movements) {
    std::vector<double> values;
    for (const WalletMovement& movement : movements | std::views::reverse) {
        if (movement.amount > 0)
            values.push_back(movement.amount);
    }
    return values;
}

std::vector<MethodOption> methodOptions(const std::vector<SavedMethod>& methods) {
    std::vector<MethodOption> options{{"wallet", texts().walletPayment1()}};
    for (const SavedMethod& method : methods) {
        const QString id = method.id.textOr();
        if (id.isEmpty())
            continue;
        const auto known = std::ranges::find(options, id, &MethodOption::value);
        if (known != options.end())
            known->label = shortLabelOf(method);
        else
            options.push_back({id, shortLabelOf(method)});
    }
    return options;
}

QString resolveDefaultLabel(const QString& value, const std::vector<SavedMethod>& methods) {
    if (value == "wallet")
        return texts().walletPayment1();
    const auto saved = std::ranges::find(methods, value, [](const SavedMethod& method) { return method.id.textOr(); });
    if (saved != methods.end())
        return shortLabelOf(*saved);
    if (value == "card")
        return texts().cardPayment1();
    if (value == "sepa")
        return texts().sepaTransfer();
    if (value == "ach")
        return texts().achTransfer1();
    if (value == "wire")
        return texts().wireTransfer1();
    return value;
}

TermsUsage TermsUsage::read(const Json& status) {
    return {
        .isEnabled = status["enabled"].isTrue(),
        .used = status["used"].number().value_or(0),
        .limit = status["limit"].number().value_or(75000),
        .available = status["available"].number().value_or(0),
        .daysUntilDue = status["daysUntilDue"].text(),
    };
}

double TermsUsage::utilization() const {
    if (limit <= 0)
        return used > 0 ? 1 : 0;
    return std::clamp(used / limit, 0.0, 1.0);
}

QString TermsUsage::utilizationText() const {
    return QString::number(utilization() * 100, 'f', 1) + '%';
}

std::vector<SavedMethod> topUpCards(const std::vector<SavedMethod>& methods) {
    std::vector<SavedMethod> cards;
    std::ranges::copy_if(methods, std::back_inserter(cards),
        [](const SavedMethod& method) { return method.kind == "card"; });
    return cards;
}

std::optional<double> topUpAmount(const QString& typed) {
    bool isNumber = false;
    const double amount = QString{typed}.remove(',').trimmed().toDouble(&isNumber);
    return isNumber && std::isfinite(amount) && amount >= 1 ? std::optional{amount} : std::nullopt;
}

QString formatCents(const QString& typed) {
    const QString digits = digitsOf(typed);
    if (digits.isEmpty())
        return {};
    bool fits = false;
    const qint64 cents = digits.toLongLong(&fits);
    const qint64 whole = fits ? cents : 0;
    const QString dollars = QString::number(whole / 100);
    QString grouped;
    for (qsizetype i = 0; i < dollars.size(); ++i) {
        if (i > 0 && (dollars.size() - i) % 3 == 0)
            grouped += ',';
        grouped += dollars[i];
    }
    return grouped + '.' + QString::number(whole % 100).rightJustified(2, '0');
}

InputFormatter InputFormatters::cents() {
    return
        [](const TextValue&, const TextValue& edited) { return TextValue::withCursorAtEnd(formatCents(edited.text)); };
}
