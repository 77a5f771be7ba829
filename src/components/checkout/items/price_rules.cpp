#include "components/checkout/items/price_rules.h"

#include "services/design/digit_grouping.h"
#include "utils/number_formatters.h"

Json PricedLine::certificateFee() const {
    const Json fee = product["cleaning_certificate_fee"];
    return fee.toNumber() ? fee : Json(0.0);
}

double Quote::shippingCost() const {
    double sum = 0;
    for (const PricedLine& line : lines)
        sum += line.shippingCost;
    return sum;
}

double Quote::total() const {
    return formatFixed(subtotal + shippingCost()).toDouble();
}

bool Quote::hasAllAddresses() const {
    return std::ranges::none_of(lines, &Json::isNull, &PricedLine::address);
}

QString Quote::formatCurrency(double amount) const {
    setNumberFormatStyleIndex(numberFormat == "de" ? 1 : 0);
    return formatCurrencyUsd(amount);
}

PricedLine priceLine(const Json& cartLine, const Json& product) {
    const qint64 variantIdx = cartLine["variantIdx"].integer().value_or(-1);
    const Json variant = variantIdx < 0 ? Json() : product["variants"].at(variantIdx);
    const double variantPrice = variant["price"].toNumber().value_or(0);
    const double quantity = parseCartQuantity(cartLine["quantity"]);
    return {
        .cartLine = cartLine,
        .product = product,
        .variant = variant,
        .quantity = quantity,
        .unitPrice = variantPrice != 0 ? variantPrice : cartLine["price"].toNumber().value_or(0),
        .shippingCost = unitShippingCost(product).value_or(0) * quantity,
    };
}

double parseCartQuantity(const Json& quantity) {
    const auto text = quantity.string();
    return (text ? Json(text->trimmed().replace(',', '.')) : quantity).toNumber().value_or(1);
}

std::optional<qint64> parseProductId(const Json& id) {
    return (id.isNumber() ? id : Json(digitsOf(id.textOr()))).toInteger();
}

std::optional<double> unitShippingCost(const Json& product) {
    const QString table = product["shippingCosts"].string().value_or("");
    if (!table.startsWith('{'))
        return 0;
    const auto costs = Json::tryParse(table);
    return costs ? std::optional{(*costs)[shippingType].toNumber().value_or(0)} : std::nullopt;
}
