#pragma once

#include "components/catalogue/product_rules.h"

/// A radius from here on means no limit.
inline constexpr double unlimitedRadiusKm = 9999;

struct Criteria {
    QString searchQuery;
    /// English category names, in the order of their selection.
    QStringList selectedCategories;
    QStringList selectedIncoterms;
    double radiusKm = 50;

    bool hasRadiusLimit() const { return radiusKm < unlimitedRadiusKm; }

    bool operator==(const Criteria&) const = default;
};

enum class SortOption { NameAscending, NameDescending, Unit, PriceAscending, PriceDescending };

/// Points into the catalogue.
using ProductList = std::vector<const Product*>;

/// The great-circle distance in kilometres.
double calculateDistance(Position from, Position to);

/// Drops the products that fail a criterion other than the search query, which it ignores. Without the user's
/// position the radius does not apply.
void keepChosen(ProductList& products, const Criteria& criteria, std::optional<Position> user);
/// Drops the products whose name and description lack the query, in any case.
void keepFound(ProductList& products, const QString& searchQuery);
void sortProducts(ProductList& products, SortOption option);
/// Sorted, and each of them once.
QStringList getAvailableIncoterms(const std::vector<Product>& products);

/// The whole part of the distance, in miles or in kilometres.
int wholeDistance(double kilometres, bool inMiles);
