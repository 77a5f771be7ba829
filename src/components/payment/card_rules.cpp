#include "components/payment/card_rules.h"

#include "services/design/digit_grouping.h"

bool CardForm::isComplete() const {
    return std::ranges::none_of(std::array{cardHolderController, cardNumberController, expiryDateController,
                                    cvvController},
        [](const TextController& field) { return field.text().isEmpty(); });
}

QString CardForm::last4() const {
    const QString digits = digitsOf(cardNumberController.text());
    return digits.size() < 4 ? "****" : digits.right(4);
}

QString detectCardBrand(const QString& digits) {
    const int prefix = digits.left(2).toInt();
    if (digits.startsWith('4'))
        return "visa";
    if (prefix >= 51 && prefix <= 55)
        return "mastercard";
    if (prefix == 34 || prefix == 37)
        return "amex";
    return digits.startsWith('6') ? "discover" : "card";
}

QString formatCardNumber(const QString& typed) {
    return groupCharacters(digitsOf(typed).left(16), 4);
}

QString formatExpiryDate(const QString& typed, ExpirySlash slash) {
    QString digits = digitsOf(typed).left(4);
    const qsizetype shownFrom = slash == ExpirySlash::WithSecondDigit ? 2 : 3;
    return digits.size() < shownFrom ? digits : digits.insert(2, '/');
}

bool isValidExpiry(const QString& typed) {
    const QString digits = digitsOf(typed);
    const int month = digits.left(2).toInt();
    return digits.size() == 4 && month >= 1 && month <= 12;
}

InputFormatter InputFormatters::cardNumber() {
    return rewrite(formatCardNumber);
}

InputFormatter InputFormatters::expiryDate(ExpirySlash slash) {
    return rewrite([slash](const QString& typed) { return formatExpiryDate(typed, slash); });
}
