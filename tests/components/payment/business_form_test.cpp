#include "components/payment/business_form_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

// The business form knows twenty countries by their English names, and tells the backend the rest as best it can.

TEST(BusinessForm, NamesTheCountryByItsCodeAndItsTaxIdByItsForm) {
    const std::pair<QString, QString> codes[] = {
        {"Germany", "DE"}, {"Singapore", "SG"}, {"de", "DE"}, {"germany", "US"}, {"Deutschland", "US"}, {"", "US"}};
    for (const auto& [name, code] : codes)
        EXPECT_EQ(countryNameToCode(name), code) << name;

    const std::pair<QString, QString> hints[] = {{"United States", "XX-XXXXXXX"}, {"Canada", "XX-XXXXXXX"},
        {"Germany", "XXX/XXXX/XXXX"}, {"United Kingdom", "XXXXX XXXXX"}, {"France", "XXX XXX XXX"},
        {"Switzerland", "CHE-XXX.XXX.XXX"}, {"Spain", "Tax ID"}, {"Österreich", "Tax ID"}};
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(getTaxIdHint(name), hint) << name;

    // Before a country is chosen the hint is neutral, but the form is that of the United States.
    const BusinessForm form;
    EXPECT_EQ(getTaxIdHint(form.countryController.text()), "Tax ID");
    EXPECT_EQ(formatTaxId("123456789", form.countryCode()), "12-3456789");
}

TEST(BusinessForm, ShapesLongerCodesAndKeepsAPlusWhereItWasTyped) {
    EXPECT_EQ(formatPhoneNumber("+358 40 123 4567"), "+358 (401) 2345-67");
    EXPECT_EQ(formatPhoneNumber("+49 151 1234 5678 99"), "+49 (151) 1234-5678");
    EXPECT_EQ(formatPhoneNumber("030+1234"), "(030) +12-34");
}

TEST(BusinessForm, ChoosingACountryStartsOnlyAMissingPhoneNumber) {
    const BusinessForm form;
    // Four digits or plus signs are a start; five are taken for a number.
    const std::pair<QString, QString> cases[] = {{"", "+44"}, {"+1", "+44"}, {"+1 (21", "+44"}, {"+1 (212", "+1 (212"}};
    for (const auto& [typed, shown] : cases) {
        form.phoneController.setText(typed);
        form.taxIdController.setText("12345");
        form.chooseCountry("United Kingdom");
        EXPECT_EQ(form.phoneController.text(), shown) << typed;
        EXPECT_EQ(form.taxIdController.text(), "");
    }
}
