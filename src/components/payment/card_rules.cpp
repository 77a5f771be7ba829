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

QString formatExpiryDate(const QString& typed) {
    QString digits = digitsOf(typed).left(4);
    return digits.size() < 2 ? digits : digits.insert(2, '/');
}

InputFormatter InputFormatters::cardNumber() {
    return rewrite(formatCardNumber);
}

InputFormatter InputFormatters::expiryDate() {
    return rewrite(formatExpiryDate);
}
