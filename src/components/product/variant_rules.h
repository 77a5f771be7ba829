#pragma once

#include "toolkit/json.h"

/// Quantities are typed, compared and updated in hundredths of their unit.
using Hundredths = qint64;

inline constexpr Hundredths oneUnit = 100;
inline constexpr Hundredths largestQuantity = 999'999'999;

Hundredths toHundredths(double units);
double toUnits(Hundredths quantity);

/// One form in which a product is sold.
struct Variant {
    /// What the backend knows it by.
    qint64 variantIdx = 0;
    QString title;
    QString unit;
    QString category;
    /// In dollars for one unit; 0 when it has none.
    double price = 0;
    Hundredths minOrder = 0;
    /// Nothing when it is always available, or when only the backend knows.
    std::optional<Hundredths> stock;
    bool isOrganic = false;
    /// Its own first, then the product's.
    QStringList pictures;

    Hundredths smallestQuantity() const { return std::max<Hundredths>(minOrder, 1); }
    bool isSoldOut() const { return stock && *stock < smallestQuantity(); }
    bool canBeOrdered() const { return price > 0 && !isSoldOut(); }
    /// What the quantity field starts with.
    Hundredths suggestedQuantity() const;
};

/// Never empty: a product without variants is its own only one.
std::vector<Variant> variantsOf(const Json& product);
std::optional<Variant> findVariant(const Json& product, qint64 variantIdx);

enum class Objection { NoPrice, SoldOut, NoQuantity, BelowMinimum, AboveStock };

/// Why that quantity cannot be ordered, if it cannot.
std::optional<Objection> objectionTo(Hundredths quantity, const Variant& variant);

/// The seller's login name; empty when the record names none.
QString sellerUsernameOf(const Json& product);
