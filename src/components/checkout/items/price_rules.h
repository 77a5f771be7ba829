#pragma once

#include "toolkit/json.h"

/// No page offers another.
inline constexpr char shippingType[] = "kordano";

/// A cart line with what it costs and where it goes. Its card, the summary and its order all read these figures.
struct PricedLine {
    Json cartLine;
    /// Null when it has not loaded.
    Json product;
    /// Null unless the product has the line's variant.
    Json variant;
    double quantity = 0;
    double unitPrice = 0;
    double shippingCost = 0;
    /// Null while none is chosen.
    Json address;
    bool wantsCertificate = false;

    QString name() const { return cartLine["name"].textOr("Product"); }
    double subtotal() const { return unitPrice * quantity; }
    double total() const { return subtotal() + shippingCost; }
    bool offersCertificate() const { return product["offers_cleaning_certificate"].isTrueOrOne(); }
    /// As the product states it, or 0. It is shown and ordered, but enters no total.
    Json certificateFee() const;
};

/// The figures of a checkout at one moment.
struct Quote {
    std::vector<PricedLine> lines;
    /// The cart's own.
    double subtotal = 0;
    QString numberFormat;

    double shippingCost() const;
    /// In whole cents, so that what is charged is what is shown.
    double total() const;
    bool hasAllAddresses() const;
    QString formatCurrency(double amount) const;
};

PricedLine priceLine(const Json& cartLine, const Json& product);

/// Takes a decimal comma too; what it cannot read counts as 1.
double parseCartQuantity(const Json& quantity);
/// An integer, or the digits of a text such as "P-123".
std::optional<qint64> parseProductId(const Json& id);
/// For one unit. Nothing when the product's table of shipping costs is damaged.
std::optional<double> unitShippingCost(const Json& product);
