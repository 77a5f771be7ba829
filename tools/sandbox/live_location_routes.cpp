#include "sandbox/routes.h"
#include "toolkit/clock.h"
#include "utils/geo_point.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The road that every assigned driver takes through Berlin: east along a main road, then north to the buyer.
constexpr GeoPoint driverRoad[] = {{52.50, 13.30}, {52.50, 13.40}, {52.52, 13.40}};
/// About 170 metres: the way a lorry in town covers between two looks at the map.
constexpr double stepDegrees = 0.0025;

GeoPoint pointAlongRoad(double travelled) {
    for (size_t leg = 0; leg + 1 < std::size(driverRoad); ++leg) {
        const GeoPoint from = driverRoad[leg], to = driverRoad[leg + 1];
        const double length = std::abs(to.latitude - from.latitude) + std::abs(to.longitude - from.longitude);
        if (travelled <= length) {
            const double share = travelled / length;
            return {std::lerp(from.latitude, to.latitude, share), std::lerp(from.longitude, to.longitude, share)};
        }
        travelled -= length;
    }
    return driverRoad[std::size(driverRoad) - 1];
}

/// Among the orders placed here and those seeded before.
const Json& orderInPath(Account& account, const Request& request) {
    for (const Json::Array* orders : {&account.orders, &account.pastOrders}) {
        const auto found =
            std::ranges::find(*orders, request.parameters[0], [](const Json& order) { return order["id"].textOr(); });
        if (found != orders->end())
            return *found;
    }
    throw Reply::refusal(404, "Order not found");
}

} // namespace

void addLiveLocationRoutes(Server& server, Marketplace& market) {
    // Each look at an order's driver finds him a step further along the road.
    server.route("GET /api/orders/*/driver-location",
        [&market, steps = QHash<QString, int>{}](const Request& request) mutable {
            const Json& order = orderInPath(market.signedIn(request), request);
            if (order["driver_id"].isNull())
                return Reply::refusal(404, "No driver is assigned to this order");
            const GeoPoint point = pointAlongRoad(stepDegrees * steps[request.parameters[0]]++);
            return Reply::ok({{"location",
                Json{
                    {"latitude", point.latitude},
                    {"longitude", point.longitude},
                    // The clock that tests advance, so that the position's age reads as it would.
                    {"updatedAt", Clock::now().toUTC().toString(Qt::ISODate)},
                }}});
        });
}

} // namespace sandbox
