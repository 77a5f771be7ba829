#include "components/cart/cart_rules.h"

#include "components/checkout/items/price_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(CartLine, HandsCheckoutTheProductsKeysAndKeepsTheRest) {
    const Json product = Json::parse(R"({"name": "Apples", "username": "orchard", "category": "Fruit", "unit": "kg",
        "variants": [{"price": 1}, {"price": "2.40"}]})");
    const CartLine line{
        Json::parse(R"({"productId": "7", "variantIdx": "1", "quantity": "2,5", "price": 9, "id": 3})"), product};

    EXPECT_EQ(line.key, (CartLine::Key{7, 1}));
    EXPECT_EQ(line.record, Json::parse(R"({"productId": "7", "variantIdx": 1, "quantity": 2.5, "price": 2.4, "id": 3,
        "name": "Apples", "unit": "kg", "seller": "orchard", "category": "Fruit"})"));
    EXPECT_EQ(line.subtotal(), priceLine(line.record, product).subtotal());
}

TEST(CartLine, CanBeOrderedOnlyAtAPriceAndQuantityThatHold) {
    const Json item{{"productId", 7}, {"variantIdx", 0}, {"quantity", 1.15}, {"price", 9}};
    const std::pair<const char*, bool> cases[] = {
        {R"({"price": 2})", true},
        {R"({"variants": [{"price": 2, "minOrder": 1.15, "stock": "1.15"}]})", true},
        {R"({"variants": [{"price": 2, "stock": 0, "alwaysAvailable": 1}]})", true},
        {R"({"variants": [{"price": 2, "minOrder": 1.16}]})", false},
        {R"({"variants": [{"price": 2, "stock": 1.14}]})", false},
        {R"({"price": 2, "variants": [{"price": 0}]})", false},
        {R"({"variants": [{"price": -2}]})", false},
        {R"({"variants": [{"variantIdx": 1, "price": 2}]})", false},
        {R"({"variants": [{"variantIdx": 1, "price": 2}, {"variantIdx": 0, "price": 3}]})", false},
        {"null", false},
    };
    for (const auto& [product, canBeOrdered] : cases)
        EXPECT_EQ(CartLine(item, Json::parse(product)).canBeOrdered(), canBeOrdered) << product;
}
