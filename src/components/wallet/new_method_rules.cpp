#include "components/wallet/new_method_rules.h"

#include "services/design/digit_grouping.h"
#include "services/localization/app_localizations.h"

using enum MethodKind;
using namespace InputFormatters;

namespace {

struct Check {
    bool passes;
    QString problem;
};

QString withoutBlanks(const QString& text) {
    return QString{text}.remove(' ');
}

/// The last four characters, or dots while there are fewer.
QString endOf(const QString& text) {
    return text.size() >= 4 ? text.right(4) : "••••";
}

bool isNineDigits(const QString& text) {
    return text.size() == 9 && digitsOf(text) == text;
}

struct Expiry {
    std::optional<int> month;
    std::optional<int> year;
};

Expiry expiryOf(const QString& typed) {
    const QString digits = QString{typed}.remove('/').trimmed();
    const auto number = [](const QString& text) -> std::optional<int> {
        bool isNumber = false;
        const int value = text.toInt(&isNumber);
        return isNumber ? std::optional{value} : std::nullopt;
    };
    return {number(digits.left(2)), number(digits.right(2))};
}

std::vector<Check> checksOf(const NewMethodForm& form) {
    switch (form.kind) {
    case Card: {
        const Expiry expiry = expiryOf(form.expiry.text());
        const qsizetype digits = withoutBlanks(form.cardNumber.text()).size();
        return {
            {QString{form.expiry.text()}.remove('/').trimmed().size() == 4, texts().validExpiryDate()},
            {expiry.month && expiry.year && *expiry.month >= 1 && *expiry.month <= 12, texts().invalidExpiryDate()},
            {digits >= 13 && digits <= 19, texts().validCardNumber()},
            {form.securityCode.text().size() >= 3, texts().validCvv()},
            {!form.cardholderName.trimmed().isEmpty(), texts().enterCardholderName()},
        };
    }
    case Sepa:
        return {
            {withoutBlanks(form.iban.text()).size() >= 15, texts().validIban()},
            {!form.sepaHolder.trimmed().isEmpty(), texts().enterAccountHolder()},
        };
    case Ach:
        return {
            {isNineDigits(form.routing.text()), texts().routingMust9Digits()},
            {!form.accountNumber.trimmed().isEmpty(), texts().enterAccountNumber()},
            {!form.accountHolder.trimmed().isEmpty(), texts().enterAccountHolder()},
        };
    case Wire:
        return {
            {!form.routing.trimmed().isEmpty(), texts().enterRoutingSwift()},
            {!form.accountNumber.trimmed().isEmpty(), texts().enterAccountNumber()},
            {!form.accountHolder.trimmed().isEmpty(), texts().enterAccountHolder()},
        };
    }
    return {};
}

const Qt::InputMethodHints numeric = Qt::ImhDigitsOnly;

} // namespace

std::vector<MethodField> NewMethodForm::fields() const {
    const QString holder = texts().accountHolderName();
    switch (kind) {
    case Card:
        return {
            {texts().cardNumber(), "1234 5678 9012 3456", filled(Icon::CreditCard), cardNumber,
                {digitsOnly(), limitLength(16), groupsOfFour()}, numeric},
            {texts().expiry(), "MM/YY", Icon::Calendar, expiry, {digitsOnly(), limitLength(4), monthSlashYear()},
                numeric},
            {texts().cvv(), "123", Icon::Lock, securityCode, {digitsOnly(), limitLength(4)}, numeric, true},
            {texts().cardholderName1(), texts().holderSample(), Icon::User, cardholderName},
        };
    case Sepa:
        return {
            {texts().iban(), texts().ibanSample(), Icon::Bank, iban,
                {lettersAndDigits(), limitLength(34), upperCase(), groupsOfFour()}},
            {holder, texts().holderSample(), Icon::User, sepaHolder},
            {texts().bankNameOptional(), texts().bankNameSample(), Icon::Bank, bankName},
        };
    case Ach:
        return {
            {texts().routingNumber(), "123456789", filled(Icon::CreditCard), routing, {digitsOnly(), limitLength(9)},
                numeric},
            {texts().accountNumber(), "000123456789", Icon::Hash, accountNumber, {digitsOnly(), limitLength(17)},
                numeric},
            {holder, texts().holderSample(), Icon::User, accountHolder},
        };
    case Wire:
        return {
            {texts().routingNumberSwiftbic(), "AAAADEBBXXX", Icon::ArrowCircleUpRight, routing,
                {lettersAndDigits(), limitLength(11)}},
            {texts().accountNumber(), "000123456789", Icon::Hash, accountNumber},
            {holder, texts().holderSample(), Icon::User, accountHolder},
        };
    }
    return {};
}

std::optional<QString> NewMethodForm::problem() const {
    for (const Check& check : checksOf(*this)) {
        if (!check.passes)
            return check.problem;
    }
    return std::nullopt;
}

NewMethodRequest NewMethodForm::request() const {
    switch (kind) {
    case Card: {
        const Expiry expiry = expiryOf(this->expiry.text());
        return ApiService::Card{
            .number = withoutBlanks(cardNumber.text()),
            .cardholderName = cardholderName.trimmed(),
            .securityCode = securityCode.text(),
            .expiryMonth = expiry.month.value_or(0),
            .expiryYear = 2000 + expiry.year.value_or(0),
        };
    }
    case Sepa:
        return ApiService::SepaAccount{
            .accountHolderName = sepaHolder.trimmed(),
            .bankName = bankName.trimmed().isEmpty() ? std::nullopt : std::optional{bankName.trimmed()},
            .iban = withoutBlanks(iban.text()),
        };
    case Ach:
        return ApiService::AchAccount{
            .accountHolderName = accountHolder.trimmed(),
            .accountNumber = accountNumber.text(),
            .routingNumber = routing.text(),
        };
    case Wire:
        return ApiService::AchAccount{
            .accountHolderName = accountHolder.trimmed(),
            .accountNumber = accountNumber.trimmed(),
            .routingNumber = routing.trimmed().toUpper(),
            .paymentType = "wire",
        };
    }
    return {};
}

SavedMethod NewMethodForm::preview() const {
    const auto unlessEmpty = [](const QString& text) { return text.isEmpty() ? Json{} : Json{text}; };
    const auto holderOr = [](const TextController& field) {
        return field.trimmed().isEmpty() ? QString{"ACCOUNT HOLDER"} : field.trimmed();
    };
    switch (kind) {
    case Card: {
        const QString digits = withoutBlanks(cardNumber.text());
        const QString typed = expiry.text();
        const qsizetype slash = typed.indexOf('/');
        return {
            .type = SavedMethod::Type::Card,
            .kind = "card",
            .last4 = endOf(digits),
            .brand = cardBrandOf(digits),
            .expMonth = slash < 0 ? typed : typed.left(slash),
            .expYear = slash < 0 ? QString{"••"} : typed.mid(slash + 1),
            .cardholderName = cardholderName.trimmed(),
        };
    }
    case Sepa:
        return {.type = SavedMethod::Type::Sepa,
            .kind = "sepa",
            .last4 = endOf(withoutBlanks(iban.text())),
            .accountHolderName = holderOr(sepaHolder)};
    case Ach:
        return {.type = SavedMethod::Type::Ach,
            .kind = "ach",
            .last4 = endOf(accountNumber.trimmed()),
            .accountHolderName = holderOr(accountHolder),
            .routingOrSwift = unlessEmpty(routing.trimmed())};
    case Wire:
        return {.type = SavedMethod::Type::Wire,
            .kind = "wire",
            .last4 = endOf(accountNumber.trimmed()),
            .accountHolderName = holderOr(accountHolder),
            .routingOrSwift = unlessEmpty(routing.trimmed().toUpper())};
    }
    return {};
}

QString cardBrandOf(const QString& digits) {
    switch (digits.isEmpty() ? '0' : digits[0].toLatin1()) {
    case '4': return "visa";
    case '2':
    case '5': return "mastercard";
    case '3': return "amex";
    case '6': return "discover";
    default: return "card";
    }
}

InputFormatter InputFormatters::groupsOfFour() {
    return [](const TextValue&, const TextValue& edited) {
        return TextValue::withCursorAtEnd(groupCharacters(withoutBlanks(edited.text), 4));
    };
}

InputFormatter InputFormatters::monthSlashYear() {
    return [](const TextValue&, const TextValue& edited) {
        const QString characters = QString{edited.text}.remove('/');
        if (characters.isEmpty())
            return edited;
        return TextValue::withCursorAtEnd(characters.size() > 2 ? characters.left(2) + '/' + characters.mid(2)
                                                                : characters);
    };
}

InputFormatter InputFormatters::lettersAndDigits() {
    return allow([](QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}
