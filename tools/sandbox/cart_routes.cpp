#include "sandbox/routes.h"

namespace sandbox {

void addCartRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/cart", [&market](const Request& request) {
        Json::Array lines;
        for (const CartLine& line : market.signedIn(request).cart)
            lines.push_back(
                {{"productId", line.productId}, {"variantIdx", line.variantIdx}, {"quantity", line.quantity}});
        return Reply::ok({{"cartItems", lines}});
    });

    server.route("GET /api/cart/summary", [&market](const Request& request) {
        return Reply::ok({{"totalItems", market.signedIn(request).cart.size()}});
    });
}

} // namespace sandbox
