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

    /// The first list, too, comes in the order of the chip that shows as chosen.
    SortOption sortOption() const { return m_sortOption; }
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
    /// What the ordered products last passed of the criteria other than the search.
    std::optional<std::pair<Criteria, std::optional<Position>>> m_chosenBy;
    /// Queries in lower case, each holding the one before it, with the products that passed the other criteria and
    /// hold the query: the empty query first, with all of those. A key typed searches only the last list, and a key
    /// deleted finds its list here.
    std::vector<std::pair<QString, ProductList>> m_searches;
    ProductList m_filteredProducts;
    Criteria m_criteria;
    SortOption m_sortOption = SortOption::NameAscending;
    std::optional<Position> m_userPosition;
    int m_visibleProductCount = 10;
    /// The criteria apply only once the user has touched one; the first load shows everything.
    bool m_hasFiltered = false;
    bool m_isLoadingProducts = false;
    Cooldown m_cooldown{"Products rate limited"};
};
