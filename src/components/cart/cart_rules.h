#pragma once

#include "components/product/variant_rules.h"

/// A line of the backend's cart, with what its product says about it.
struct CartLine {
    struct Key {
        qint64 productId = 0;
        qint64 variantIdx = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// The product is null when it could not be loaded.
    CartLine(const Json& item, const Json& product);

    Key key;
    /// What checkout receives: the backend's keys, and name, price, unit, seller and category.
    Json record;
    /// Without a price when the product is missing or no longer has it.
    Variant variant;
    /// In plain units.
    double quantity = 0;
    bool hasProduct = false;

    double subtotal() const { return variant.price * quantity; }
    bool canBeOrdered() const { return !objectionTo(toHundredths(quantity), variant); }
};

CartLine::Key keyOf(const Json& item);
/// In dollars.
double subtotalOf(const std::vector<CartLine>& lines);
Json::Array recordsOf(const std::vector<CartLine>& lines);
