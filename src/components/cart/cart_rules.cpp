#include "components/cart/cart_rules.h"

#include "components/checkout/items/price_rules.h"

namespace {

Json productKeys(const Json& product, const Variant& variant) {
    const auto unlessEmpty = [](const QString& text) { return text.isEmpty() ? Json{} : Json{text}; };
    return {
        {"name", product["name"]},
        {"price", variant.price},
        {"unit", unlessEmpty(variant.unit)},
        {"seller", unlessEmpty(sellerUsernameOf(product))},
        {"category", product["category"].orElse(unlessEmpty(variant.category))},
    };
}

} // namespace

CartLine::CartLine(const Json& item, const Json& product)
    : key(keyOf(item)),
      record(item),
      variant(findVariant(product, key.variantIdx).value_or(Variant{})),
      quantity(parseCartQuantity(item["quantity"])),
      hasProduct(!product.isNull()) {
    record.set("variantIdx", key.variantIdx).set("quantity", quantity);
    for (const auto& [name, value] : productKeys(product, variant).members()) {
        if (!value.isNull())
            record.set(name, value);
    }
    // Checkout finds a variant by its place in the list. A price that it would not charge is no price.
    if (priceLine(record, product).unitPrice != variant.price)
        variant.price = 0;
}

CartLine::Key keyOf(const Json& item) {
    return {parseProductId(item.first({"productId", "id"})).value_or(0), item["variantIdx"].toInteger().value_or(0)};
}

double subtotalOf(const std::vector<CartLine>& lines) {
    double sum = 0;
    for (const CartLine& line : lines)
        sum += line.subtotal();
    return sum;
}

Json::Array recordsOf(const std::vector<CartLine>& lines) {
    Json::Array records;
    std::ranges::transform(lines, std::back_inserter(records), &CartLine::record);
    return records;
}
