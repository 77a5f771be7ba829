#include "components/driver_map/driver_map_flow.h"

#include "components/orders/coordinate_rules.h"

DriverMapFlow::DriverMapFlow(DriverMapOpening opening)
    : m_source(std::move(opening.source)),
      m_pickupPoint(opening.pickupPoint),
      m_deliveryPoint(opening.deliveryPoint),
      m_selectedDriver(m_source->mapSelectedDriver()) {
    m_fitPoints = {m_pickupPoint, m_deliveryPoint};
    for (const Json& driver : m_source->sortedDrivers()) {
        if (const auto point = driverPoint(driver))
            m_fitPoints.push_back(*point);
    }
    if (m_fitPoints.size() == 2)
        m_fitPoints.push_back(opening.fallbackCenter);
}

Task<> DriverMapFlow::loadDriverRoutePreview(Json driver) {
    const quint64 pick = ++m_pick;
    const std::optional<GeoPoint> point = driverPoint(driver);
    m_selectedDriver = driver;
    m_routeLines.clear();
    m_routeSummary.reset();
    m_isRouteLoading = point.has_value();
    changed();
    m_source->setMapSelectedDriver(driver);
    if (!point)
        co_return;

    const RoutePreview toPickup = co_await RouteService::fetchRouteSegmentPreview(*point, m_pickupPoint);
    const RoutePreview toDelivery = co_await RouteService::fetchRouteSegmentPreview(m_pickupPoint, m_deliveryPoint);
    // The lines and figures shown are always those of the driver picked now.
    if (!m_isOpen || pick != m_pick)
        co_return;
    if (!m_source->isShowingOrder()) {
        // The order sheet has closed, or shows another order: its figures are no longer of use.
        setState(m_isRouteLoading, false);
        co_return;
    }
    showPreview(driver, toPickup, toDelivery);
}

void DriverMapFlow::showPreview(const Json& driver, const RoutePreview& toPickup, const RoutePreview& toDelivery) {
    const GeoPoint start = driverPoint(driver).value_or(m_pickupPoint);
    m_isRouteLoading = false;
    m_routeSummary = routeSummaryOf(toPickup, toDelivery, driver, m_source->estimateContext());
    m_routeLines = {
        routeLineOf(toPickup, start, m_pickupPoint),
        routeLineOf(toDelivery, m_pickupPoint, m_deliveryPoint),
    };
    changed();
    const auto positive = [](double km) { return km > 0 ? std::optional{km} : std::nullopt; };
    m_source->noteRoad(driver, positive(toPickup.distanceKm), positive(toDelivery.distanceKm));
}

void DriverMapFlow::clearSelection() {
    ++m_pick;
    m_selectedDriver = {};
    m_routeLines.clear();
    m_routeSummary.reset();
    m_isRouteLoading = false;
    changed();
    m_source->setMapSelectedDriver({});
}

void DriverMapFlow::close() {
    m_isOpen = false;
}
