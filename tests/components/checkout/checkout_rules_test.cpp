#include "components/checkout/items/item_text_rules.h"
#include "components/checkout/purchase/order_rules.h"
#include "components/checkout/purchase/payment_orders_rules.h"
#include "components/checkout/terms/registry_rules.h"
#include "components/checkout/transfer/transfer_road_flow.h"
#include "support/printers.h"

#include <gmock/gmock.h>

TEST(LinePrice, TakesTheVariantsPriceUnlessThatIsZeroAndShipsByTheUnit) {
    const Json product =
        Json::parse(R"({"price":99,"variants":[{"price":0},{"price":"12.5"}],"shippingCosts":"{\"kordano\":\"4\"}"})");
    struct Case {
        const char* line;
        Json product;
        double subtotal, shipping;
    };
    const Case cases[] = {
        {R"({"price":"10","quantity":" 2,5 ","variantIdx":1})", product, 31.25, 10},
        {R"({"price":"10","quantity":2,"variantIdx":0})", product, 20, 8},
        {R"({"price":10,"quantity":"abc"})", product, 10, 4},
        {R"({"price":10,"variantIdx":-1})", product, 10, 4},
        {R"({"price":10,"variantIdx":2})", product, 10, 4},
        {R"({"price":10,"variantIdx":1})", nullptr, 10, 0},
        {R"({"price":"ten"})", {{"shippingCosts", "{broken"}}, 0, 0},
        {R"({"price":10})", {{"shippingCosts", R"({"standard":4})"}}, 10, 0},
        {R"({"price":10})", {{"shippingCosts", Json{{"kordano", 4}}}}, 10, 0},
    };
    for (const Case& test : cases) {
        const PricedLine line = priceLine(Json::parse(test.line), test.product);
        EXPECT_EQ(line.subtotal(), test.subtotal) << test.line;
        EXPECT_EQ(line.shippingCost, test.shipping) << test.line;
    }
    EXPECT_EQ(priceLine({}, {{"cleaning_certificate_fee", "free"}}).certificateFee(), 0);
    EXPECT_EQ(parseProductId("P-123"), 123);
    EXPECT_EQ(parseProductId("none"), std::nullopt);
}

TEST(AddressText, EndsWithTheCountryAndKeepsItsStreet) {
    const std::array<QString, 3> cases[] = {
        {"Germany Office, Hauptstr. 5, Berlin", "Germany", "Hauptstr. 5, Berlin, Germany"},
        {"Hamburger Str. 5, Berlin", "Germany", "Hamburger Str. 5, Berlin, Germany"},
        {"Rome, Italy", "Italy", "Rome, Italy"},
        {"Rome", "Italy", "Rome, Italy"},
        {"Bundesstr. 5, Berlin", "DE", "Bundesstr. 5, Berlin, DE"},
        {"Deutschlandstraße 1, Bonn", "Deutschland", "Deutschlandstraße 1, Bonn, Deutschland"},
        {"Büro DE, Bundesstr. 5", "DE", "Bundesstr. 5, DE"},
        {"", "France", ", France"},
        {"", "", "No address provided"},
    };
    for (const auto& [address, country, text] : cases)
        EXPECT_EQ(formatAddressDisplay({{"address", address}, {"country", country}}), text);
}

TEST(ShippingTerms, AreTheSellersOrExWorks) {
    const std::array<QString, 3> cases[] = {
        {" fob ", "FOB", "Free on Board - Seller delivers goods on board vessel"},
        {"XYZ", "XYZ", "Standard delivery terms"},
        {"", "EXW", "Ex Works - Seller makes goods available at their premises"},
    };
    for (const auto& [incoterm, code, description] : cases) {
        EXPECT_EQ(incotermOf({{"incoterm", incoterm}}), code);
        EXPECT_EQ(describeIncoterm(code), description);
    }
    EXPECT_EQ(incotermOf(nullptr), "EXW");
}

TEST(OrderReply, CountsAsCreatedWheneverItSaysSo) {
    EXPECT_EQ(createdOrderId({{"orderId", "7"}}), "7");
    EXPECT_EQ(createdOrderId({{"orderId", 7}}), "7");
    EXPECT_EQ(createdOrderId({{"order", Json{{"id", 7}}}}), "7");
    EXPECT_EQ(createdOrderId({{"success", true}}), "");
    const auto kindOfFailure = [](const Json& reply) {
        try {
            createdOrderId(reply);
        } catch (const Failure& failure) {
            return std::optional{failure.kind()};
        }
        return std::optional<Failure::Kind>{};
    };
    // Only a plain refusal says that no order exists; the others leave it open.
    EXPECT_EQ(kindOfFailure({{"success", false}, {"message", "No stock"}}), Failure::Kind::Refused);
    EXPECT_EQ(kindOfFailure({{"success", false}, {"orderId", "7"}}), Failure::Kind::Format);
    EXPECT_EQ(kindOfFailure(Json::object()), Failure::Kind::Format);
    EXPECT_EQ(kindOfFailure({{"success", "yes"}}), Failure::Kind::Format);
}

TEST(PaymentOrders, AreReadOnlyFromASuccessfulListInWhichEachOfThemCanBeRead) {
    const auto read = [](const char* orders) {
        return paymentOrdersIn(Json::parse(QString(R"({"success":true,"orders":%1})").arg(orders).toUtf8()), "pi_7");
    };
    const PaymentOrders orders = read(R"([
        {"id": 1003, "payment_intent_id": "pi_7"}, {"id": "1001", "paymentIntentId": "pi_7"},
        {"id": 1002, "payment_intent_id": "pi_other"}, {"id": 1004}, {"id": 1001, "payment_intent_id": "pi_7"},
        {"id": "A-9", "payment_intent_id": "pi_7"}
    ])");
    EXPECT_EQ(orders.ids, QStringList({"1001", "1003", "A-9"}));
    EXPECT_FALSE(orders.hasUnreadableEntry);

    // An entry that may be the payment's without an id to count it by.
    for (const char* unreadable : {R"([{"payment_intent_id": "pi_7"}])", R"([{"id": "", "payment_intent_id": "pi_7"}])",
             R"([{"id": {"value": 1}, "payment_intent_id": "pi_7"}])", R"([{"id": 1.5, "payment_intent_id": "pi_7"}])",
             R"([{"id": 1001, "payment_intent_id": 7}])", R"([{"id": 1001, "payment_intent_id": {"id": "pi_7"}}])",
             R"([17])"}) {
        EXPECT_TRUE(read(unreadable).hasUnreadableEntry) << unreadable;
    }
    EXPECT_FALSE(read(R"([{"payment_intent_id": "pi_other"}, {"id": null}])").hasUnreadableEntry);

    for (const char* untrusted : {R"({"success":false,"orders":[]})", R"({"orders":[]})", R"({"success":true})",
             R"({"success":"true","orders":[]})", R"({"success":true,"orders":{}})"}) {
        EXPECT_THROW(paymentOrdersIn(Json::parse(untrusted), "pi_7"), Failure) << untrusted;
    }
}

TEST(PaymentOrders, BeyondThePlacedAreThoseThatNoPlacedLineCanHold) {
    const PaymentOrders orders{{"1001", "1002", "1003"}};
    EXPECT_EQ(ordersBeyondThePlaced(orders, {}), QStringList({"1001", "1002", "1003"}));
    EXPECT_EQ(ordersBeyondThePlaced(orders, {"1002"}), QStringList({"1001", "1003"}));
    // A line placed without an id holds one of the orders that no id names: the oldest, placed before the others.
    EXPECT_EQ(ordersBeyondThePlaced(orders, {""}), QStringList({"1002", "1003"}));
    EXPECT_EQ(ordersBeyondThePlaced(orders, {"", "1001"}), QStringList({"1003"}));
    EXPECT_EQ(ordersBeyondThePlaced(orders, {"", "", "1003"}), QStringList());
    EXPECT_EQ(ordersBeyondThePlaced(orders, {"", "", "", ""}), QStringList());
}

TEST(AccountHolder, IsTheBestNameThereIs) {
    EXPECT_EQ(accountHolderName(" Acme ", {{"firstname", "Lena"}}), "Acme");
    EXPECT_EQ(accountHolderName(" ", {{"firstname", "Lena"}, {"lastname", " "}, {"username", "demo"}}), "Lena");
    EXPECT_EQ(accountHolderName("", {{"username", "demo"}}), "demo");
    EXPECT_EQ(accountHolderName("", nullptr), "Tilvana Customer");
}

TEST(RegistryCheck, AsksTheBuyerOnlyAboutAnUncertainMatch) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {R"({"confidence":"high","foundName":"Acme","jurisdiction":"de"})", true, "Found as \"Acme\" · DE"},
        {R"({"confidence":"medium","foundName":"Acme"})", false, "Closest registry match:\n\"Acme\"\n\nIs this"},
        {R"({"confidence":"low","checks":{"smallPrivateFallback":true}})", true, "Your EIN and ZIP code are valid."},
        {R"({"confidence":"low"})", false, "Low-confidence match."},
        {R"({"confidence":"not_found"})", false, "EIN format invalid · ZIP code not found\n\n"},
        {R"({"confidence":"not_found","einValid":true,"zipValid":true})", false, "Business not found in US/EU"},
        {R"({})", true, "Could not reach"},
        {R"({"confidence":"other"})", false, "Could not reach"},
    };
    for (const auto& [reply, isAutoApproved, start] : cases) {
        const RegistryCheckResult result = readRegistryCheck(Json::parse(reply));
        EXPECT_EQ(result.isAutoApproved(), isAutoApproved) << reply;
        EXPECT_THAT(result.body.toStdString(), testing::StartsWith(start));
    }
}
