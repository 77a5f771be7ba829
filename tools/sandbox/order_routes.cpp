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
}

} // namespace sandbox
