#include "sandbox/order_split.h"
#include "sandbox/routes.h"

#include <QUrlQuery>

#include <cmath>
#include <numbers>

namespace sandbox {
namespace {

/// Where the goods of an order without a pickup point wait: a farm at the edge of Berlin.
constexpr double farmLatitude = 52.5200, farmLongitude = 13.4050;

/// Drivers of every kind around the farm, and a few far away. The first five also drive past the buyer's address.
Json::Array driverRecords() {
    const char* const records[] = {
        R"({"id": 501, "name": "Jonas Richter", "username": "jonas.r", "latitude": 52.531, "longitude": 13.352,
            "rating": 4.8, "is_occupied": false})",
        R"({"id": 502, "name": "Mia Krüger", "username": "miak", "latitude": 52.488, "longitude": 13.421,
            "rating": 4.6, "is_occupied": true})",
        R"({"id": 503, "name": "Emil Schwarz", "username": "", "latitude": 52.507, "longitude": 13.455,
            "rating": 4.9, "is_occupied": false})",
        R"({"id": 504, "name": "", "username": "lkw_hannah", "latitude": 52.541, "longitude": 13.412,
            "rating": 4.2, "is_occupied": false})",
        R"({"id": 505, "name": "Paul Neumann", "username": "pauln", "latitude": 52.472, "longitude": 13.338,
            "rating": 3.9, "is_occupied": true})",
        R"({"id": 601, "name": "Lena Vogt", "username": "lena.grain", "vehicle_type": "grain", "rating": 4.7,
            "latitude": 52.61, "longitude": 13.29, "price_per_km": 1.8, "payload_capacity": 24, "payload_unit": "t"})",
        R"({"id": 602, "name": "Tomasz Nowak", "username": "tomasz", "vehicle_type": "grain_tipper", "rating": "4.5",
            "latitude": 52.35, "longitude": 13.62, "price_per_mile": 3.1, "payload_capacity": "26000",
            "payload_unit": "kg", "sections_count": 3, "free_sections": 2, "section_states": [true, false, true]})",
        R"({"id": 603, "name": "Jana Becker", "username": "jana.cold", "vehicle_type": "grain", "rating": 4.9,
            "latitude": 52.45, "longitude": 13.25, "availability_status": "assigned", "price_per_km": 2.2})",
        R"({"id": 604, "name": "Hof Express", "vehicle_type": "grain", "rating": 4.1, "latitude": 52.70,
            "longitude": 13.50, "base_price": 90, "cleaning_certificate_price": 35, "payload_capacity": 8,
            "payload_unit": "t", "has_sections": true,
            "vehicle_sections": [{"is_free": true}, {"current_load": "3,5"}, {"is_free": true}, {"load": 0}]})",
        R"({"id": 605, "name": "Nordkurier", "username": "nordkurier", "vehicle_type": "grain", "rating": 4.3,
            "latitude": 53.55, "longitude": 10.00, "payload_capacity": 25, "payload_unit": "t"})",
        R"({"id": 606, "name": "Alpentrans", "username": "alpentrans", "vehicle_type": "grain", "rating": "n/a",
            "distance_km": 585, "estimated_price": 1240, "occupied_section_indices": [1], "sections_count": 2})",
        R"({"id": 607, "name": "Sofia Lange", "username": "sofia.l", "vehicle_type": "grain", "rating": 4.6,
            "latitude": 52.48, "longitude": 13.52, "price_per_km": 1.6, "payload_capacity": 20, "payload_unit": "t",
            "remaining_qty": 4, "fitting_qty": 16, "split_unit": "t"})",
        R"({"id": 608, "name": "Kühlhaus Ost", "vehicle_type": "refrigerated", "rating": 4.4, "latitude": 52.53,
            "longitude": 13.47, "is_busy": 1, "cargo_capacity": 40, "cargo_unit": "m³"})",
        R"({"id": 609, "name": "Milchweg", "username": "milchweg", "vehicle_type": "milk_tanker", "rating": 4.0,
            "latitude": 52.40, "longitude": 13.10, "cargo_capacity": 30, "cargo_unit": "m³", "price_per_km": 2.4})",
        R"({"id": 610, "name": "Refused Wagon", "username": "refused", "vehicle_type": "grain",
            "matches_required_wagon": false, "latitude": 52.50, "longitude": 13.40})",
    };
    Json::Array drivers;
    for (const char* record : records)
        drivers.push_back(Json::parse(record));
    return drivers;
}

Json* orderInPath(Account& account, const QString& id) {
    for (Json::Array* orders : {&account.pastOrders, &account.orders}) {
        for (Json& order : *orders) {
            if (order["id"].textOr() == id)
                return &order;
        }
    }
    return nullptr;
}

Json selectDriver(Marketplace& market, Account& account, Json& order, const Json& body) {
    const Json driver = [&] {
        for (const Json& each : driverRecords()) {
            if (each["id"] == body["driver_id"])
                return each;
        }
        return Json();
    }();
    if (driver.isNull())
        throw Reply::refusal(404, "Driver not found");
    if (!order["driver_id"].isNull())
        throw Reply::refusal(409, "A driver has already been selected for this order");
    // First, since it is what may be refused.
    Json split;
    if (const double remaining = body["split_remaining_quantity"].toNumber().value_or(0); remaining > 0) {
        const qint64 id = market.nextOrderId();
        account.orders.push_back(splitOff(order, id, remaining, body["split_remaining_unit"].textOr())
                .set("split_from_order_id", order["id"]));
        split = {{"order_id", id}};
    }

    order.set("driver_id", driver["id"]);
    order.set("driver_username", driver["username"].orElse(driver["name"]));
    order.set("auction_status", "direct_assigned");
    order.set("kordano", 1);
    Json reply{{"success", true}, {"message", "Driver request sent"}};
    if (const double amount = body["shipping_amount"].toNumber().value_or(0); amount > 0) {
        account.charges.push_back(amount);
        reply.set("auto_charge", Json{{"paid", true}, {"amount", amount}, {"method", "card"}, {"last4", "4242"}});
    }
    if (!split.isNull())
        reply.set("split", split);
    return reply;
}

/// A road that bends gently between the two ends, a quarter longer than the straight line, at 70 km/h.
Json roadBetween(double fromLongitude, double fromLatitude, double toLongitude, double toLatitude) {
    constexpr int points = 48;
    Json::Array line;
    for (int step = 0; step <= points; ++step) {
        const double share = static_cast<double>(step) / points;
        const double bend = std::sin(share * std::numbers::pi) * 0.08 * (toLatitude - fromLatitude + 0.01);
        line.push_back(Json::Array{
            std::lerp(fromLongitude, toLongitude, share) + bend, std::lerp(fromLatitude, toLatitude, share)});
    }
    const double north = (toLatitude - fromLatitude) * 111.2;
    const double east =
        (toLongitude - fromLongitude) * 111.2 * std::cos((fromLatitude + toLatitude) / 360 * std::numbers::pi);
    const double metres = std::hypot(north, east) * 1250;
    return {
        {"code", "Ok"},
        {"routes",
            Json::Array{Json{
                {"geometry", Json{{"type", "LineString"}, {"coordinates", line}}},
                {"distance", std::round(metres)},
                {"duration", std::round(metres / 1000 / 70 * 3600)},
            }}},
    };
}

} // namespace

void addDriverRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/orders/*/available-drivers", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        const Json* order = orderInPath(account, request.parameters[0]);
        const bool withOccupied = request.query.queryItemValue("include_occupied") == "true";
        Json::Array drivers;
        for (const Json& driver : driverRecords()) {
            const bool isOccupied = driver["is_occupied"].isTrue() || driver["is_busy"].isTrueOrOne()
                || driver["availability_status"] == Json("assigned");
            if (withOccupied || !isOccupied)
                drivers.push_back(driver);
        }
        const Json known = order ? *order : Json::object();
        return Reply::json({
            {"success", true},
            {"drivers", drivers},
            {"required_wagon_type", known["required_wagon_type"].orElse("grain")},
            {"pickup_lat", known["pickup_lat"].orElse(farmLatitude)},
            {"pickup_lng", known["pickup_lng"].orElse(farmLongitude)},
        });
    });

    server.route("POST /api/orders/*/select-driver", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        Json* order = orderInPath(account, request.parameters[0]);
        if (!order)
            return Reply::refusal(404, "Order not found");
        return Reply::json(selectDriver(market, account, *order, request.json));
    });

    // The routing service, in its own format: longitude before latitude, metres and seconds.
    server.route("GET /router/route/v1/driving/*", [](const Request& request) {
        const QStringList ends = request.parameters[0].split(';');
        const QStringList from = ends.value(0).split(',');
        const QStringList to = ends.value(1).split(',');
        if (from.size() != 2 || to.size() != 2)
            return Reply::json({{"code", "InvalidQuery"}, {"message", "Query string malformed"}}, 400);
        return Reply::json(roadBetween(from[0].toDouble(), from[1].toDouble(), to[0].toDouble(), to[1].toDouble()));
    });
}

} // namespace sandbox
