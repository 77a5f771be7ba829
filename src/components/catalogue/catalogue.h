#pragma once

#include "components/catalogue/filter_rules.h"
#include "components/session/session.h"
#include "services/backend/cooldown.h"
#include "toolkit/view/text_input.h"

/// The products, and which of them the grid shows in which order.
class Catalogue : public Model {
public:
    enum class Load { Normal, Forced };

    explicit Catalogue(std::shared_ptr<Session> session);

    const std::vector<Product>& products() const { return m_products; }
    const ProductList& filteredProducts() const { return m_filteredProducts; }
    const Product* find(qint64 id) const;
    int visibleProductCount() const { return m_visibleProductCount; }
    bool isLoadingProducts() const { return m_isLoadingProducts; }

    /// One at a time and, unless forced, at most one in ten seconds. A rate limit is retried once, later.
    Task<> loadProducts(Load load = Load::Normal);
    /// The selected address while signed in, else Berlin.
    Task<> loadUserLocation();
    Task<> calculateUserProductCount();
    Task<> incrementProductViews(qint64 id);

    const Criteria& criteria() const { return m_criteria; }
    // Each of these changes a criterion and filters.
    void toggleCategory(const QString& name);
    void clearCategories();
    void toggleIncoterm(const QString& code);
    void clearIncoterms();
    void setRadius(double kilometres);
    void filterProducts();
    void showMore();

    TextController searchController;
    bool isSearchActive() const { return !m_criteria.searchQuery.isEmpty(); }
    void onSearchChanged(const QString& text);
    void clearSearch();

    /// Until the user chooses one, the first is shown as chosen and the catalogue keeps the backend's order.
    SortOption sortOption() const { return m_sortOption.value_or(SortOption::NameAscending); }
    void applySorting(SortOption option);

private:
    Task<> retryLoadProducts();
    void setProducts(const Json& records);
    void rebuildOrder();
    void rebuildFilteredList();

    std::shared_ptr<Session> m_session;
    std::vector<Product> m_products;
    /// All products in the chosen order, so that a keystroke filters without sorting.
    ProductList m_orderedProducts;
    ProductList m_filteredProducts;
    Criteria m_criteria;
    std::optional<SortOption> m_sortOption;
    std::optional<Position> m_userPosition;
    int m_visibleProductCount = 10;
    /// The criteria apply only once the user has touched one; the first load shows everything.
    bool m_hasFiltered = false;
    bool m_isLoadingProducts = false;
    Cooldown m_cooldown;
};
