#include "components/product/variant_rules.h"

#include <cmath>

namespace {

QStringList picturesOf(const Json& variant, const Json& product) {
    QStringList pictures;
    for (const Json& picture : variant["images"].decoded().items())
        pictures << picture.string().value_or("");
    pictures << product["image_url"].textOr();
    pictures.removeAll("");
    pictures.removeDuplicates();
    return pictures;
}

Variant readVariant(const Json& record, qint64 position, const Json& product) {
    const auto stock = record["stock"].toNumber();
    const bool isLimited = stock && !record["alwaysAvailable"].isTrueOrOne();
    return {
        .variantIdx = record["variantIdx"].toInteger().value_or(position),
        .title = record["title"].textOr(),
        .unit = record["unit"].orElse(product["unit"]).textOr(),
        .category = record["mainCategory"].orElse(product["category"]).textOr(),
        .price = std::max(0.0, record["price"].toNumber().value_or(0)),
        .minOrder = toHundredths(record["minOrder"].orElse(product["minOrder"]).toNumber().value_or(0)),
        .stock = isLimited ? std::optional{toHundredths(*stock)} : std::nullopt,
        .isOrganic = record["organic"].isTrueOrOne(),
        .pictures = picturesOf(record, product),
    };
}

} // namespace

Hundredths toHundredths(double units) {
    return std::llround(std::clamp(units, 0.0, 1e12) * oneUnit);
}

double toUnits(Hundredths quantity) {
    return static_cast<double>(quantity) / oneUnit;
}

Hundredths Variant::suggestedQuantity() const {
    return std::max(minOrder, std::min(oneUnit, stock.value_or(oneUnit)));
}

std::vector<Variant> variantsOf(const Json& product) {
    std::vector<Variant> variants;
    for (const Json& record : product["variants"].items())
        variants.push_back(readVariant(record, std::ssize(variants), product));
    if (variants.empty())
        variants.push_back(readVariant(product, 0, product));
    return variants;
}

std::optional<Variant> findVariant(const Json& product, qint64 variantIdx) {
    const std::vector<Variant> variants = variantsOf(product);
    const auto found = std::ranges::find(variants, variantIdx, &Variant::variantIdx);
    return found != variants.end() ? std::optional{*found} : std::nullopt;
}

std::optional<Objection> objectionTo(Hundredths quantity, const Variant& variant) {
    if (variant.price <= 0)
        return Objection::NoPrice;
    if (variant.isSoldOut())
        return Objection::SoldOut;
    if (quantity <= 0)
        return Objection::NoQuantity;
    if (quantity < variant.minOrder)
        return Objection::BelowMinimum;
    if (variant.stock && quantity > *variant.stock)
        return Objection::AboveStock;
    return std::nullopt;
}

QString sellerUsernameOf(const Json& product) {
    const Json seller = product["seller"];
    return product.first({"username", "seller_username"})
        .orElse(seller.isObject() ? seller["username"] : seller)
        .textOr();
}
