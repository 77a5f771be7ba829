#include "components/catalogue/filter_rules.h"

#include <QtMath>

#include <set>

namespace {

constexpr double earthRadiusKm = 6371;
constexpr double milesPerKilometre = 0.621371;

bool isInCategories(const Product& product, const QStringList& selected) {
    return selected.isEmpty()
        || std::ranges::any_of(product.categories, [&](const QString& name) { return selected.contains(name); });
}

bool isWithin(const Product& product, double radiusKm, Position user) {
    if (!product.position)
        return false;
    const bool isUnset = product.position->latitude == 0 || product.position->longitude == 0;
    return isUnset || calculateDistance(user, *product.position) <= radiusKm;
}

} // namespace

double calculateDistance(Position from, Position to) {
    const auto haversine = [](double degrees) { return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2); };
    const auto cosine = [](double degrees) { return std::cos(qDegreesToRadians(degrees)); };
    const double a = haversine(to.latitude - from.latitude)
        + cosine(from.latitude) * cosine(to.latitude) * haversine(to.longitude - from.longitude);
    return earthRadiusKm * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

void keepMatching(ProductList& products, const Criteria& criteria, std::optional<Position> user) {
    const QString query = criteria.searchQuery.toLower();
    const TextSignature querySignature{query};
    const auto matches = [&](const Product& product) {
        return product.searchSignature.mayContain(querySignature) && product.searchText.contains(query)
            && isInCategories(product, criteria.selectedCategories)
            && (criteria.selectedIncoterms.isEmpty() || criteria.selectedIncoterms.contains(product.incoterm))
            && (!user || !criteria.hasRadiusLimit() || isWithin(product, criteria.radiusKm, *user));
    };
    std::erase_if(products, [&](const Product* product) { return !matches(*product); });
}

void sortProducts(ProductList& products, SortOption option) {
    switch (option) {
    case SortOption::NameAscending: std::ranges::stable_sort(products, std::less{}, &Product::name); break;
    case SortOption::NameDescending: std::ranges::stable_sort(products, std::greater{}, &Product::name); break;
    case SortOption::Unit: std::ranges::stable_sort(products, std::less{}, &Product::unit); break;
    case SortOption::PriceAscending: std::ranges::stable_sort(products, std::less{}, &Product::price); break;
    case SortOption::PriceDescending: std::ranges::stable_sort(products, std::greater{}, &Product::price); break;
    }
}

QStringList getAvailableIncoterms(const std::vector<Product>& products) {
    std::set<QString> codes;
    for (const Product& product : products)
        codes.insert(product.incoterm);
    codes.erase("");
    return {codes.begin(), codes.end()};
}

int wholeDistance(double kilometres, bool inMiles) {
    return static_cast<int>(inMiles ? kilometres * milesPerKilometre : kilometres);
}
