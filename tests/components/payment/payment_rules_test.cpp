#include "components/payment/business_form_rules.h"
#include "components/payment/card_rules.h"
#include "components/payment/saved_method_view.h"
#include "components/payment/terms_limit_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using Cases = std::initializer_list<std::pair<QString, QString>>;

TEST(CardRules, FormatWhatIsTypedAndTellTheBrand) {
    for (const auto& [typed, shown] :
        Cases{{"1234", "1234"}, {"1234-5", "1234 5"}, {"12345678901234567", "1234 5678 9012 3456"}})
        EXPECT_EQ(formatCardNumber(typed), shown);
    for (const auto& [typed, shown] : Cases{{"1", "1"}, {"12", "12/"}, {"12/2", "12/2"}, {"12/255", "12/25"}})
        EXPECT_EQ(formatExpiryDate(typed), shown);
    // The shipping forms add the slash only once a third digit follows.
    for (const auto& [typed, shown] : Cases{{"12", "12"}, {"123", "12/3"}, {"12a345", "12/34"}})
        EXPECT_EQ(formatExpiryDate(typed, ExpirySlash::WithThirdDigit), shown);
    EXPECT_TRUE(isValidExpiry("08/29"));
    EXPECT_FALSE(isValidExpiry("13/29"));
    EXPECT_FALSE(isValidExpiry("08/2"));
    for (const auto& [digits, brand] : Cases{{"", "card"}, {"4", "visa"}, {"50", "card"}, {"51", "mastercard"},
             {"5599", "mastercard"}, {"56", "card"}, {"34", "amex"}, {"35", "card"}, {"37", "amex"}, {"6", "discover"}})
        EXPECT_EQ(detectCardBrand(digits), brand) << digits;
}

TEST(SavedMethods, AreReadFromEveryFormOfTheirRecord) {
    const std::pair<const char*, QString> cases[] = {
        {R"({"type":"card","brand":"amex","card":{"brand":"visa","last4":"4242"}})", "VISA •••• 4242|Expires --/--"},
        {R"({"type":"card","card_last4":1881,"exp_month":3,"card_exp_year":2031})", "CARD •••• 1881|Expires 3/2031"},
        {R"({"type":"sepa","iban_last4":"3000","account_holder_name":"Lena"})", "SEPA •••• 3000|Lena"},
        {R"({"type":"wire","account_number_last4":"6789"})", "Wire •••• 6789|"},
        {R"({"type":"wise"})", "Payment Method|"},
    };
    for (const auto& [record, text] : cases) {
        const SavedMethodLabel label = labelOf(readSavedMethod(Json::parse(record)));
        EXPECT_EQ(label.title + '|' + label.subtitle, text);
    }
}

TEST(BusinessFormRules, ShapePhoneNumbers) {
    for (const auto& [typed, shown] : Cases{{"+", "+"}, {"+1", "+1"}, {"+12", "+1 (2"}, {"+44", "+44"},
             {"+441", "+44 (1"}, {"+1 212 555 12345", "+1 (212) 555-1234"},
             {"+49 151 1234 5678", "+49 (151) 1234-5678"}, {"+33 612 345 678", "+336 (123) 4567-8"},
             {"1a 234", "(123) 4"}, {"123456789012", "(123) 456-7890"}, {"x", ""}})
        EXPECT_EQ(formatPhoneNumber(typed), shown);
}

TEST(BusinessFormRules, ShapeTaxIdsByCountry) {
    const std::array<QString, 3> cases[] = {
        {"US", "1234567890", "12-3456789"},
        {"DE", "123456789012", "123/4567/8901"},
        {"GB", "123456", "12345 6"},
        {"FR", "abc", "ABC"},
        {"NL", "1234567890", "123456789B"},
        {"NL", "123456789B012", "123456789B01"},
        {"CH", "CHE", "CHE-"},
        {"CH", "CHE-1234567", "CHE-123.456.7"},
        {"ES", "b-1234567890123456", "B12345678901234"},
    };
    for (const auto& [country, typed, shown] : cases)
        EXPECT_EQ(formatTaxId(typed, country), shown);
    EXPECT_EQ(getTaxIdHint("Netherlands"), "XXXXXXXXXBXX");
    EXPECT_EQ(getTaxIdHint(""), "Tax ID");
}

TEST(BusinessFormRules, NameTheFirstFieldThatIsNotInOrder) {
    const BusinessForm form;
    EXPECT_EQ(form.validateBusinessInfo(), "Please enter your business name");
    form.taxIdController.setText("12-3");
    form.chooseCountry("Finland");
    EXPECT_EQ(form.taxIdController.text(), "");
    EXPECT_EQ(form.phoneController.text(), "+358");

    for (const TextController& field : {form.businessNameController, form.taxIdController, form.streetController,
             form.houseNumberController, form.postalCodeController, form.cityController, form.businessEmailController})
        field.setText(" ");
    form.phoneController.setText("123-456");
    EXPECT_EQ(form.validateBusinessInfo(), "Please enter your business phone");
    form.phoneController.setText("123-4567");
    EXPECT_EQ(form.validateBusinessInfo(), std::nullopt);
    form.dunsController.setText("12345678");
    EXPECT_EQ(form.validateBusinessInfo(), "Please enter your 9-digit D-U-N-S® number.");

    form.chooseCountry("Japan");
    EXPECT_EQ(form.phoneController.text(), "123-4567");
}

TEST(TermsLimit, ChargesOnePercentOfWhatExceedsIt) {
    EXPECT_FALSE((TermsLimit{35'000, 40'000}.exceedsLimit()));
    EXPECT_DOUBLE_EQ((TermsLimit{1'000, 80'000}.overLimitFee()), 60);
    EXPECT_DOUBLE_EQ((TermsLimit{50'000, 40'000}.feeShare(30'000)), 90);
    EXPECT_EQ((TermsLimit{0, 80'000}.feeShare(0)), 0);
}
