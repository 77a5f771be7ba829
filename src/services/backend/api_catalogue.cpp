#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

Json readCatalogue(const Response& response) {
    if (response.status != 200)
        throw Failure{QString("Server returned status %1").arg(response.status)};
    const Json body = response.json();
    return body.isArray() ? Json{{"products", body}, {"count", body.size()}} : asObject(body);
}

QString catalogueFailureText(const Failure& failure) {
    switch (failure.kind()) {
    case Failure::Kind::Connection:
    case Failure::Kind::HostLookup: return "Network error: No internet connection available";
    case Failure::Kind::Timeout: return "Timeout: Server not responding";
    default: return "Unknown network error: " + quote(failure);
    }
}

Call toggleFavorite(qint64 productId) {
    return {Post, {"/products/{}/favorite", productId}, bearerRequired(notLoggedIn)};
}

} // namespace

Task<Json> getProducts() {
    return attempt(listing({.path = "/products", .timeout = standardTimeout}), readCatalogue,
        [](const Failure& failure) -> Json { throw Failure{catalogueFailureText(failure), failure.kind()}; });
}

Task<Json> getProduct(qint64 productId) {
    return raising({Get, {"/products/{}", productId}}, {"Error loading product"});
}

Task<Json> incrementProductView(qint64 productId) {
    return raising({Post, {"/products/{}/view", productId}}, {"Error increasing views"});
}

Task<Json> addToFavorites(qint64 productId) {
    const Response response = co_await send(toggleFavorite(productId));
    co_return judge(response, {response.status == 409 ? "Produkt bereits in Favoriten" : "Error adding to favorites"});
}

Task<Json> removeFromFavorites(qint64 productId) {
    return raising(toggleFavorite(productId), {"Error toggling favorite"});
}

Task<Json> getCart() {
    return raising({Get, "/cart", bearerIfSignedIn()}, {"Error loading cart"});
}

Task<Json> getCartSummary() {
    return raising({Get, "/cart/summary", bearerIfSignedIn()}, {"Error loading cart summary"});
}

Task<Json> addToCart(qint64 productId, qint64 variantIdx, double quantity) {
    const Json body{{"productId", productId}, {"quantity", quantity}, {"variantIdx", variantIdx}};
    return raising({Post, "/cart/add", bearerIfSignedIn(), body}, {"Error adding to cart"});
}

Task<Json> updateCartQuantity(qint64 productId, qint64 quantity, qint64 variantIdx) {
    const Json body{{"productId", productId}, {"quantity", quantity}, {"variantIdx", variantIdx}};
    return raising({Put, "/cart/update", bearerIfSignedIn(), body}, {"Error updating quantity"});
}

Task<Json> removeFromCart(qint64 productId, qint64 variantIdx, OptionalText token) {
    const Path path{"/cart/remove/{}?variantIdx={}", productId, variantIdx};
    return raising({Delete, path, token ? bearerGiven(*token) : bearerIfSignedIn()}, {"Error removing from cart"});
}

Task<Json> clearCart() {
    return raising({Delete, "/cart/clear", bearerIfSignedIn()}, {"Error clearing cart"});
}

} // namespace ApiService
