#include "components/live_location/live_location_flow.h"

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
    : m_orderId(order.orderId),
      m_order(std::move(order.order)),
      m_deliveryPoint(order.deliveryPoint ? validPoint(order.deliveryPoint->latitude, order.deliveryPoint->longitude)
                                          : std::nullopt) {}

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
    std::optional<DriverSighting> sighting;
    try {
        sighting = sightingInReply(co_await ApiService::getDriverLocation(m_orderId));
    } catch (const Failure&) {
        Log::warning("The driver's position did not load");
    }
    if (!sighting)
        sighting = sightingInOrder(m_order);
    // Without a position of his own the driver is not put anywhere else: the last one found stays, with its age.
    if (!sighting)
        co_return;
    setState(m_driver, DriverSighting{sighting->point, sighting->seenAt.value_or(Clock::now())});
    // Once the map has drawn the new marker; the load itself is over.
    m_recentre.start(recentreDelay, action(&LiveLocationFlow::recentre));
}

Task<> LiveLocationFlow::loadNearbyDrivers() {
    const Json reply = co_await ApiService::getAvailableDrivers(m_orderId, nearbyRadiusKm);
    if (auto drivers = nearbyDriversIn(reply))
        setState(m_nearbyDrivers, std::move(*drivers));
}

void LiveLocationFlow::recentre() {
    if (!m_driver)
        return;
    if (m_deliveryPoint)
        m_mapController->fit({m_driver->point, *m_deliveryPoint}, fitInset);
    else
        m_mapController->centerOn(m_driver->point, followZoom);
}

MapCamera LiveLocationFlow::firstCamera() const {
    if (m_driver)
        return {.center = m_driver->point, .zoom = followZoom};
    if (m_deliveryPoint)
        return {.center = *m_deliveryPoint, .zoom = followZoom};
    return overview;
}
