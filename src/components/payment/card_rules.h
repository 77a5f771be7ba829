#pragma once

#include "toolkit/view/text_input.h"

/// The fields of a new card. Their texts go to the backend and nowhere else.
struct CardForm {
    TextController cardHolderController;
    TextController cardNumberController;
    TextController expiryDateController;
    TextController cvvController;

    bool isComplete() const;
    /// The end of the number, or "****" while it has fewer than four digits.
    QString last4() const;
};

/// "visa", "mastercard", "amex", "discover", or "card" for any other number.
QString detectCardBrand(const QString& digits);

/// At most 16 digits, in groups of four.
QString formatCardNumber(const QString& typed);
/// Where an expiry field puts its slash: with the second digit, or only once a third follows it.
enum class ExpirySlash { WithSecondDigit, WithThirdDigit };
/// As "12/25", at most four digits.
QString formatExpiryDate(const QString& typed, ExpirySlash slash = ExpirySlash::WithSecondDigit);
/// "MM/YY" with a month from 01 to 12.
bool isValidExpiry(const QString& typed);

namespace InputFormatters {
InputFormatter cardNumber();
InputFormatter expiryDate(ExpirySlash slash = ExpirySlash::WithSecondDigit);
} // namespace InputFormatters
