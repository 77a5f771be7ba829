#include "sandbox/routes.h"

namespace sandbox {

void addOrderRoutes(Server& server, Marketplace& market) {
    server.route("POST /api/orders/create", [&market, lastId = 1000](const Request& request) mutable {
        Account& account = market.signedIn(request);
        if (request.json["items"].isEmpty() || request.json["shippingAddress"].isNull())
            return Reply::refusal(400, "An order needs an item and an address");
        const Json order = request.json.merged({{"id", ++lastId},
            {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}});
        account.orders.push_back(order);
        return Reply::ok({{"orderId", order["id"].text()}, {"order", order}});
    });

    server.route("POST /api/notifications/order-success", [&market](const Request& request) {
        market.signedIn(request);
        return Reply::ok();
    });

    // Newest first, as the history lists them.
    server.route("GET /api/orders", [&market](const Request& request) {
        Json::Array orders = market.signedIn(request).orders;
        std::ranges::reverse(orders);
        return Reply::ok({{"orders", orders}});
    });

    server.route("GET /api/orders/*/invoice", [&market](const Request& request) {
        const QString id = request.parameters.value(0);
        const Json::Array& orders = market.signedIn(request).orders;
        if (std::ranges::none_of(orders, [&](const Json& order) { return order["id"].textOr() == id; }))
            return Reply::json({{"success", false}, {"error", "Invoice not found"}}, 404);
        return pdfReply("Tilvana invoice for order " + id);
    });
}

} // namespace sandbox
