#include "components/catalogue/product_rules.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

TEST(ProductRules, ThePriceIsTheFirstVariantsThenTheProductsAndLastTheShippingCost) {
    const std::pair<const char*, double> cases[]{
        {R"({"variants": [{"price": "2.5"}, {"price": 1}], "price": 30})", 2.5},
        {R"({"variants": [{"price": "abc"}], "price": 30})", 0},
        {R"({"variants": [{}], "shipping_cost": 12, "price": 30})", 30},
        {R"({"shipping_cost": "12"})", 12},
        {R"({"variants": 7})", 0},
    };
    for (const auto& [record, price] : cases)
        EXPECT_EQ(getProductPrice(Json::parse(record)), price) << record;
}

TEST(ProductRules, ThePriceTextSpansTheVariantsThatHaveAPrice) {
    const auto textOf = [](const char* variants) {
        return Product{Json{{"variants", Json::parse(variants)}}}.priceRangeText();
    };
    EXPECT_EQ(textOf(R"([{"price": 3.5}, {"price": "2.00"}, {"price": "abc"}])"), "$2.00–$3.50");
    EXPECT_EQ(textOf(R"([{"price": 1234.5}, {"price": 0}])"), "$1234.50");
    EXPECT_EQ(textOf(R"([{"price": -1}, {}])"), std::nullopt);
}

TEST(ProductRules, TheSellerIsNamedByATextOrARecord) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"seller": "havelblick", "user": {"name": "Later"}})", "havelblick"},
        {R"({"seller": "havelblick", "username": "earlier"})", "earlier"},
        {R"({"seller": {"firstName": "Ada"}, "owner": "later"})", "Ada"},
        {R"({"seller": 7, "user": "no record", "created_by": 42})", "42"},
        {"{}", "Unknown Seller"},
    };
    for (const auto& [record, name] : cases)
        EXPECT_EQ(getSellerName(Json::parse(record)), name) << record;
}

TEST(ProductRules, TheCardSumsUpTheVariants) {
    const Product product{Json::parse(R"({"category": "Own", "incoterm": "null", "view_count": 3, "variants": [
        {"unit": "kg", "minOrder": 2.9, "stock": 4.9, "mainCategory": "Cheese", "images": ["first.png"]},
        {"unit": "l", "stock": 3.9, "organic": 1, "alwaysAvailable": true}]})")};
    EXPECT_EQ(std::tuple(product.unit, product.category, product.imageUrl, product.incoterm),
        std::tuple("kg", "Cheese", "first.png", ""));
    EXPECT_EQ(std::tuple(product.minOrder, product.totalStock, product.views), std::tuple(2, 7, 3));
    EXPECT_TRUE(product.isOrganic && product.isAlwaysAvailable);
}

TEST(ProductRules, OwnProductsAreKnownByNameMailboxOrId) {
    const Json products =
        Json::parse(R"([{"username": "Lena"}, {"username": "demo"}, {"seller_id": "7"}, {"username": "other"}])");
    EXPECT_EQ(countProductsOf(products, {{"id", 7}}, "Lena", "demo@tilvana.example"), 3);
    EXPECT_EQ(countProductsOf(products, Json::object(), "Lena", "lena@tilvana.example"), 1);
}

} // namespace
