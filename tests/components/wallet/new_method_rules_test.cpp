#include "components/wallet/new_method_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

/// Types into the field of that label as a user would, through its formatters.
void type(const NewMethodForm& form, const QString& label, const QString& text) {
    for (const MethodField& field : form.fields()) {
        if (field.label != label)
            continue;
        TextValue value = TextValue::withCursorAtEnd(text);
        for (const InputFormatter& format : field.formatters)
            value = format(TextValue{}, value);
        return field.controller.setText(value.text);
    }
    FAIL() << "No field " << label;
}

NewMethodForm cardForm(const QString& number, const QString& expiry, const QString& code = "123") {
    NewMethodForm form;
    type(form, "Card Number", number);
    type(form, "Expiry", expiry);
    type(form, "CVV", code);
    type(form, "Cardholder Name", " Mira Sommer ");
    return form;
}

} // namespace

TEST(NewCard, IsCheckedInTheOrderOfItsFields) {
    const std::array<QString, 4> cases[] = {
        {"4242 4242 4242", "1225", "123", "Please enter a valid card number"},
        {"4242", "122", "123", "Please enter a valid expiry date (MM/YY)"},
        {"4242424242424242", "1325", "123", "Invalid expiry date"},
        {"4242424242424242", "0025", "123", "Invalid expiry date"},
        {"4242424242424242", "1225", "12", "Please enter a valid CVV"},
    };
    for (const auto& [number, expiry, code, problem] : cases)
        EXPECT_EQ(cardForm(number, expiry, code).problem(), problem) << number << ' ' << expiry << ' ' << code;

    const NewMethodForm form = cardForm("4242 4242 4242 42421", "1299", "1234");
    EXPECT_EQ(form.cardNumber.text(), "4242 4242 4242 4242");
    EXPECT_EQ(form.expiry.text(), "12/99");
    ASSERT_EQ(form.problem(), std::nullopt);
    const auto card = std::get<ApiService::Card>(form.request());
    EXPECT_EQ(card.number, "4242424242424242");
    EXPECT_EQ(card.expiryMonth, 12);
    EXPECT_EQ(card.expiryYear, 2099);
    EXPECT_EQ(card.securityCode, "1234");
    EXPECT_EQ(card.cardholderName, "Mira Sommer");

    form.cardholderName.setText("  ");
    EXPECT_EQ(form.problem(), "Please enter cardholder name");
}

TEST(NewCard, IsPreviewedAsItIsTyped) {
    const NewMethodForm fresh;
    const SavedMethod empty = fresh.preview();
    EXPECT_EQ(empty.brand.textOr() + empty.last4.textOr() + empty.expYear.textOr(), "card••••••");
    EXPECT_EQ(empty.cardholderName.textOr(), "");

    EXPECT_EQ(cardForm("4111111111111111", "122").preview().brand, "visa");
    EXPECT_EQ(cardForm("4111111111111111", "122").preview().last4, "1111");
    EXPECT_EQ(cardForm("4111111111111111", "122").preview().expYear, "2");
    EXPECT_EQ(cardForm("2221000000000009", "12").preview().brand, "mastercard");
    EXPECT_EQ(cardForm("2221000000000009", "12").preview().expYear, "••");
}

TEST(NewBankAccount, IsCheckedAndSentAsTheBackendTakesIt) {
    NewMethodForm form;
    form.kind = MethodKind::Sepa;
    type(form, "IBAN", "de89 3704 0044 05");
    EXPECT_EQ(form.iban.text(), "DE89 3704 0044 05");
    type(form, "Account Holder Name", "Hafenwerk AG");
    EXPECT_EQ(form.problem(), "Please enter a valid IBAN") << "Fourteen characters are too few";
    type(form, "IBAN", "de89 3704 0044 0532 0130 00");
    ASSERT_EQ(form.problem(), std::nullopt);
    const auto sepa = std::get<ApiService::SepaAccount>(form.request());
    EXPECT_EQ(sepa.iban, "DE89370400440532013000");
    EXPECT_EQ(sepa.bankName, std::nullopt);

    form.kind = MethodKind::Wire;
    type(form, "Routing Number (SWIFT/BIC)", "deut-deff");
    type(form, "Account Number", " 12345678 ");
    type(form, "Account Holder Name", "Hafenwerk AG");
    ASSERT_EQ(form.problem(), std::nullopt);
    const auto wire = std::get<ApiService::AchAccount>(form.request());
    EXPECT_EQ(wire.routingNumber + '|' + wire.accountNumber + '|' + wire.paymentType, "DEUTDEFF|12345678|wire");
    EXPECT_EQ(form.preview().routingOrSwift, "DEUTDEFF");

    // The ACH tab keeps what the wire tab was given, and nine letters are no routing number.
    form.kind = MethodKind::Ach;
    form.routing.setText("ABCDEFGHI");
    EXPECT_EQ(form.problem(), "Routing number must be 9 digits");
    type(form, "Routing Number", "12345678");
    EXPECT_EQ(form.problem(), "Routing number must be 9 digits");
    type(form, "Routing Number", "021000021");
    ASSERT_EQ(form.problem(), std::nullopt);
    EXPECT_EQ(std::get<ApiService::AchAccount>(form.request()).paymentType, "ach");
}
