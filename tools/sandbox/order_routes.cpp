#include "sandbox/order_seed.h"
#include "sandbox/routes.h"

namespace sandbox {
namespace {

Json* orderWithId(Account& account, const QString& id) {
    for (Json::Array* orders : {&account.pastOrders, &account.orders}) {
        for (Json& order : *orders) {
            if (order["id"].textOr() == id)
                return &order;
        }
    }
    return nullptr;
}

Json& findOrder(Account& account, const QString& id) {
    if (Json* order = orderWithId(account, id))
        return *order;
    throw Reply::refusal(404, "Order not found");
}

QString nowText() {
    return QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss");
}

/// The backend's record of what checkout sent.
Json recordOf(const Json& sent, qint64 id) {
    const QString status = sent["status"].textOr("pending");
    return sent.merged({
        {"id", id},
        {"status", status},
        {"order_date", nowText()},
        {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {"total_amount", sent["totalAmount"]},
        {"payment_intent_id", sent["paymentIntentId"]},
        {"payment_received", sent["payment_status"] == "paid"},
        {"shipping_address", sent["shippingAddress"]},
    });
}

void addChangeRoutes(Server& server, Marketplace& market) {
    server.route("PUT /api/orders/*/received", [&market](const Request& request) {
        Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        if (order["buyer_waiting_charges"].toNumber().value_or(0) > 0 && !order["waiting_charges_paid"].isTrueOrOne())
            return Reply::json({{"success", false}, {"error", "The waiting charges are not paid yet"}}, 409);
        order.set("status", "completed").set("received_date", nowText());
        return Reply::ok({{"order", order}});
    });

    server.route("DELETE /api/orders/*", [&market](const Request& request) {
        Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        if (!QStringList{"pending", "waiting", "awaiting", "confirmed"}.contains(order["status"].textOr()))
            return Reply::json({{"success", false}, {"error", "This order can no longer be cancelled"}}, 409);
        order.set("status", "cancelled");
        return Reply::ok({{"message", "Order closed"}});
    });

    server.route("POST /api/orders/*/pay-buyer-waiting-charges", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        Json& order = findOrder(account, request.parameters[0]);
        const double amount = order["buyer_waiting_charges"].toNumber().value_or(0);
        if (amount <= 0 || order["waiting_charges_paid"].isTrueOrOne())
            return Reply::json({{"success", false}, {"error", "Nothing to pay"}}, 400);
        account.charges << amount;
        order.set("waiting_charges_paid", true);
        return Reply::ok({{"amount", amount}});
    });
}

void addDocumentRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/orders/*/invoice", [&market](const Request& request) {
        const Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        if (QStringList{"pending", "waiting", "awaiting", "approval_approved", "cancelled", "rejected"}
                .contains(order["status"].textOr()))
            return Reply::json({{"success", false}, {"error", "No invoice yet for this order"}}, 404);
        return pdfReply("Tilvana invoice for order " + order["id"].textOr());
    });

    server.route("POST /api/orders/*/send-invoice", [&market](const Request& request) {
        findOrder(market.signedIn(request), request.parameters[0]);
        return Reply::ok({{"message", "Invoice sent"}});
    });

    server.route("POST /api/messages/order/*", [&market](const Request& request) {
        findOrder(market.signedIn(request), request.parameters[0]);
        if (request.json["message"].textOr().trimmed().isEmpty())
            return Reply::refusal(400, "A message needs a text");
        return Reply::json({{"success", true}, {"message", "Message sent"}}, 201);
    });

    server.route("GET /api/reviews/status/*", [&market](const Request& request) {
        findOrder(market.signedIn(request), request.parameters[0]);
        return Reply::ok({{"hasReviewed", false}});
    });
}

} // namespace

void addOrderRoutes(Server& server, Marketplace& market) {
    market.buyer().pastOrders = seedOrders(QDateTime::currentDateTime());

    server.route("POST /api/orders/create", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        if (request.json["items"].isEmpty() || request.json["shippingAddress"].isNull())
            return Reply::refusal(400, "An order needs an item and an address");
        const Json order = recordOf(request.json, market.nextOrderId());
        account.orders.push_back(order);
        return Reply::ok({{"orderId", order["id"].text()}, {"order", order}});
    });

    server.route("POST /api/notifications/order-success", [&market](const Request& request) {
        market.signedIn(request);
        return Reply::ok();
    });

    // Newest first, as the order history lists them.
    server.route("GET /api/orders", [&market](const Request& request) {
        Json::Array orders = market.signedIn(request).allOrders();
        std::ranges::reverse(orders);
        return Reply::ok({{"count", static_cast<qint64>(orders.size())}, {"orders", orders}});
    });

    server.route("GET /api/orders/*", [&market](const Request& request) {
        return Reply::ok({{"order", findOrder(market.signedIn(request), request.parameters[0])}});
    });

    server.route("GET /api/stripe/sync-order-statuses", [&market](const Request& request) {
        const Json::Array orders = market.signedIn(request).allOrders();
        return Reply::ok({{"updated", 0}, {"total", static_cast<qint64>(orders.size())},
            {"message", "Every payment status is up to date"}});
    });

    addChangeRoutes(server, market);
    addDocumentRoutes(server, market);
}

} // namespace sandbox
