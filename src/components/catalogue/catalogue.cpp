#include "components/catalogue/catalogue.h"

#include "components/catalogue/category_rules.h"
#include "components/shell/shell.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

namespace {

constexpr Position berlin{52.52, 13.405};
constexpr int countAfterFilter = 20;
constexpr int countPerShowMore = 10;
/// Queries kept with what they found, as a query grows by a key at a time.
constexpr size_t maximumSearches = 32;
/// Ten times the largest catalogue. Each product read costs some 600 bytes beside its record, so a reply of many
/// tiny records would cost thirty times its size.
constexpr qsizetype maximumProducts = 100'000;

std::optional<Position> selectedPosition(const Json::Array& addresses) {
    for (const Json& address : addresses) {
        if (address["isSelected"].number() == 1 && !address["lat"].isNull() && !address["lng"].isNull())
            return Position{address["lat"].toNumber().value_or(0), address["lng"].toNumber().value_or(0)};
    }
    return std::nullopt;
}

/// A refusal must not pass for an empty catalogue.
Json productsOf(const Json& reply) {
    const Json products = reply["products"];
    if (!products.isArray() && (!products.isNull() || reply["success"].boolean() == false))
        throw Failure{"The reply holds no list of products", Failure::Kind::Format};
    if (products.size() > maximumProducts)
        throw Failure{"The reply is too large", Failure::Kind::Format};
    return products;
}

void toggle(QStringList& selection, const QString& item) {
    if (!selection.removeOne(item))
        selection << item;
}

} // namespace

Catalogue::Catalogue(std::shared_ptr<Session> session) : m_session(std::move(session)) {}

const Product* Catalogue::find(qint64 id) const {
    const auto found = std::ranges::find(m_products, std::optional{id}, &Product::id);
    return found != m_products.end() ? &*found : nullptr;
}

Task<> Catalogue::loadProducts(Load load) {
    if (load == Load::Forced)
        m_cooldown.reset();
    if (m_isLoadingProducts || !m_cooldown.tryStart())
        co_return;
    try {
        const Busy busy{*this, m_isLoadingProducts};
        setProducts(productsOf(co_await ApiService::getProducts()));
        Log::success(
            QString{"Loaded %1 products and %2 categories"}.arg(m_products.size()).arg(fallbackCategories().size()));
    } catch (const Failure& failure) {
        // The text of a failure can quote the reply.
        Log::failure("Error loading products");
        if (isRateLimit(failure)) {
            Log::failure("Products API call failed due to rate limiting (429)");
            if (load == Load::Normal)
                m_cooldown.retryLater(action(&Catalogue::retryLoadProducts));
        } else {
            showBottomMessage(texts().couldNotLoadProductsFromServerCategoriesAva(), MessageKind::Error);
        }
        co_return;
    }
    co_await calculateUserProductCount();
}

Task<> Catalogue::retryLoadProducts() {
    Log::line("🔄", "Retrying products load after rate limit cooldown");
    co_await loadProducts();
}

void Catalogue::setProducts(const Json& records) {
    m_products.clear();
    m_products.reserve(records.size());
    for (const Json& record : records.items()) {
        if (record.isObject())
            m_products.emplace_back(record);
    }
    rebuildOrder();
}

Task<> Catalogue::loadUserLocation() {
    const auto token = ApiService::getToken();
    std::optional<Position> position;
    try {
        if (m_session->isLoggedIn)
            position = selectedPosition(co_await ApiService::getUserAddresses());
    } catch (const Failure& failure) {
        Log::warning("The user's location is unknown: " + failure.message());
    }
    if (ApiService::getToken() != token)
        co_return; // The addresses of someone who has left since; the load for whoever came next decides.
    // The console hears of the first location only; the later ones follow every sign-in and change of address.
    if (!m_userPosition)
        Log::line("📍",
            QString{position ? "User location loaded from selected address: %1, %2"
                             : "Using default location (Berlin): %1, %2"}
                .arg(position.value_or(berlin).latitude)
                .arg(position.value_or(berlin).longitude));
    m_userPosition = position.value_or(berlin);
    rebuildFilteredList();
}

Task<> Catalogue::calculateUserProductCount() {
    const QString userName = m_session->userName;
    if (!m_session->currentUser.isObject() || userName.isEmpty())
        co_return;
    try {
        const Json reply = co_await ApiService::getProducts();
        if (!reply["success"].isTrue() || reply["products"].isNull() || m_session->userName != userName)
            co_return;
        Json& user = m_session->currentUser;
        user.set("product_count", countProductsOf(reply["products"], user, userName, m_session->userEmail));
        m_session->changed();
    } catch (const Failure&) {
        // The count is an ornament.
    }
}

Task<> Catalogue::incrementProductViews(qint64 id) {
    try {
        co_await ApiService::incrementProductView(id);
    } catch (const Failure&) {
        // An uncounted view must not keep the product from opening.
    }
}

void Catalogue::toggleCategory(const QString& name) {
    toggle(m_criteria.selectedCategories, name);
    filterProducts();
}

void Catalogue::clearCategories() {
    m_criteria.selectedCategories.clear();
    filterProducts();
}

void Catalogue::toggleIncoterm(const QString& code) {
    toggle(m_criteria.selectedIncoterms, code);
    filterProducts();
}

void Catalogue::clearIncoterms() {
    m_criteria.selectedIncoterms.clear();
    filterProducts();
}

void Catalogue::setRadius(double kilometres) {
    m_criteria.radiusKm = kilometres;
    filterProducts();
}

void Catalogue::filterProducts() {
    m_hasFiltered = true;
    m_visibleProductCount = countAfterFilter;
    rebuildFilteredList();
}

void Catalogue::showMore() {
    setState(m_visibleProductCount, m_visibleProductCount + countPerShowMore);
}

void Catalogue::onSearchChanged(const QString& text) {
    m_criteria.searchQuery = text;
    filterProducts();
}

void Catalogue::clearSearch() {
    searchController.clear();
    onSearchChanged({});
}

void Catalogue::applySorting(SortOption option) {
    m_sortOption = option;
    rebuildOrder();
}

void Catalogue::rebuildOrder() {
    m_chosenBy.reset();
    m_orderedProducts.clear();
    for (const Product& product : m_products)
        m_orderedProducts.push_back(&product);
    sortProducts(m_orderedProducts, m_sortOption);
    rebuildFilteredList();
}

// A keystroke changes only the query, so it searches no more than the products that the other criteria chose, which
// are kept up to date as those change; and a longer query than the last finds nothing that the last did not.
void Catalogue::rebuildFilteredList() {
    Criteria choices = m_criteria;
    choices.searchQuery.clear();
    if (m_chosenBy != std::pair{choices, m_userPosition}) {
        ProductList chosen = m_orderedProducts;
        keepChosen(chosen, choices, m_userPosition);
        m_chosenBy = {choices, m_userPosition};
        m_searches = {{QString{}, std::move(chosen)}};
    }
    if (!m_hasFiltered) {
        m_filteredProducts = m_orderedProducts;
        return changed();
    }
    const QString query = m_criteria.searchQuery.toLower();
    while (!query.contains(m_searches.back().first))
        m_searches.pop_back();
    if (m_searches.back().first != query) {
        ProductList found = m_searches.back().second;
        keepFound(found, query);
        if (m_searches.size() == maximumSearches)
            m_searches.erase(m_searches.begin() + 1);
        m_searches.emplace_back(query, std::move(found));
    }
    m_filteredProducts = m_searches.back().second;
    changed();
}
