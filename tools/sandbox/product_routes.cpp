#include "sandbox/routes.h"

#include "sandbox/seed.h"

namespace sandbox {
namespace {

Json& productInPath(Marketplace& market, const Request& request) {
    return market.product(request.parameters[0].toLongLong());
}

} // namespace

void addProductRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/products", [&market](const Request&) {
        return Reply::ok({{"products", market.products}, {"count", market.products.size()}});
    });

    server.route("GET /api/products/*",
        [&market](const Request& request) { return Reply::ok({{"product", productInPath(market, request)}}); });

    server.route("POST /api/products/*/view", [&market](const Request& request) {
        Json& product = productInPath(market, request);
        product.set("views", product["views"].integer().value_or(0) + 1);
        return Reply::ok({{"views", product["views"]}});
    });

    server.route("POST /api/products/*/favorite", [&market](const Request& request) {
        QList<qint64>& favoriteIds = market.signedIn(request).favoriteIds;
        const qint64 id = productInPath(market, request)["id"].integer().value_or(0);
        if (!favoriteIds.removeOne(id))
            favoriteIds.append(id);
        return Reply::ok({{"isFavorite", favoriteIds.contains(id)}});
    });

    server.route("GET /api/users/favorites", [&market](const Request& request) {
        Json::Array favorites;
        for (const qint64 id : market.signedIn(request).favoriteIds)
            favorites.push_back(Json{{"product_id", id}});
        return Reply::ok({{"favorites", favorites}});
    });

    server.route("GET /pictures/*", [](const Request& request) {
        const auto png = productPicture(request.parameters[0].section('.', 0, 0).toLongLong());
        return png ? Reply{.body = *png, .contentType = "image/png"} : Reply::refusal(404, "Not Found");
    });
}

} // namespace sandbox
