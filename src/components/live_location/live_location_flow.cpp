#include "components/live_location/live_location_flow.h"

#include "components/live_location/live_delivery_flow.h"
#include "platform/log.h"
#include "services/backend/api_service.h"

namespace {

constexpr double followZoom = 15;
constexpr double fitInset = 64;
constexpr double nearbyRadiusKm = 250.0;
/// Only the camera looks here, when nothing is known of the order's whereabouts.
constexpr MapCamera overview{.center = {51.1657, 10.4515}, .zoom = 5};

} // namespace

LiveLocationFlow::LiveLocationFlow(LiveLocationOrder order)
    : m_orderId(order.orderId), m_order(std::move(order.order)) {}

void LiveLocationFlow::start() {
    spawn(loadLocation());
    scheduleRefresh();
    spawn(loadNearbyDrivers());
}

void LiveLocationFlow::stop() {
    m_refresh.cancel();
    m_recentre.cancel();
}

void LiveLocationFlow::scheduleRefresh() {
    m_refresh.start(refreshInterval, action(&LiveLocationFlow::refresh));
}

void LiveLocationFlow::refresh() {
    spawn(loadLocation());
    spawn(loadNearbyDrivers());
    scheduleRefresh();
}

Task<> LiveLocationFlow::loadLocation() {
    if (m_isLoading)
        co_return;
    const Busy busy{*this, m_isLoading};
    const std::optional<GeoPoint> delivery = co_await findLiveDeliveryPoint(m_order);
    const bool hasNewDelivery = delivery && delivery != m_deliveryPoint;
    if (delivery)
        setState(m_deliveryPoint, delivery);

    std::optional<DriverSighting> sighting;
    try {
        sighting = sightingInReply(co_await ApiService::getDriverLocation(m_orderId));
    } catch (const Failure&) {
        Log::warning("The driver's position did not load");
    }
    if (!sighting)
        sighting = sightingInOrder(m_order);
    if (sighting)
        setState(m_driver, DriverSighting{sighting->point, sighting->seenAt.value_or(Clock::now())});
    else if (!hasNewDelivery)
        // Without a position of his own the driver is not put anywhere else: the last one found stays, with its age,
        // and so does the view, until a delivery point comes to show beside it.
        co_return;
    // Once the map has drawn the new marker; the load itself is over.
    m_recentre.start(recentreDelay, action(&LiveLocationFlow::recentre));
}

Task<> LiveLocationFlow::loadNearbyDrivers() {
    const Json reply = co_await ApiService::getAvailableDrivers(m_orderId, nearbyRadiusKm);
    if (auto drivers = nearbyDriversIn(reply))
        setState(m_nearbyDrivers, std::move(*drivers));
}

void LiveLocationFlow::recentre() {
    if (m_driver && m_deliveryPoint)
        m_mapController->fit({m_driver->point, *m_deliveryPoint}, fitInset);
    else if (const auto point = m_driver ? std::optional{m_driver->point} : m_deliveryPoint)
        m_mapController->centerOn(*point, followZoom);
}

MapCamera LiveLocationFlow::firstCamera() const {
    // The order's own word, until the first load has asked.
    const auto known = sightingInOrder(m_order);
    if (const auto point = known ? std::optional{known->point} : deliveryPointInOrder(m_order))
        return {.center = *point, .zoom = followZoom};
    return overview;
}
