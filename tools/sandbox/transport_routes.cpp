#include "sandbox/order_seed.h"
#include "sandbox/order_split.h"
#include "sandbox/routes.h"
#include "toolkit/clock.h"

namespace sandbox {
namespace {

/// As the backend writes dates: local time, without a zone.
QString dateText(const QDateTime& time) {
    return time.toString("yyyy-MM-ddTHH:mm:ss");
}

Json* orderWithId(Account& account, qint64 id) {
    for (Json::Array* orders : {&account.pastOrders, &account.orders}) {
        for (Json& order : *orders) {
            if (order["id"].toInteger() == id)
                return &order;
        }
    }
    return nullptr;
}

Json& findOrder(Account& account, const QString& id) {
    if (Json* order = orderWithId(account, id.toLongLong()))
        return *order;
    throw Reply::refusal(404, "Order not found");
}

qint64 nextBidId = 9100;
qint64 nextAuctionId = 700;

/// The drivers who bid, each with the vehicle that carries the load. Their bids arrive this many seconds apart.
Json::Array driverBids(double base) {
    const auto bid = [](const char* driver, qint64 driverId, double amount, double rating, int deliveries, int after,
                         Json vehicle) {
        return Json{
            {"id", ++nextBidId},
            {"driver_id", driverId},
            {"driver_username", driver},
            {"bid_amount", amount},
            {"price_type", "total"},
            {"avg_rating", rating},
            {"review_count", deliveries / 4},
            {"completed_deliveries", deliveries},
            {"estimated_delivery_time", 90 + deliveries % 120},
            {"arrives_after", after},
        }
            .merged(vehicle);
    };
    const Json bigTruck{{"vehicle_type", "Semi-trailer, 40 t"}, {"payload_capacity", 40000}, {"payload_unit", "kg"},
        {"message", "Refrigerated, can load tomorrow morning."}};
    const Json smallTruck{{"vehicle_type", "Box truck, 24 t"}, {"payload_capacity", 24000}, {"payload_unit", "kg"}};
    const Json sectioned{{"vehicle_type", "Two-chamber tanker"}, {"payload_capacity", 30000}, {"payload_unit", "kg"},
        {"vehicle_sections", Json::Array{Json{{"percentage", 50}}, Json{{"percentage", 50}}}}, {"section_index", 0}};
    return {
        bid("tomasz.k", 77, base * 0.92, 4.8, 212, 4, smallTruck),
        bid("marta.logistics", 78, base * 1.1, 4.9, 480, 12, bigTruck),
        bid("lukas.fracht", 79, base * 0.85, 4.1, 35, 25, sectioned),
        bid("ana.transportes", 80, base, 0, 0, 45, bigTruck),
    };
}

Json::Array arrivedBids(const TransportAuction& auction) {
    const qint64 elapsed = auction.startedAt.secsTo(Clock::now());
    const double maximum = auction.record["max_bid_price"].toNumber().value_or(0);
    Json::Array bids;
    for (const Json& bid : auction.bids) {
        if (bid["arrives_after"].toInteger().value_or(0) > elapsed)
            continue;
        if (maximum > 0 && bid["bid_amount"].toNumber().value_or(0) > maximum)
            continue;
        Json shown = bid;
        bids.push_back(shown.remove("arrives_after").set("auction_id", auction.record["id"]));
    }
    return bids;
}

/// An auto-accept price closes the auction at the first bid that meets it.
void settle(TransportAuction& auction) {
    const double threshold = auction.record["auto_accept_threshold"].toNumber().value_or(0);
    if (auction.record["status"] != "active" || threshold <= 0)
        return;
    for (const Json& bid : arrivedBids(auction)) {
        if (bid["bid_amount"].toNumber().value_or(0) <= threshold) {
            auction.record.set("status", "completed").set("winning_bid_id", bid["id"]);
            return;
        }
    }
}

/// What the order says, else its incoterm: the buyer pays where the seller's duty ends at its own door.
bool buyerPays(const Json& order) {
    if (const auto named = order["buyer_pays_shipping"].boolean())
        return *named;
    return QStringList{"exw", "fca", "fob", "fas"}.contains(order["incoterm"].textOr("fca").toLower());
}

Json auctionReply(Marketplace& market, Json& order) {
    const qint64 id = order["id"].toInteger().value_or(0);
    Json reply{{"success", true}, {"auction", Json()}, {"bids", Json::Array{}},
        {"incoterm", order["incoterm"].textOr("fca")}, {"buyer_pays_shipping", buyerPays(order)}};
    if (const Json status = order["shipping_payment_status"]; !status.isNull())
        reply.set("shipping_payment_status", status);
    for (const char* key : {"shipping_payment_type", "shipping_payment_due_date"}) {
        if (!order[key].isNull())
            reply.set(key, order[key]);
    }
    const auto found = market.auctions.find(id);
    if (found == market.auctions.end())
        return reply;
    settle(found->second);
    return reply.set("auction", found->second.record).set("bids", arrivedBids(found->second));
}

Json findBid(Marketplace& market, qint64 orderId, const Json& bidId) {
    const auto found = market.auctions.find(orderId);
    if (found == market.auctions.end())
        return {};
    for (const Json& bid : found->second.bids) {
        if (bid["id"] == bidId)
            return bid;
    }
    return {};
}

void startAuction(Marketplace& market, qint64 orderId, Json options, const QDateTime& startedAt) {
    const int minutes = options["duration_minutes"].toInteger().value_or(60);
    const Json record = options
                            .merged({{"id", ++nextAuctionId}, {"order_id", orderId}, {"status", "active"},
                                {"end_time", dateText(startedAt.addSecs(60 * minutes))}, {"winning_bid_id", Json()},
                                {"accepted_bid_id", Json()}})
                            .remove("duration_minutes");
    market.auctions[orderId] = {record, driverBids(180), startedAt};
}

/// The orders that show each state of the transport section to the demo buyer.
void seedTransport(Marketplace& market) {
    const QDateTime now = QDateTime::currentDateTime();
    const auto order = [&](qint64 id, const char* status, const char* incoterm, int hoursAgo) {
        const Json record{
            {"id", id},
            {"status", status},
            {"order_date", dateText(now.addSecs(-3600 * hoursAgo))},
            {"payment_method_type", "card"},
            {"payment_status", "paid"},
            {"payment_received", true},
            {"seller_username", "hofgut-linde"},
            {"username", demoBuyer.username},
            {"kordano", 1},
            {"incoterm", incoterm},
            {"total_quantity", 30},
            {"quantity_unit", "t"},
            {"shipping_address",
                Json{{"name", "Lena Vogel"}, {"street", "Pappelallee"}, {"house_number", "78"},
                    {"postal_code", "10437"}, {"city", "Berlin"}, {"country", "Germany"}}},
        };
        return withItems(record, {Json{{"name", "Waxy Potatoes"}, {"quantity", 30}, {"unit", "t"}, {"price", 380}}});
    };
    Json::Array& orders = market.buyer().pastOrders;
    orders.push_back(order(SeededOrder::transportNew, "confirmed", "fca", 2));
    orders.push_back(order(SeededOrder::transportBidding, "confirmed", "fca", 6));
    startAuction(market, SeededOrder::transportBidding, {{"duration_minutes", 120}, {"quibo_ai_enabled", true}},
        Clock::now().addSecs(-60));
    orders.push_back(order(SeededOrder::transportExpired, "confirmed", "dap", 30));
    startAuction(market, SeededOrder::transportExpired, {{"duration_minutes", 15}}, Clock::now().addDays(-1));
    market.auctions[SeededOrder::transportExpired].bids.clear();
    market.auctions[SeededOrder::transportExpired].record.set("status", "expired");

    // Accepted at an auction that has ended, by the same driver at the same price; how the shipping stands differs.
    const auto acceptedOrder = [&](qint64 id, int hoursAgo, const Json& shipping, int auctionDaysAgo) {
        orders.push_back(order(id, "accepted", "fca", hoursAgo)
                .merged({{"driver_id", 77}, {"driver_username", "tomasz.k"}, {"buyer_pays_shipping", true},
                    {"shipping_cost", 165.6}})
                .merged(shipping));
        startAuction(market, id, {{"duration_minutes", 30}}, Clock::now().addDays(-auctionDaysAgo));
        TransportAuction& done = market.auctions[id];
        done.record.set("status", "completed").set("accepted_bid_id", done.bids.front()["id"]);
    };
    // The shipping is still to pay: the buyer pays it later.
    acceptedOrder(SeededOrder::transportUnpaid, 20, {{"shipping_payment_status", "pending"}}, 1);
    // The shipping is deferred on 30 days' terms: nothing is left to pay now.
    acceptedOrder(SeededOrder::transportDeferred, 40,
        {{"shipping_payment_status", "deferred"}, {"shipping_payment_type", "payment_30_days"},
            {"shipping_payment_due_date", dateText(now.addDays(28)).left(10)}},
        2);
}

bool isSettled(const Json& order) {
    const QString status = order["shipping_payment_status"].textOr();
    return status == "paid" || status == "deferred";
}

/// What the charge request answers for a shipping on terms.
Json deferral(const Json& order) {
    const QString due = order["shipping_payment_due_date"].textOr();
    return {{"deferred", true}, {"payment_type", order["shipping_payment_type"]}, {"due_date", due},
        {"message", "Shipping deferred until " + due}};
}

/// The backend charges the buyer's default for shipping at acceptance when it can; otherwise the shipping waits.
Json chargeAtAcceptance(Account& account, double amount) {
    const QString method = account.paymentDefaults["default_payment_shipping"].textOr("card");
    if (method == "wallet") {
        if (account.walletBalance < amount)
            return {};
        account.walletBalance -= amount;
        account.charges << amount;
        return {{"paid", true}, {"amount", amount}, {"method", "wallet"}};
    }
    for (const Json& saved : account.paymentMethods) {
        if (saved["type"] == "card" && (saved["id"] == method || method == "card")) {
            account.charges << amount;
            return {{"paid", true}, {"amount", amount}, {"method", "card"}, {"last4", saved["card"]["last4"]}};
        }
    }
    return {};
}

Reply accept(Marketplace& market, const Request& request) {
    Account& account = market.signedIn(request);
    Json& order = findOrder(account, request.parameters[0]);
    const qint64 orderId = order["id"].toInteger().value_or(0);
    const Json bid = findBid(market, orderId, request.json["bid_id"]);
    if (bid.isNull())
        return Reply::json({{"success", false}, {"error", "Bid not found"}}, 404);
    TransportAuction& auction = market.auctions[orderId];
    if (!auction.record["accepted_bid_id"].isNull())
        return Reply::json({{"success", false}, {"error", "A bid has already been accepted for this order"}}, 409);
    ++market.acceptedBids[orderId];
    auction.record.set("status", "completed").set("accepted_bid_id", bid["id"]);
    const double amount = bid["bid_amount"].toNumber().value_or(0);
    order = order.merged({{"status", "accepted"}, {"driver_id", bid["driver_id"]},
        {"driver_username", bid["driver_username"]}, {"shipping_cost", amount}});
    Json reply{{"success", true}, {"message", "Bid accepted"}};
    if (!buyerPays(order)) {
        order.set("shipping_payment_status", "seller_pays");
        return Reply::json(reply.set("shipping_payment_status", "seller_pays"));
    }
    // Shipping put on terms (or paid) before the acceptance stays as it is: nothing more is charged for it.
    if (isSettled(order)) {
        for (const char* key : {"shipping_payment_status", "shipping_payment_type", "shipping_payment_due_date"}) {
            if (!order[key].isNull())
                reply.set(key, order[key]);
        }
        return Reply::json(reply);
    }
    const bool chargesNow = order["charge_on_acceptance"].boolean().value_or(true);
    const Json charge = chargesNow ? chargeAtAcceptance(account, amount) : Json();
    if (charge.isNull()) {
        order.set("shipping_payment_status", "pending");
        return Reply::json(reply.set("shipping_payment_status", "pending"));
    }
    ++market.shippingCharges[orderId];
    order = order.merged({{"shipping_payment_status", "paid"}, {"shipping_payment_type", charge["method"]}});
    return Reply::json(reply.merged({{"shipping_payment_status", "paid"}, {"auto_charge", charge}}));
}

Reply payShipping(Marketplace& market, const Request& request) {
    Account& account = market.signedIn(request);
    Json& order = findOrder(account, request.parameters[0]);
    const qint64 orderId = order["id"].toInteger().value_or(0);
    const QString type = request.json["payment_type"].textOr();
    const bool isTerms = type == "payment_30_days" || type == "payment_60_days";
    const QString status = order["shipping_payment_status"].textOr();
    // Terms asked for again, as after a reply that was lost, are the terms granted.
    if (isTerms && status == "deferred")
        return Reply::ok(deferral(order));
    if (isSettled(order))
        return Reply::json({{"success", false}, {"error", "already_paid"},
            {"message", "The shipping is paid already"}});
    const double amount = order["shipping_cost"].toNumber().value_or(0);
    if (isTerms) {
        const QString due = dateText(Clock::now().addDays(type == "payment_30_days" ? 30 : 60)).left(10);
        ++market.shippingCharges[orderId];
        order = order.merged({{"shipping_payment_status", "deferred"}, {"shipping_payment_type", type},
            {"shipping_payment_due_date", due}});
        return Reply::ok(deferral(order));
    }
    if (type == "wallet") {
        if (account.walletBalance < amount)
            return Reply::json({{"success", false}, {"error", "insufficient_balance"},
                {"message", QString("Your wallet holds $%1.").arg(account.walletBalance, 0, 'f', 2)}});
        account.walletBalance -= amount;
    } else {
        const auto method = std::ranges::find_if(account.paymentMethods,
            [&](const Json& saved) { return saved["type"].textOr().startsWith(type) || saved["id"] == type; });
        if (method == account.paymentMethods.end())
            return Reply::json({{"success", false}, {"error", "no_payment_method"}});
    }
    account.charges << amount;
    ++market.shippingCharges[orderId];
    order = order.merged({{"shipping_payment_status", "paid"}, {"shipping_payment_type", type}});
    Json reply{{"amount", amount}, {"message", "Shipping paid"}};
    if (type == "wallet")
        reply.set("wallet_balance", account.walletBalance);
    else
        reply.set("payment_method", Json{{"last4", "4242"}});
    return Reply::ok(reply);
}

/// The remainder becomes a new order, with an auction of its own; the part that fits stays with the driver.
Reply splitOrder(Marketplace& market, const Request& request) {
    Account& account = market.signedIn(request);
    const qint64 auctionId = request.parameters[0].toLongLong();
    const auto found = std::ranges::find_if(market.auctions,
        [&](const auto& entry) { return entry.second.record["id"].toInteger() == auctionId; });
    if (found == market.auctions.end())
        return Reply::json({{"success", false}, {"message", "Auction not found"}}, 404);
    const qint64 orderId = found->first;
    Json* order = orderWithId(account, orderId);
    if (!order)
        return Reply::json({{"success", false}, {"message", "Order not found"}}, 404);
    const double fitting = request.json["section_capacity"].toNumber().value_or(0);
    const double overflow = request.json["overflow_quantity"].toNumber().value_or(0);
    if (fitting <= 0 || overflow <= 0)
        return Reply::json({{"success", false}, {"message", "Nothing to split"}}, 400);
    const qint64 remainderId = market.nextOrderId();
    const Json remainder = splitOff(*order, remainderId, overflow, request.json["split_unit"].textOr());
    account.orders.push_back(remainder);
    startAuction(market, remainderId, {{"duration_minutes", 60}}, Clock::now());
    // Both readers of a split find the new order: the acceptance by its id, the split by hand by its record too.
    return Reply::ok({{"new_order_id", remainderId}, {"split", Json{{"overflow_order_id", remainderId}}},
        {"overflow_order", remainder}, {"message", "Order split"}});
}

/// 60 % price, 40 % rating, as the assistant weighs them.
Json bestBid(const Json::Array& bids) {
    Json best;
    double bestScore = -1;
    double cheapest = 0;
    for (const Json& bid : bids)
        cheapest = cheapest == 0 ? bid["bid_amount"].toNumber().value_or(0)
                                 : std::min(cheapest, bid["bid_amount"].toNumber().value_or(0));
    for (const Json& bid : bids) {
        const double price = bid["bid_amount"].toNumber().value_or(1);
        const double score = 60 * cheapest / std::max(price, 1.0) + 40 * bid["avg_rating"].toNumber().value_or(0) / 5;
        if (score > bestScore) {
            bestScore = score;
            best = Json(bid).set("ai_score", std::round(score * 10) / 10).set("rating", bid["avg_rating"]);
            best.set("total_deliveries", bid["completed_deliveries"]);
        }
    }
    return best;
}

} // namespace

void addTransportRoutes(Server& server, Marketplace& market) {
    seedTransport(market);

    server.route("GET /api/orders/*/auction", [&market](const Request& request) {
        return Reply::json(auctionReply(market, findOrder(market.signedIn(request), request.parameters[0])));
    });

    server.route("POST /api/orders/*/auction", [&market](const Request& request) {
        Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        const qint64 orderId = order["id"].toInteger().value_or(0);
        const int minutes = request.json["duration_minutes"].toInteger().value_or(0);
        if (minutes < 5 || minutes > 180)
            return Reply::json({{"success", false}, {"error", "The duration is between 5 and 180 minutes"}}, 400);
        if (const auto found = market.auctions.find(orderId);
            found != market.auctions.end() && found->second.record["status"] == "active")
            return Reply::json({{"success", false}, {"error", "An auction is already running for this order"},
                                   {"auction", found->second.record}},
                409);
        startAuction(market, orderId, request.json, Clock::now());
        return Reply::ok({{"auction", market.auctions[orderId].record}});
    });

    server.route("DELETE /api/orders/*/auction", [&market](const Request& request) {
        Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        const qint64 orderId = order["id"].toInteger().value_or(0);
        if (market.acceptedBids.contains(orderId))
            return Reply::json({{"success", false}, {"message", "A driver has been accepted already"}}, 409);
        if (!market.auctions.erase(orderId))
            return Reply::json({{"success", false}, {"message", "No auction"}}, 404);
        return Reply::ok({{"message", "Driver request cancelled"}});
    });

    server.route("GET /api/orders/*/auction/shipping-info/*", [&market](const Request& request) {
        Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        const Json bid = findBid(market, order["id"].toInteger().value_or(0), Json(request.parameters[1].toLongLong()));
        if (bid.isNull())
            return Reply::json({{"success", false}, {"message", "Bid not found"}}, 404);
        return Reply::ok({{"buyer_pays_shipping", buyerPays(order)}, {"shipping_cost", bid["bid_amount"]},
            {"incoterm", order["incoterm"].textOr("fca")}});
    });

    server.route("POST /api/orders/*/auction/accept",
        [&market](const Request& request) { return accept(market, request); });

    server.route("GET /api/orders/*/auction/ai-pick", [&market](const Request& request) {
        Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        const Json::Array bids = auctionReply(market, order)["bids"].items();
        if (bids.empty())
            return Reply::json({{"success", false}, {"error", "No bids to choose from yet"}});
        return Reply::ok({{"best_bid", bestBid(bids)}});
    });

    server.route("POST /api/auctions/*/split-order",
        [&market](const Request& request) { return splitOrder(market, request); });

    server.route("PATCH /api/orders/*/kordano", [&market](const Request& request) {
        Json& order = findOrder(market.signedIn(request), request.parameters[0]);
        order.set("kordano", 0);
        market.auctions.erase(order["id"].toInteger().value_or(0));
        return Reply::ok({{"message", "Kordano disabled"}});
    });

    server.route("POST /api/kordano/orders/*/pay-shipping",
        [&market](const Request& request) { return payShipping(market, request); });
}

} // namespace sandbox
