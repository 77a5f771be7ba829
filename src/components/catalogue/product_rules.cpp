#include "components/catalogue/product_rules.h"

#include "services/localization/app_localizations.h"
#include "utils/number_formatters.h"

namespace {

/// Without its fraction, and small enough to be summed.
qint64 wholeNumber(const Json& value) {
    return static_cast<qint64>(std::clamp(value.toNumber().value_or(0), -1e12, 1e12));
}

std::optional<Position> positionOf(const Json& record) {
    const Json latitude = record.first({"lat", "latitude"});
    const Json longitude = record.first({"lng", "longitude"});
    if (latitude.isNull() || longitude.isNull())
        return std::nullopt;
    return Position{latitude.toNumber().value_or(0), longitude.toNumber().value_or(0)};
}

void readVariants(Product& product, const Json::Array& variants) {
    const Json& first = variants.front();
    product.unit = first["unit"].textOr();
    product.minOrder = wholeNumber(first["minOrder"]);
    product.category = first["mainCategory"].textOr(product.category);
    if (product.imageUrl.isEmpty())
        product.imageUrl = first["images"].at(0).textOr();

    for (const Json& variant : variants) {
        product.isOrganic |= variant["organic"].isTrueOrOne();
        product.isAlwaysAvailable |= variant["alwaysAvailable"].isTrueOrOne();
        product.totalStock += wholeNumber(variant["stock"]);
        if (const auto category = variant["mainCategory"].string())
            product.categories << *category;
        if (const double price = variant["price"].toNumber().value_or(0); price > 0) {
            product.lowestPrice = product.lowestPrice > 0 ? std::min(product.lowestPrice, price) : price;
            product.highestPrice = std::max(product.highestPrice, price);
        }
    }
}

} // namespace

Product::Product(Json source) : record(std::move(source)) {
    id = record["id"].toInteger();
    name = record["name"].textOr();
    imageUrl = record["image_url"].textOr();
    const Json seller = record.first({"seller_name", "sellerName", "seller", "username"});
    sellerName = (seller.isObject() ? seller.first({"username", "name"}) : seller).textOr();
    category = record["category"].textOr();
    city = record["locationCity"].textOr();
    if (const QString code = record["incoterm"].textOr().trimmed(); code != "null")
        incoterm = code.toUpper();
    price = getProductPrice(record);
    views = wholeNumber(record.first({"views", "view_count"}));
    categories << category;
    position = positionOf(record);
    searchText = (name + '\n' + record["description"].textOr()).toLower();
    searchSignature = TextSignature{searchText};

    if (const Json variants = record["variants"]; !variants.items().empty())
        readVariants(*this, variants.items());
}

std::optional<QString> Product::priceRangeText() const {
    const auto dollars = [](double amount) { return '$' + formatFixed(amount); };
    if (lowestPrice <= 0)
        return std::nullopt;
    return lowestPrice == highestPrice ? dollars(lowestPrice) : dollars(lowestPrice) + "–" + dollars(highestPrice);
}

double getProductPrice(const Json& product) {
    return product["variants"].at(0)["price"].orElse(product.first({"price", "shipping_cost"})).toNumber().value_or(0);
}

QString getSellerName(const Json& product) {
    const auto nameOf = [](const Json& person) { return person.first({"name", "businessName", "firstName"}); };
    const Json seller = product["seller"];
    return product.first({"seller_name", "sellerName", "username"})
        .orElse(seller.isString() ? seller : nameOf(seller))
        .orElse(nameOf(product["user"]))
        .orElse(product.first({"user_name", "userName", "createdBy", "created_by", "owner", "seller_username"}))
        .textOr(texts().unknownSeller());
}

qint64 countProductsOf(const Json& products, const Json& user, const QString& userName, const QString& userEmail) {
    const QString mailbox = userEmail.section('@', 0, 0);
    const auto userId = user["id"].text();
    return std::ranges::count_if(products.items(), [&](const Json& product) {
        const auto owner = product["username"].string();
        return owner == userName || owner == mailbox || (userId && product["seller_id"].text() == userId);
    });
}
