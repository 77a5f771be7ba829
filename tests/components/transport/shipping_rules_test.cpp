#include "components/transport/shipping_rules.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

const Json order{{"id", 1073}, {"username", "demo"}, {"seller_username", "hofgut-linde"}};

} // namespace

TEST(ShippingRules, TheStatusCardSaysWhereThePaymentStands) {
    const struct {
        ShippingFigures figures;
        const char* user;
        QString title;
        QString subtitle;
        bool offersPayment;
    } cases[] = {
        {{"pending", 42.5, "FCA"}, "demo", "Shipping Payment Required", "$42.50  ·  FCA", true},
        {{"pending", 42.5, "FCA"}, "hofgut-linde", "Shipping Payment Required", "$42.50  ·  FCA", false},
        {{"seller_pays", 0, "DAP"}, "hofgut-linde", "Seller pays shipping", "DAP", true},
        {{"seller_pays", 0, "DAP"}, "demo", "Seller pays shipping", "DAP", false},
        {{"paid", 180, "", "payment_30_days"}, "demo", "Shipping Paid", "$180.00  ·  PAYMENT 30 DAYS", false},
        {{"deferred", 0, "", "", "2026-03-05"}, "demo", "Shipping Payment Deferred", "Due on 5.3.2026", false},
        {{"deferred", 0, "", "", "next month"}, "demo", "Shipping Payment Deferred", "next month", false},
        {{"pending", 0, ""}, "", "Shipping Payment Required", "", false},
    };
    for (const auto& [figures, user, title, subtitle, offersPayment] : cases) {
        const ShippingStatusCard card = shippingStatusCard(figures, order, user);
        EXPECT_EQ(card.title, title) << figures.status;
        EXPECT_EQ(card.subtitle, subtitle) << figures.status;
        EXPECT_EQ(card.offersPayment, offersPayment) << figures.status << user;
    }
    EXPECT_EQ(shippingStatusCard({"pending", 42.5}, order, "demo").payLabel, "Pay Driver Now $42.50");
    EXPECT_EQ(shippingStatusCard({"pending", 0}, order, "demo").payLabel, "Pay Driver Now");
}

TEST(ShippingRules, TheDefaultForShippingNamesAMethodOrAType) {
    const Json::Array methods{
        Json{{"id", "pm_visa"}, {"type", "card"}, {"card", Json{{"brand", "visa"}, {"last4", "4242"}}}},
        Json{{"id", "pm_sepa"}, {"type", "sepa"}, {"iban_last4", "3000"}},
        Json{{"id", "pm_ach"}, {"type", "ach"}},
    };
    const struct {
        Json defaults;
        QString type;
        QString label;
    } cases[] = {
        {Json{{"default_payment_shipping", "pm_sepa"}}, "sepa", "IBAN ••3000"},
        {Json{{"default_payment_shipping", "pm_ach"}}, "ach", "ACH ••••••"},
        {Json{{"default_payment_shipping", "wallet"}}, "wallet", "Zelmoro Wallet"},
        {Json{{"default_payment_shipping", "card"}}, "card", "visa ••4242"},
        {Json::object(), "card", "visa ••4242"},
        {Json{{"default_payment_shipping", "wire"}}, "wire", "WIRE"},
    };
    for (const auto& [defaults, type, label] : cases) {
        const ShippingDefault choice = shippingDefaultOf(defaults, methods);
        EXPECT_EQ(choice.type, type) << defaults.dump().constData();
        EXPECT_EQ(labelOf(choice).title, label) << defaults.dump().constData();
    }
    EXPECT_EQ(labelOf(shippingDefaultOf({}, {})).title, "Pay Now — Credit Card");
}

TEST(ShippingRules, AChargeReplyGivesTheStatusAndTheBanner) {
    const struct {
        Json reply;
        QString type;
        QString status;
        QString title;
        QString message;
    } cases[] = {
        {{{"success", true}, {"amount", 42.5}, {"wallet_balance", 100}}, "wallet", "paid", "",
            "💰 Paid from Zelmoro Wallet: $42.50 — Balance: $100.00"},
        {{{"success", true}, {"amount", 42.5}, {"payment_method", Json{{"last4", "4242"}}}}, "card", "paid", "",
            "✅ Shipping paid: $42.50 ••••4242"},
        {{{"success", true}, {"deferred", true}, {"due_date", "2026-04-04"}}, "payment_30_days", "deferred", "",
            "📅 Shipping deferred"},
        {{{"success", false}, {"error", "insufficient_balance"}}, "wallet", "", "Insufficient balance",
            "Not enough funds.\nPlease top up your wallet first."},
        {{{"success", false}, {"error", "no_payment_method"}}, "card", "", "No Payment Method",
            "Please add a payment method in Payment Settings so the shipping fee can be charged automatically."},
        {{{"success", false}, {"error", "card_declined"}}, "card", "", "Payment failed", "card_declined"},
        {{{"success", false}}, "card", "", "Payment failed", "Unknown error"},
    };
    for (const auto& [reply, type, status, title, message] : cases) {
        const ShippingChargeOutcome outcome = chargeOutcome(reply, type);
        EXPECT_EQ(outcome.status, status) << reply.dump().constData();
        EXPECT_EQ(outcome.title, title) << reply.dump().constData();
        EXPECT_EQ(outcome.message, message) << reply.dump().constData();
    }
    EXPECT_EQ(chargeOutcome({{"success", true}, {"deferred", true}, {"due_date", "2026-04-04"}}, "x").dueDate,
        "2026-04-04");
}

TEST(ShippingRules, SavedMethodsFallIntoTheirGroups) {
    const SavedShippingMethods groups = groupShippingMethods({
        Json{{"id", "a"}, {"type", "card"}},
        Json{{"id", "b"}, {"type", "sepa_debit"}, {"last4", "1111"}},
        Json{{"id", "c"}, {"type", "us_bank_account"}, {"last4", "2222"}},
        Json{{"id", "d"}, {"type", "wire"}},
        Json{{"id", "e"}, {"type", "wise"}},
        Json{{"id", "f"}, {"type", "card"}},
    });
    ASSERT_EQ(groups.cards.size(), 2u);
    EXPECT_EQ(groups.cards[1].id, "f");
    ASSERT_EQ(groups.sepa.size(), 1u);
    EXPECT_EQ(groups.sepa[0].last4, "1111");
    ASSERT_EQ(groups.ach.size(), 1u);
    EXPECT_EQ(groups.ach[0].last4, "2222");
    EXPECT_EQ(groups.wire.size(), 1u);
}

TEST(ShippingRules, LabelsLoseDoubledWordsAndSpaces) {
    EXPECT_EQ(normalizeSheetLabel("  Wire   Transfer transfer "), "Wire Transfer");
    EXPECT_EQ(normalizeSheetLabel(" Net "), "Net");
    EXPECT_EQ(payButtonLabel(ShippingPaymentChoice::Net60, "$10.00"), "Accept Net 60 Terms");
    EXPECT_EQ(payButtonLabel(ShippingPaymentChoice::SavedMethod, "$10.00"), "Pay $10.00");
}

TEST(ShippingRules, TermsChargeAFeeOnlyAboveTheLimit) {
    EXPECT_FALSE((ShippingTerms{30, 75'000}).isOverLimit());
    EXPECT_DOUBLE_EQ((ShippingTerms{60, 80'000}).overLimitFee(), 50);
    EXPECT_EQ((ShippingTerms{60, 1}).paymentType(), "payment_60_days");
}

TEST(ShippingRules, TheBusinessIsCheckedInTheTermsSheetsOrder) {
    const BusinessForm form;
    EXPECT_EQ(validateShippingBusiness(form), "Please enter your business name");
    for (const TextController& field : {form.businessNameController, form.taxIdController, form.businessEmailController,
             form.phoneController, form.streetController})
        field.setText("x");
    form.cityController.setText("   ");
    EXPECT_EQ(validateShippingBusiness(form), "Please enter your city");
    form.cityController.setText("Berlin");
    form.postalCodeController.setText("10437");
    form.countryController.setText("Germany");
    EXPECT_EQ(validateShippingBusiness(form), std::nullopt) << "the house number may stay empty";
}
