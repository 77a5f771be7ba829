#include "components/payment/saved_method_view.h"
#include "components/wallet/wallet_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

SavedMethod method(const char* record) {
    return readSavedMethod(Json::parse(record));
}

} // namespace

TEST(WalletMovements, TakeTheirDirectionFromTheTypeAndTheirDateAsWritten) {
    struct Case {
        const char* record;
        QString label;
        double amount;
        bool isCredit;
        std::optional<QString> date;
    };
    const Case cases[] = {
        {R"({"type":"payment","amount":-20,"created_at":"2025-03-05T23:30:00Z"})", "Payment", 20, false, "5.3.2025"},
        {R"({"type":"refund","amount":-5,"description":"Returned crate"})", "Returned crate", 5, true, {}},
        {R"({"type":"bonus","created_at":"2025-03-06T00:30:00+02:00"})", "Bonus", 0, true, "5.3.2025"},
        {R"({"type":"topup","amount":12.5,"created_at":"soon"})", "Top-up", 12.5, true, {}},
        {R"({"type":"fee","amount":3})", "fee", 3, false, {}},
        {R"({})", "", 0, false, {}},
    };
    for (const Case& expected : cases) {
        const WalletMovement movement = WalletMovement::read(Json::parse(expected.record));
        EXPECT_EQ(movement.label, expected.label) << expected.record;
        EXPECT_EQ(movement.amount, expected.amount) << expected.record;
        EXPECT_EQ(movement.isCredit, expected.isCredit) << expected.record;
        EXPECT_EQ(movement.dateText(), expected.date) << expected.record;
    }
}

TEST(WalletMovements, ChartTheAmountsOldestFirstAndWithoutTheEmptyOnes) {
    std::vector<WalletMovement> movements;
    for (const char* record : {R"({"amount":30})", R"({"amount":0})", R"({})", R"({"amount":-10})"})
        movements.push_back(WalletMovement::read(Json::parse(record)));
    EXPECT_EQ(chartValues(movements), (std::vector<double>{10, 30}));
}

TEST(WalletBalance, IsANumberOrATextThatHoldsOne) {
    EXPECT_EQ(readAmount(Json::parse(R"("12.50")")), 12.5);
    EXPECT_EQ(readAmount(150.5), 150.5);
    EXPECT_EQ(readAmount("twelve"), std::nullopt);
    EXPECT_EQ(readAmount(nullptr), std::nullopt);
}

TEST(PaymentDefaults, OfferTheWalletAndTheSavedMethodsAndNameEveryValue) {
    const std::vector<SavedMethod> methods{
        method(R"({"id":"pm_1","type":"card","card":{"brand":"visa","last4":"4242"}})"),
        method(R"({"type":"sepa","iban_last4":"3000"})"),
        method(R"({"id":"","type":"ach"})"),
        method(R"({"id":42,"type":"ach","account_number_last4":"6789"})"),
        method(R"({"id":"pm_1","type":"wire","account_number_last4":"1111"})"),
    };
    const std::vector<MethodOption> options = methodOptions(methods);
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[0].value + '|' + options[0].label, "wallet|Zelmoro Wallet");
    EXPECT_EQ(options[1].value + '|' + options[1].label, "pm_1|Wire ••1111") << "Keeps its place, takes the label";
    EXPECT_EQ(options[2].value + '|' + options[2].label, "42|ACH ••6789");

    for (const auto& [value, label] :
        std::initializer_list<std::pair<QString, QString>>{{"wallet", "Zelmoro Wallet"}, {"42", "ACH ••6789"},
            {"card", "Card"}, {"sepa", "SEPA"}, {"ach", "ACH"}, {"wire", "Wire"}, {"pm_gone", "pm_gone"}})
        EXPECT_EQ(resolveDefaultLabel(value, methods), label) << value;
}

TEST(TermsUsage, IsTheShareOfTheLimitInUse) {
    const std::pair<const char*, QString> cases[] = {
        {R"({"enabled":true,"used":30000,"limit":80000})", "37.5%"},
        {R"({"enabled":true,"used":7500})", "10.0%"},
        {R"({"used":90000,"limit":80000})", "100.0%"},
        {R"({"used":-5,"limit":80000})", "0.0%"},
        {R"({"used":0,"limit":0})", "0.0%"},
        {R"({"used":1,"limit":0})", "100.0%"},
    };
    for (const auto& [status, shown] : cases)
        EXPECT_EQ(TermsUsage::read(Json::parse(status)).utilizationText(), shown) << status;

    const TermsUsage usage = TermsUsage::read(Json::parse(R"({"enabled":"true","daysUntilDue":12})"));
    EXPECT_FALSE(usage.isEnabled);
    EXPECT_EQ(usage.daysUntilDue, "12");
    EXPECT_EQ(TermsUsage::read(Json::object()).daysUntilDue, std::nullopt);
}

TEST(TopUp, ReadsTypedDigitsAsCentsAndSendsNothingBelowOneDollar) {
    for (const auto& [typed, shown] : std::initializer_list<std::pair<QString, QString>>{{"5", "0.05"},
             {"2500", "25.00"}, {"123456", "1,234.56"}, {"25.001", "250.01"}, {"25.0", "2.50"}, {"1a2b3", "1.23"},
             {"99999999999999999999", "0.00"}, {"", ""}, {"abc", ""}})
        EXPECT_EQ(formatCents(typed), shown) << typed;

    EXPECT_EQ(topUpAmount("0.99"), std::nullopt);
    EXPECT_EQ(topUpAmount(""), std::nullopt);
    EXPECT_EQ(topUpAmount("1.00"), 1.0);
    EXPECT_EQ(topUpAmount("1,234.56"), 1234.56);

    const auto cards = topUpCards({method(R"({"id":1,"type":"sepa"})"), method(R"({"id":2,"type":"card"})"),
        method(R"({"id":3,"type":"card"})"), method(R"({"id":4,"type":"wise"})")});
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0].id, 2);
}

TEST(SavedMethods, HaveAShortLabelForChipsAndChoices) {
    for (const auto& [record, label] : std::initializer_list<std::pair<const char*, QString>>{
             {R"({"type":"card","card":{"last4":"4242"}})", " ••4242"},
             {R"({"type":"card","card_brand":"amex"})", "AMEX ••????"},
             {R"({"type":"sepa"})", "IBAN ••??"},
             {R"({"type":"wise","account_number_last4":"7781"})", "Wise ••7781"},
             {R"({"type":"paypal"})", "PAYPAL"},
             {R"({})", ""},
         })
        EXPECT_EQ(shortLabelOf(method(record)), label) << record;
}

TEST(SavedMethods, OfThisSheetKnowTransferAccountsAndTheirInvoiceOrder) {
    const SavedMethodStyle style = SavedMethodStyle::ofPaymentMethods();
    const SavedMethod wise = method(R"({"type":"wise","order_id":"A12","latest_order_id":88})");
    EXPECT_EQ(labelOf(wise, style).title, "Wise •••• ????");
    EXPECT_EQ(labelOf(wise).title, "Payment Method") << "Checkout knows no transfer accounts";
    EXPECT_EQ(wise.invoiceOrderId, 88);
    EXPECT_EQ(method(R"({"type":"wise","related_order_id":"7"})").invoiceOrderId, 7);
    EXPECT_EQ(method(R"({"type":"wise"})").invoiceOrderId, std::nullopt);

    EXPECT_TRUE(method(R"({"type":"sepa","is_default":1})").isDefault);
    EXPECT_FALSE(method(R"({"type":"sepa","is_default":"true"})").isDefault);
    EXPECT_TRUE(method(R"({"brand":"visa","isDefault":true})").isDefault) << "The flat form of checkout";
    EXPECT_EQ(method(R"({"type":"wire","swift_bic":"DEUTDEFF","routing_number":"021000021"})").routingOrSwift,
        "DEUTDEFF");
    EXPECT_EQ(method(R"({"type":"wire","routing_number":"021000021"})").routingOrSwift, "021000021");
    EXPECT_EQ(labelOf(method(R"({"type":"sepa_debit"})"), style).title, "Payment Method");
}
