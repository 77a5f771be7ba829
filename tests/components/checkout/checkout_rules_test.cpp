#include "components/checkout/items/item_text_rules.h"
#include "components/checkout/purchase/order_rules.h"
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
